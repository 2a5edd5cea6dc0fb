/*
 * Checks that the text for a checked cell follows only from the major and minor numbers in the
 * host's product word.
 */
#include "plugin/state/check_mark.h"
#include "layout/host_interface.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckMark, OnlyHostsFrom6Point1To6Point15DrawTheImage)
{
    struct Case {
        unsigned major, minor;
        const char *expected;
    };
    const char *image = "\003(i:MIMG_CHECKMARK)";
    for (const Case c : {Case{5, 0, "Yes"}, Case{5, 6, "Yes"}, Case{6, 0, "Yes"}, Case{6, 1, image},
                         Case{6, 5, image}, Case{6, 15, image}, Case{7, 0, "Yes"}, Case{7, 5, "Yes"}}) {
        EXPECT_STREQ(ChooseCheckMarkText(PRODUCT_WORD(c.major, c.minor)), c.expected) << c.major << "." << c.minor;
    }
}

TEST(CheckMark, IgnoresTheOtherBitsOfTheProductWord)
{
    // The mask leaves only bits 16 to 23 as PRODUCT_WORD made them, so version 6.5 must be read
    // from there.
    EXPECT_STREQ(ChooseCheckMarkText(PRODUCT_WORD(6, 5) | 0xFF00FFFFu), "\003(i:MIMG_CHECKMARK)");
}

} // namespace
