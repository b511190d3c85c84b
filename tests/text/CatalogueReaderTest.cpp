/*
 * Checks that compiled GNU catalogues are read correctly, kept apart by domain and survive damage.
 * `SetUp` builds a fresh catalogue for each test with the external `msgfmt` program, which has to
 * be installed, and each test runs once per byte order. Tests load it either as a file through
 * `path` or from memory through `bytes`. The registry is a singleton, so `TearDown` destroys it to
 * keep domains from leaking into the next test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/TemporaryFolder.h"
#include "text/MO.h"

namespace {

using I18N::I18nUtils;
using I18N::MO;

// The header names no plural rule, so the tests depend on the reader's default or on a function
// they pass in.
constexpr auto kTranslations = R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Open"
msgstr "Offen"

msgctxt "Menu"
msgid "Open"
msgstr "Öffnen"

msgid "life"
msgid_plural "lives"
msgstr[0] "ein Leben"
msgstr[1] "viele Leben"
)";

/// A catalogue made by GNU msgfmt, in the byte order that the parameter names.
class CatalogueReaderTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string source = folder.write("de.po", kTranslations);
        const std::string command = std::string("msgfmt --endianness=") + GetParam() + " -o " + path + " " + source;
        // A fatal failure here also skips the test body, which would have no catalogue to read.
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string file = folder.read("de.mo");
        bytes.assign(file.begin(), file.end());
    }
    void TearDown() override { I18nUtils::destroyInstance(); }

    TemporaryFolder folder;
    // Built from `folder`, which must therefore be declared first.
    std::string path = folder.path() + "/de.mo";
    std::vector<char> bytes;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, CatalogueReaderTest, testing::Values("little", "big"));

TEST_P(CatalogueReaderTest, TranslatesByContextAndCount) {
    MO catalogue(path);
    EXPECT_THAT(catalogue.header, testing::HasSubstr("charset=UTF-8"));
    EXPECT_EQ(catalogue.translate("Open", ""), "Offen");
    EXPECT_EQ(catalogue.translate("Open", "Menu"), "Öffnen");
    // An unknown context gives the source text, not the translation without context.
    EXPECT_EQ(catalogue.translate("Open", "Door"), "Open");
    EXPECT_EQ(catalogue.translatePlural("life", "lives", 1, ""), "ein Leben");
    EXPECT_EQ(catalogue.translatePlural("life", "lives", 5, ""), "viele Leben");
    EXPECT_EQ(catalogue.translatePlural("Open", "Opens", 2, ""), "Opens");
    // A catalogue that is already loaded refuses a second file.
    EXPECT_FALSE(catalogue.loadMoFile(path));

    // This rule returns the count itself. Answers beyond the two existing forms end at the nearest
    // one: 7 at 1, -2 at 0.
    const MO unruly(bytes, [](int count) { return count; });
    EXPECT_EQ(unruly.selectPluralForm(7), 1);
    EXPECT_EQ(unruly.selectPluralForm(-2), 0);
}

TEST_P(CatalogueReaderTest, EachDomainHasItsOwn) {
    I18nUtils* registry = I18nUtils::getInstance();
    registry->addMO(bytes, {}, 2, "extras");
    // A text that exists only in a named domain is not found without naming it.
    EXPECT_EQ(I18N::_x("Open", "Menu"), "Open");
    EXPECT_EQ(registry->ngettext("life", "lives", 0), "lives");
    EXPECT_EQ(registry->translateNooped(registry->ngettextNoop("life", "lives", "extras"), 0), "viele Leben");

    registry->addMO(path, {}, 2, "");
    EXPECT_EQ(I18N::_x("Open", "Menu"), "Öffnen");
    // Without a name only the default domain goes.
    registry->removeMO();
    EXPECT_FALSE(registry->hasMO());
    EXPECT_TRUE(registry->hasMO("extras"));
}

TEST_P(CatalogueReaderTest, DamageGivesSourceTexts) {
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Cut at every length, a catalogue may give the source or the right translation, but no
        // fragment.
        const MO cut(std::vector(bytes.begin(), bytes.begin() + length));
        EXPECT_THAT(cut.translate("Open", "Menu"), testing::AnyOf("Open", "Öffnen")) << length;
    }
    constexpr size_t kMagicAndRevision = 8;
    for (size_t position = 0; position < bytes.size(); ++position) {
        auto garbled = bytes;
        garbled[position] = '\xff';
        const MO catalogue(garbled);
        // Damage to the first eight bytes, magic number and revision, rejects the file. Later
        // damage still loads, and lookups have to cope.
        EXPECT_EQ(catalogue.loaded, position >= kMagicAndRevision);
        EXPECT_EQ(catalogue.translate("Unknown", ""), "Unknown");
    }
    EXPECT_FALSE(MO().loadMoFile(folder.path()));
}

}  // namespace
