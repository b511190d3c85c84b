/*
 * Checks the scrambling of texts, the saved values built on it, and the overriding of settings. A
 * scrambled text carries a checksum and, in its second form, an offset that makes equal values
 * look different. Names use the form without an offset so that they can be found again, while
 * values use the one with it. Reading must return the original text or say why it cannot, and
 * saved values then fall back to the caller's default.
 */
#include "model/ModelTest.h"
#include "model/Settings.h"
#include "model/data/Encoding.h"
#include "model/storage/SimpleXOR.h"

namespace {

using scrambling::Error;

constexpr auto kKey = "abcdefghijklmnopqrst";

// The expected texts were computed with Python's hashlib and base64.
TEST(Scrambling, AgreesWithIndependentVectors) {
    const struct {
        std::string text;
        // Without a value the text is scrambled in the form that has no offset.
        std::optional<std::uint32_t> offset;
        std::string scrambled;
    } vectors[] = {
        {"", {}, "BVZSAF0FA1FRDFtcD1xfRBRLS0RRW1pcAAUBUF1YXAk="},
        {"ZAZIRIVUR_DEFAULTS_WALLET",
         {},
         "OyM5LTcvMT07NS8pKy86PCUhLCMgLi8hMQRSClBfU1QPXFxFFEoXTAUEAQVdVFRYCgxTCloKXxUS"},
        {"café\n", {}, "AgMFp8xsUQ1QU1NfWQxYE0IXQBIFV1BRV18GXV1SUltfWwtHFEo="},
        {"", 0, "BVZSAF0FA1FRDFtcD1xfRBRLS0RRW1pcAAUBUF1YXAkwMDAwMDAwMDAw"},
        {"25", 7, "WlxSDl5UWA5AR0USR1ZXVVdWUVcMDA5bWQtbDkMTFEARAjAwMDAwMDAwMDc="},
        {"-1", 4294967295, "XVBUAQZTVwJbC10JDwheVkNAFhJBVlYHVVwCVgxRWAhUVTQyOTQ5NjcyOTU="},
    };
    for (const auto& [text, offset, scrambled] : vectors) {
        EXPECT_EQ(offset ? scrambling::scramble(text, kKey, *offset) : scrambling::scramble(text, kKey), scrambled);
        // The text does not tell which form it has, so the reader must be told whether to expect
        // an offset.
        const auto back = scrambling::unscramble(scrambled, kKey, offset.has_value());
        EXPECT_EQ(back.error, Error::NoError);
        EXPECT_EQ(back.text, text);
    }
}

TEST(Scrambling, SaysWhyATextCannotBeRead) {
    const std::string plain = scrambling::scramble("some longer text", kKey);
    EXPECT_EQ(scrambling::unscramble(plain, "", false).error, Error::NoKey);
    EXPECT_EQ(scrambling::unscramble(plain, "another key", false).error, Error::BadChecksum);
    // The 16 characters and the 32-byte checksum make 48 bytes, enough for the form with an
    // offset, so the checksum is what fails here.
    EXPECT_EQ(scrambling::unscramble(plain, kKey, true).error, Error::BadChecksum);
    // A checksum of 32 bytes and ten offset digits need 42 bytes even for an empty text, so 41 is
    // one too few.
    EXPECT_EQ(scrambling::unscramble(base64Encode(std::string(41, '0')), kKey, true).error, Error::TooShort);
    // Text that is not base64 is reported as too short as well.
    EXPECT_EQ(scrambling::unscramble("not base64!", kKey, false).error, Error::TooShort);
    EXPECT_EQ(scrambling::unscramble(plain + "\n", kKey, false).error, Error::NoError);
}

using SavedStateTest = ModelTest;

TEST_F(SavedStateTest, KeepsValuesUnderScrambledNamesInAFormThatVaries) {
    startServices();
    // This must follow startServices, which sets the key from the settings. The texts below are
    // the vectors above, made with kKey.
    SimpleXOR::getInstance()->key = kKey;
    const std::string name = "OyM5LTcvMT07NS8pKy86PCUhLCMgLi8hMQRSClBfU1QPXFxFFEoXTAUEAQVdVFRYCgxTCloKXxUS";
    store().setString(name, "WlxSDl5UWA5AR0USR1ZXVVdWUVcMDA5bWQtbDkMTFEARAjAwMDAwMDAwMDc=");
    EXPECT_EQ(saved::number(GameManager::kDefaultsKeyWallet), 25);

    saved::set(GameManager::kDefaultsKeyWallet, -3);
    const std::string first = store().getString(name);
    saved::set(GameManager::kDefaultsKeyWallet, -3);
    // The same number is stored in another form, yet reads back alike.
    EXPECT_NE(store().getString(name), first);
    EXPECT_EQ(saved::number(GameManager::kDefaultsKeyWallet), -3);

    saved::set("empty", "");
    // Five billion does not fit in 32 bits, so a time cut to an int would not come back whole.
    saved::set("late", 5'000'000'000L);
    // A stored empty text is a value of its own and does not give way to the default.
    EXPECT_EQ(saved::text("empty", "default"), "");
    EXPECT_EQ(saved::time("late"), 5'000'000'000L);
    SimpleXORUserDefaults::deleteValueForKey("late");
    EXPECT_EQ(saved::time("late", 7), 7);
}

TEST_F(SavedStateTest, ADamagedValueGivesTheDefault) {
    startServices();
    saved::set("number", 1234);
    const std::string name = SimpleXORUserDefaults::storedName("number");
    const std::string whole = store().getString(name);
    for (size_t length = 0; length < whole.size(); ++length) {
        store().setString(name, whole.substr(0, length));
        EXPECT_EQ(saved::number("number", -1), -1) << "cut at " << length;
    }
    // Beyond these lie the offset's digits, where a change may leave the offset the same modulo the key's length.
    for (size_t position = 0; position < 48; ++position) {
        std::string garbled = whole;
        // The replacement always differs from the character it overwrites, so no round passes on
        // an undamaged value.
        garbled[position] = garbled[position] == 'A' ? '/' : 'A';
        store().setString(name, garbled);
        EXPECT_EQ(saved::number("number", -1), -1) << "garbled at " << position;
    }
}

TEST(SettingsTest, AreOverriddenByName) {
    Settings overridden;
    EXPECT_TRUE(
        overridden.setAll("termsLink = https://example.org/?a=b; achievement.catUses=C;achievement.levels8=L;"));
    // Only the first equals sign separates name from value, and the spaces around them are
    // dropped.
    EXPECT_EQ(overridden.termsLink, "https://example.org/?a=b");
    EXPECT_EQ(overridden.achievementId(Achievement::CatUses), "C");
    EXPECT_EQ(overridden.levelsAchievementId(8), "L");
    EXPECT_FALSE(overridden.setAll("noSuchSetting=1;amazonHost=a"));
    // An unknown name makes the call return false, but the settings after it still apply.
    EXPECT_EQ(overridden.amazonHost, "a");
}

}  // namespace
