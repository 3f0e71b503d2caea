/*
 * Fills patterns with numbered placeholders and compares the exact text, then checks that
 * malformed patterns throw.
 */
#include "engine/core/CompositeFormat.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

namespace Engine {

namespace {

TEST(CompositeFormat, FillsPlaceholders) {
    // Width counts characters, not bytes: "я" takes two bytes, yet a width of 3 adds two spaces.
    // Halves round away from zero, 2.5 to 3, and what rounds to zero loses its minus sign.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0} of {0}", 3, "3 of 3"},
        {"{{{0}}} {{x}}", "a", "{a} {x}"},
        {"[{0,3}|{0,-3}]", "я", "[  я|я  ]"},
        {"{0:0000} {0:D3} {0:F1}", -42, "-0042 -042 -42.0"},
        {"{0:N0} {0:#,0}", 1234567, "1,234,567 1,234,567"},
        {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"{0} {0:F2} {0:0.####} {0:F0}", 2.675f, "2.675 2.68 2.675 3"},
        {"{0:F0} {0:N}", 2.5, "3 2.50"},
        {"{0:F2} {0:0.#}", -0.001, "0.00 0"},
        {"{0:F2}", true, "True"},
        {"<{0}>", {}, "<>"},
    };
    for (const auto& [pattern, argument, text] : cases) {
        EXPECT_EQ(CompositeFormat(pattern, {argument}), text);
    }
}

TEST(CompositeFormat, RefusesMalformedPatterns) {
    // "{1}" is refused because only argument 0 is given.
    for (const char* pattern : {"{1}", "{-1}", "{}", "{a}", "{0", "0}", "{0,}", "{0,99999999}", "{0:Q}", "{0:F-1}"}) {
        EXPECT_THROW(CompositeFormat(pattern, {1}), FormatError) << pattern;
    }
}

} // namespace

} // namespace Engine
