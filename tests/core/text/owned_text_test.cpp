/*
 * Checks that owned strings are real copies and that an empty or null text is stored as no string
 * at all.
 */
#include "core/text/owned_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SetString, HoldsACopyOfANonEmptyText)
{
    char source[] = "Scenes";
    OwnedText slot;
    SetString(slot, source);
    source[0] = 'X';
    ASSERT_TRUE(slot);
    EXPECT_STREQ(slot.get(), "Scenes");
}

TEST(SetString, HoldsAnEmptyOrMissingTextAsNone)
{
    for (const char *text : {"", static_cast<const char *>(nullptr)}) {
        // Starts filled, so that setting nothing must also drop the old text.
        OwnedText slot = DupString("old");
        SetString(slot, text);
        EXPECT_FALSE(slot);
        EXPECT_STREQ(TextOrEmpty(slot), "");
    }
}

TEST(DupString, CopiesAPartOfATextAndANullIsNone)
{
    // The view ends inside the literal, so the copy must add its own terminator.
    EXPECT_STREQ(DupString(std::string_view("PATH=x").substr(0, 4)).get(), "PATH");
    EXPECT_FALSE(DupString(static_cast<const char *>(nullptr)));
}

} // namespace
