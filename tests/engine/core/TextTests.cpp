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
    // The limit is on the quote as printed: an escape that would take it past is left out whole.
    EXPECT_EQ(Excerpt("\x01\x02", 7), "\\x01... (2 bytes in all)");
    EXPECT_EQ(Excerpt("a\nb", 4), "a\\nb");
    EXPECT_EQ(Excerpt("a\nb", 2), "a... (3 bytes in all)");
}

TEST(Excerpt, QuotesWhatIsNoTextAsEscapesOnOneLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\nb\r\nc\td", "a\\nb\\r\\nc\td"},
        {std::string_view("\0\x1B[2J\x7F", 6), "\\x00\\x1B[2J\\x7F"},
        {"caf\xC3\xA9 \xD8\xB4", "caf\xC3\xA9 \xD8\xB4"},
        {"\xFF\xC3(\xE2\x82", "\\xFF\\xC3(\\xE2\\x82"},
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
        // Controls that are whole characters: C1's, line and paragraph separators, and those that turn text around.
        {"a\xC2\x85"
         "b\xC2\x9B"
         "2J \xE2\x80\xA8 \xE2\x80\xAE"
         "gol \xE2\x81\xA6"
         "x",
         "a\\u0085b\\u009B2J \\u2028 \\u202Egol \\u2066x"},
    };
    for (const auto& [text, quote] : cases) {
        EXPECT_EQ(Excerpt(text), quote);
    }
    // A damaged file of random bytes is quoted within the limit, escapes and all, whatever its size.
    std::string noise(1 << 20, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    const std::string quote = Excerpt(noise);
    EXPECT_LE(quote.size(), 2048 + std::string_view("... (1048576 bytes in all)").size());
    EXPECT_EQ(quote.find_first_of("\n\r"), std::string::npos);
    EXPECT_TRUE(quote.ends_with("... (1048576 bytes in all)"));
}

} // namespace
} // namespace Engine
