#include "platform/text/Case.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseTest, OnlyAsciiCapitalsAreLowered) {
    EXPECT_EQ(text::ToLowerAscii("Xiaomi Redmi 9"), "xiaomi redmi 9");
    EXPECT_EQ(text::ToLowerAscii("AZaz@[`{"), "azaz@[`{");
    // The bytes of "É" and "Ö" are left as they are, so the text stays valid UTF-8.
    EXPECT_EQ(text::ToLowerAscii("\xC3\x89toile \xC3\x96"), "\xC3\x89toile \xC3\x96");
    EXPECT_EQ(text::ToLowerAscii(""), "");
}

}  // namespace
