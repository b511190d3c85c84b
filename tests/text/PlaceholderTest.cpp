/*
 * Pins down how numbered placeholders are filled, and that one without a value of fitting type
 * stays in the text as written.
 */
#include <gtest/gtest.h>

#include "text/I18N.h"

namespace {

using I18N::I18nUtils;

TEST(Placeholders, AreFilledByNumber) {
    EXPECT_EQ(I18nUtils::formatMatch("%s2 before %s1, and %s1", "a", std::string("b")), "b before a, and a");
    EXPECT_EQ(I18nUtils::formatMatch("%d1 %05.1f2 %lld3 %c4 %-3s5|%x6", 3, 2.5, 5'000'000'000LL, 'x', "y", 255),
              "3 002.5 5000000000 x y  |ff");
    EXPECT_EQ(I18nUtils::formatMatch("%03d1 %s1", 7), "007 007") << "the first one decides the form";
    // Inserted values are not searched again, so the "%s2" that comes from the first value
    // survives.
    EXPECT_EQ(I18nUtils::formatMatch("100%%s1 %s2", "%s2", "b"), "100%%s2 b");
    // An overlong result is cut short.
    EXPECT_EQ(I18nUtils::formatMatch("%s1", std::string(200'000, 'x')).size(), 102396u);
}

TEST(Placeholders, StayAsWrittenWithoutASuitableValue) {
    // All digits are read as one number: 12, not 1 followed by a 2.
    EXPECT_EQ(I18nUtils::formatMatch("%s1 and %s12", "a", "b"), "a and %s12");
    EXPECT_EQ(I18nUtils::formatMatch("%s1 %s3 %s0 %s", "a", "b", "c"), "a %s3 %s0 %s");
    EXPECT_EQ(I18nUtils::formatMatch("%s1 %s2", "a"), "a %s2");
    // A mismatch affects only its own placeholder; the third is still filled.
    EXPECT_EQ(I18nUtils::formatMatch("%s1 %d2 %s3", 5, "a", "b"), "%s1 %d2 b");
    EXPECT_EQ(I18nUtils::formatMatch("%s99999999999999999999"), "%s99999999999999999999");
}

}  // namespace
