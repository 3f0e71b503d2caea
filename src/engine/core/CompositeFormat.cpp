/*
 * Expands patterns with numbered placeholders into text. `CompositeFormat` walks the pattern and
 * hands each placeholder to `Fill`, which picks the argument, has the `Write` overload for its
 * type turn it into text, and pads that. A number format, be it a letter with a count or a
 * picture, is first reduced to a `NumberShape`, which `Arrange` then applies to plain digits.
 */
#include "engine/core/CompositeFormat.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

#include <cmath>

namespace Engine {

namespace {

// Bounds what a pattern from outside can make us allocate.
constexpr int LongestField = 999;

// Decimals beyond `MinDecimals` appear only as far as the last one that is not zero.
struct NumberShape {
    int MinDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

// Serves indices, widths and digit counts alike, so negative numbers pass here and callers that
// cannot use them must refuse them.
int ParseCount(std::string_view digits) {
    const std::optional<int> count = ParseInt(digits);
    if (!count || *count < -LongestField || *count > LongestField) {
        throw FormatError("'{}' is not a usable number in a placeholder", digits);
    }
    return *count;
}

NumberShape ShapeOfPicture(std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, `whole.size() + 1` lies past the end, where `substr` would throw; the
    // minimum gives empty decimals instead.
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // "#,0.0#" asks for one whole digit, grouped, and one to two decimals. If no decimal is a '0',
    // `rfind` gives `npos`, which wraps to 0 when 1 is added.
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(decimals.rfind('0') + 1),
            static_cast<int>(decimals.size()), whole.find(',') != std::string_view::npos};
}

NumberShape ShapeOf(std::string_view format) {
    if (format.find_first_not_of("0#,.") == std::string_view::npos) {
        return ShapeOfPicture(format);
    }
    const std::string kind = ToUpper(format.substr(0, 1));
    // A bare "D" means one digit, and a bare "F" or "N" two decimals.
    const int count = format.size() > 1 ? ParseCount(format.substr(1)) : (kind == "D" ? 1 : 2);
    if (count < 0 || (kind != "D" && kind != "F" && kind != "N")) {
        throw FormatError("Unknown number format '{}'", format);
    }
    return kind == "D" ? NumberShape{std::max(count, 1)} : NumberShape{1, count, count, kind == "N"};
}

// Trims both parts to their significant digits before padding them to the minimum: "0" and "50"
// under "0.##" become "" and "5", then "0.5".
std::string Arrange(bool negative, std::string whole, std::string decimals, const NumberShape& shape) {
    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);
    // Tested after rounding and trimming, so that -0.004 under "F2" reads "0.00" without a sign.
    const bool isZero = whole.empty() && decimals.empty();
    whole.insert(0, std::max<std::ptrdiff_t>(0, shape.MinDigits - std::ssize(whole)), '0');
    decimals.resize(std::max<std::size_t>(decimals.size(), shape.MinDecimals), '0');
    // Goes from right to left, so that a comma put in does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567".
    for (auto at = std::ssize(whole) - 3; shape.Grouped && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string Write(const std::string& text, std::string_view) {
    return text;
}

std::string Write(std::int64_t number, std::string_view format) {
    const std::string digits = std::to_string(number);
    // The sign is cut from the text rather than the number negated, which would overflow for the
    // lowest 64-bit value.
    return format.empty() ? digits : Arrange(number < 0, digits.substr(number < 0), "", ShapeOf(format));
}

template <std::floating_point Real>
std::string Write(Real number, std::string_view format) {
    constexpr int SignificantDigits = std::same_as<Real, float> ? 7 : 15;
    if (format.empty() || !std::isfinite(number)) {
        return GeneralText(number, SignificantDigits);
    }
    // What is rounded is the number as it reads, so that 2.675 counts as a half although it is stored just below.
    const double shown = ParseDouble(GeneralText(std::abs(number), SignificantDigits)).value_or(std::abs(number));
    const NumberShape shape = ShapeOf(format);
    const bool hasFraction = shown != std::floor(shown);
    // One step up carries a half past the midpoint, so that 0.125 to two decimals gives 0.13.
    // Whole numbers have nothing to round and stay as they are.
    const double nudged = hasFraction ? std::nextafter(shown, HUGE_VAL) : shown;
    // The '#' keeps the point even with no decimals; without it there would be nothing to split
    // at, and no `parts[1]`.
    const std::vector<std::string> parts = Split(fmt::format("{:#.{}f}", nudged, shape.MaxDecimals), '.');
    return Arrange(number < 0, parts[0], parts[1], shape);
}

std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view digits = head.substr(0, head.find(','));
    const int index = ParseCount(digits);
    // `ParseCount` lets "-1" through, so the first character has to be checked as well as the
    // upper bound.
    if (digits[0] < '0' || digits[0] > '9' || index >= std::ssize(arguments)) {
        throw FormatError("There is no value for the placeholder {{{}}}", placeholder);
    }
    const std::string text =
        arguments[index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    const int width = digits.size() < head.size() ? ParseCount(head.substr(digits.size() + 1)) : 0;
    // Counts decoded characters, not bytes, so that accented letters do not upset columns. Text
    // longer than the width is left whole.
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(width) - std::ssize(DecodeUtf8(text))), ' ');
    return width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit([&](const auto& value) { return Write(value, format); }, _value);
}

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (pattern.substr(at + 1).starts_with(character)) {
            // Steps onto the second brace of the pair, and the loop then steps past it.
            text += pattern[at++];
        } else if (const std::size_t close = pattern.find('}', at); character == '{' && close != pattern.npos) {
            text += Fill(pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        } else {
            throw FormatError("A brace has no partner in '{}'", pattern);
        }
    }
    return text;
}

std::string CompositeFormat(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return CompositeFormat(pattern, std::span(arguments));
}

} // namespace Engine
