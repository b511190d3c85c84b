/*
 * Reads a binary gettext catalogue into a map and answers lookups from it. The raw bytes pass
 * through a bounds-checked reader that yields pairs of source and translation; each pair is split
 * into context, singular and plural forms and stored under the key from Entry::createKey. Lookups
 * build the same key, choose a form and fall back to the source text when nothing fits. A
 * catalogue is loaded once: after a successful parse, further loads are ignored.
 */
#include "text/MO.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "model/utilities/StringUtilities.h"

namespace I18N {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr size_t kWordSize = 4;
/// A text's length and its offset.
constexpr size_t kDescriptorSize = 2 * kWordSize;

// The header consists of five words of 4 bytes each, which makes kHeaderSize 16 + 4 = 20.
enum HeaderOffset : size_t { kMagicAt = 0, kRevisionAt = 4, kCountAt = 8, kSourcesAt = 12, kTranslationsAt = 16 };
constexpr size_t kHeaderSize = kTranslationsAt + kWordSize;

/// The bytes of a catalogue file. Nothing is read from beyond their end.
class CatalogueBytes {
public:
    // The first read is little-endian, as bigEndian is still false. Bytes 95 04 12 de then give
    // 0xde120495, so the order is switched and they read as the magic number. Data of any other
    // kind is switched too, but isCatalogue rejects it.
    explicit CatalogueBytes(std::string_view bytes) : bytes(bytes) { bigEndian = word(kMagicAt) != kMagic; }

    bool isCatalogue() const {
        return bytes.size() >= kHeaderSize && word(kMagicAt) == kMagic && word(kRevisionAt) == 0;
    }

    /// A garbled count cannot promise more texts than there is room to describe.
    size_t textCount() const { return std::min(word(kCountAt), bytes.size() / kDescriptorSize); }

    std::optional<std::string_view> text(HeaderOffset table, size_t index) const {
        // Descriptors are 8 bytes apart: with a table at 28, text 2 has its length at 44 and its
        // offset at 48.
        const size_t descriptor = word(table) + index * kDescriptorSize;
        if (descriptor + kDescriptorSize > bytes.size()) return std::nullopt;
        const size_t length = word(descriptor);
        const size_t offset = word(descriptor + kWordSize);
        if (offset + length > bytes.size()) return std::nullopt;
        return bytes.substr(offset, length);
    }

private:
    size_t word(size_t offset) const {
        if (offset + kWordSize > bytes.size()) return 0;
        size_t value = 0;
        for (size_t i = 0; i < kWordSize; ++i) {
            // The most significant byte is taken first, which is the last of the four in
            // little-endian data. The cast keeps bytes from 0x80 up from turning negative.
            value = value << 8 | static_cast<unsigned char>(bytes[offset + (bigEndian ? i : kWordSize - 1 - i)]);
        }
        return value;
    }

    // Only a view: the data must outlive this object and the texts taken from it.
    std::string_view bytes;
    bool bigEndian = false;
};

/// At least one form; a separator at the very end adds none.
std::vector<std::string> splitForms(std::string_view text) {
    if (text.ends_with(MO::PLURAL_SEPARATOR)) text.remove_suffix(1);
    // Callers use the first form without a check, so the result must not be empty.
    if (text.empty()) return {""};
    // The separator is built by length, because a literal holding only a zero byte would convert
    // to an empty string.
    return StringUtilities::split(std::string(text), std::string(1, MO::PLURAL_SEPARATOR));
}

std::optional<std::vector<char>> readBinaryFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<char> bytes;
    // The byte stays an int until it has been compared, since as a char 0xFF could be mistaken for
    // EOF.
    for (int byte = std::getc(file); byte != EOF; byte = std::getc(file)) bytes.push_back(static_cast<char>(byte));
    // EOF stands for both the end and a read error, and the error flag must be read before the
    // file is closed.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

MO::MO(const std::vector<char>& bytes, PluralRule rule, unsigned nplurals)
    : nplurals(nplurals), pluralRule(std::move(rule)) {
    parseMoFile(bytes);
}

MO::MO(const std::string& path, PluralRule rule, unsigned nplurals) : nplurals(nplurals), pluralRule(std::move(rule)) {
    if (!path.empty()) loadMoFile(path);
}

bool MO::loadMoFile(const std::string& path) {
    if (loaded) return false;
    const auto bytes = readBinaryFile(path);
    if (bytes) parseMoFile(*bytes);
    // True means only that the file was read. Whether it held a catalogue is shown by loaded.
    return bytes.has_value();
}

void MO::parseMoFile(const std::vector<char>& bytes) {
    const CatalogueBytes catalogue({bytes.data(), bytes.size()});
    if (loaded || !catalogue.isCatalogue()) return;
    for (size_t i = 0; i < catalogue.textCount(); ++i) {
        const auto source = catalogue.text(kSourcesAt, i);
        const auto translation = catalogue.text(kTranslationsAt, i);
        // A pair is dropped when either of its texts lies outside the data; the others still load.
        if (source && translation) addEntry(*source, *translation);
    }
    loaded = true;
}

void MO::addEntry(std::string_view source, std::string_view translation) {
    auto translations = splitForms(translation);
    // The empty source carries the header, and the first one that is not empty is kept.
    if (source.empty()) {
        if (header.empty()) header = translations.front();
        return;
    }
    std::string context;
    // The context must be cut off before the forms are split, or it would become part of the
    // singular.
    if (const size_t end = source.find(CONTEXT_SEPARATOR); end != std::string_view::npos) {
        context = source.substr(0, end);
        source.remove_prefix(end + 1);
    }
    const auto forms = splitForms(source);
    const TranslateEntry entry(forms[0], forms.size() > 1 ? forms[1] : "", context, std::move(translations));
    // A later text with the same singular and context replaces the earlier one.
    entries.insert_or_assign(entry.getKey(), entry);
}

// Null when the key is unknown or has too few forms. The pointer leads into the map, so it holds
// only while the entry stays unchanged.
const std::string* MO::findTranslation(const std::string& singular, const std::string& context, size_t form) const {
    const auto found = entries.find(Entry::createKey(singular, context));
    if (found == entries.end() || form >= found->second.getTranslations().size()) return nullptr;
    return &found->second.getTranslations()[form];
}

std::string MO::translate(const std::string& text, const std::string& context) const {
    const std::string* translation = findTranslation(text, context, 0);
    return translation ? *translation : text;
}

std::string MO::translatePlural(const std::string& singular, const std::string& plural, int count,
                                const std::string& context) const {
    if (const std::string* translation = findTranslation(singular, context, selectPluralForm(count))) {
        return *translation;
    }
    // Source texts follow the rule of one against many, whatever pluralRule says.
    return count == 1 ? singular : plural;
}

int MO::selectPluralForm(int count) const {
    const long form = pluralRule ? pluralRule(count) : DEFAULT_PLURAL_EXPRESSION(count);
    // The form is kept within 0 and nplurals - 1: with two forms, 5 becomes 1 and -1 becomes 0.
    // Taking the maximum last gives 0 even when nplurals is 0.
    return static_cast<int>(std::max(0L, std::min(form, nplurals - 1L)));
}

}  // namespace I18N
