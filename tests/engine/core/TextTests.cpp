#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Excerpt, QuotesTheStartOfALongTextBetweenCodePoints) {
    EXPECT_EQ(Excerpt("short", 5), "short");
    EXPECT_EQ(Excerpt("abcdef", 5), "abcde... (6 bytes in all)");
    EXPECT_EQ(Excerpt("abcd\xC3\xA9"
                      "f",
                      5),
              "abcd... (7 bytes in all)");
    EXPECT_EQ(Excerpt(std::string(1 << 20, 'x')), std::string(2048, 'x') + "... (1048576 bytes in all)");
}

} // namespace
} // namespace Engine
