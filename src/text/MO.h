#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/Entry.h"
#include "text/I18N.h"

namespace I18N {

/// One message catalogue in the binary format of GNU gettext, in either byte order. Data that is no catalogue
/// leaves it empty, and texts that lie outside the data are ignored; lookups then give their source texts.
class MO {
public:
    static constexpr unsigned DEFAULT_NPLURALS = 2;
    static constexpr char CONTEXT_SEPARATOR = '\x04';
    static constexpr char PLURAL_SEPARATOR = '\0';
    static constexpr auto DEFAULT_PLURAL_EXPRESSION = [](int count) { return count == 1 ? 0 : 1; };

    MO() = default;
    explicit MO(const std::vector<char>& bytes, PluralRule rule = {}, unsigned nplurals = DEFAULT_NPLURALS);
    explicit MO(const std::string& path, PluralRule rule = {}, unsigned nplurals = DEFAULT_NPLURALS);
    virtual ~MO() = default;

    /// False when the file cannot be read or a catalogue is loaded already.
    bool loadMoFile(const std::string& path);
    void parseMoFile(const std::vector<char>& bytes);

    std::string translate(const std::string& text, const std::string& context) const;
    std::string translatePlural(const std::string& singular, const std::string& plural, int count,
                                const std::string& context) const;
    int selectPluralForm(int count) const;

    unsigned nplurals = DEFAULT_NPLURALS;
    PluralRule pluralRule;
    bool loaded = false;
    /// The translation of the empty text. It is kept, not interpreted.
    std::string header;

private:
    void addEntry(std::string_view source, std::string_view translation);
    const std::string* findTranslation(const std::string& singular, const std::string& context, size_t form) const;

    std::unordered_map<std::string, TranslateEntry> entries;
};

}  // namespace I18N
