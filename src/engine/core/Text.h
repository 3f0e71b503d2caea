#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Reads the code point at `position` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string_view WithoutByteOrderMark(std::string_view text);

/// White space is that of Unicode.
bool IsWhiteSpace(char32_t codePoint);
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

// Case is that of ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// What a log line quotes of a text from outside, such as an answer or a damaged file: all of it, or else its start,
/// cut between two code points, and how long it is. Line breaks, other control characters and bytes that are no UTF-8
/// come out as escapes, so that the quote is one printable line, and `limit` bounds the quote as printed, escapes and
/// all, before the length that follows a cut.
std::string Excerpt(std::string_view text, std::size_t limit = 2048);

// These accept a sign and white space around the number, in any locale, and give none on overflow.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// At most `digits` significant digits, with an exponent for very large and very small numbers: "2", "0.1", "1E+15".
std::string GeneralText(double value, int digits);
/// The general form with 15 digits (7 for a float), or 17 (9) where those would not read back as the same value.
std::string NumberText(double value);
std::string NumberText(float value);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// Throws a `FormatError` for anything that is not Base64.
std::string DecodeBase64(std::string_view text);

/// Lets a map with text keys be searched with a `string_view`.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace Engine
