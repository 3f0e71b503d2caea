/*
 * Converts between bytes, code points, numbers and text. `NextCodePoint` is the lenient decoder
 * beneath `DecodeUtf8` and `Trim`, and `Trim` in turn serves `IsBlank` and the number parsers.
 * Numbers go both ways: `GeneralText` reads its own output back to settle the notation, and
 * `RoundTripText` does so to settle the digits. `Excerpt` has a stricter set of helpers, because
 * it must tell a malformed byte from a real U+FFFD. The one thing kept between calls is the digest
 * handle in `Md5Hex`.
 */
#include "engine/core/Text.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// `std::from_chars` takes neither white space nor a leading plus, so both come off first. The
// number must fill what remains: "12a" gives none, and so does an empty text.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // The plus of "+-5" stays, so that the parse fails on it instead of reading -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A value that is not finite is returned at once, since NaN would never equal what is read back.
// For the double 0.1 + 0.2, 15 digits give "0.3", which reads back as another value, so 17 digits
// are used: "0.30000000000000004".
template <class Number>
std::string RoundTripText(Number value, int digits) {
    std::string text = GeneralText(value, digits);
    return !std::isfinite(value) || ParseNumber<Number>(text) == value ? text : GeneralText(value, digits + 2);
}

} // namespace

// `position` must lie inside the text. It moves by at least one byte, so a loop over it ends. On
// malformed input it moves past the lead byte alone, and the bytes after it are read afresh.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading one bits of the first byte give the length of the sequence: 0xE2 is 1110 0010,
    // so 3. ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    // A single one bit marks a continuation byte with no lead before it. The last test catches a
    // sequence cut off by the end of the text.
    if (length == 1 || length > 4 || position + length - 1 > text.size()) {
        return Replacement;
    }
    // The mask keeps the payload of the lead byte, and each further byte adds six bits. E2 82 AC
    // goes from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (const char byte : text.substr(position, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // The least code point that needs each length, indexed by length. C0 80 decodes to 0, which is
    // below 0x80, and is refused as overlong.
    constexpr std::array<char32_t, 5> lowest = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < lowest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return Replacement;
    }
    position += length - 1;
    return codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) {
        codePoints += NextCodePoint(text, position);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(text, codePoint);
    }
    return text;
}

// `tail` is the number of continuation bytes. The low byte of 0xFF80 >> tail is the lead marker:
// 0xC0, 0xE0 or 0xF0 for 1, 2 or 3. U+20AC has a tail of 2 and gives E2 82 AC.
void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += char(codePoint);
        return;
    }
    const int tail = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += char(0xFF80 >> tail | codePoint >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i) {
        text += char(0x80 | (codePoint >> (6 * i) & 0x3F));
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Goes forward over whole code points, because white space may take several bytes. `begin` settles
// on the first character that is not white space, and `end` follows the last: "  ab " gives 2 and
// 4. The result is a view into `text` and lives no longer than its characters.
std::string_view Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (!IsWhiteSpace(NextCodePoint(text, position))) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    // In a blank text `begin` is still the size and `end` still 0, so the length comes to 0.
    return text.substr(begin, end - std::min(begin, end));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // Works byte by byte. Bytes of multi-byte characters lie outside A to Z and pass through
    // unchanged.
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // `end` counts from the start of what is left, as each piece is cut off together with its
    // separator. "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. What was put in
    // is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t CodePointLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and above only code points past
    // U+10FFFF. `text` must not be empty.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and what lies past U+10FFFF.
    const bool isOverlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    // ED A0 would begin at U+D800, the first surrogate, and F4 90 at U+110000.
    const bool isOutside = (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF4 && byte(1) >= 0x90);
    return isOverlong || isOutside ? 0 : length;
}

/// The code point of a well-formed sequence of `length` bytes at the start of `text`.
char32_t CodePointOf(std::string_view text, std::size_t length) {
    // Indexed by the length of the sequence, which is 1 to 4.
    static constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(text[0]) & LeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return point;
}

/// Characters that a terminal or a viewer acts on rather than shows: the C1 controls, the line and paragraph
/// separators, and the marks that turn the direction of what follows them.
bool IsInvisibleControl(char32_t point) {
    return (point >= 0x80 && point < 0xA0) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

/// Line breaks and other control characters as escapes, so that a quote stays on its line and reads as it stands,
/// and any byte that is not part of a character as "\xNN". It stops before the character whose escape would take the
/// result past `limit` bytes, and says how much of `text` it has quoted.
std::size_t AppendPrintable(std::string& result, std::string_view text, std::size_t limit) {
    std::size_t read = 0;
    while (read < text.size()) {
        const std::string_view rest = text.substr(read);
        const auto byte = static_cast<unsigned char>(rest.front());
        const std::size_t length = CodePointLength(rest);
        std::string piece;
        // A malformed byte is taken alone, so that quoting resumes at the very next byte.
        std::size_t taken = length == 0 ? 1 : length;
        if (byte == '\n' || byte == '\r') {
            piece = byte == '\n' ? "\\n" : "\\r";
        } else if (length == 0 || (length == 1 && ((byte < 0x20 && byte != '\t') || byte == 0x7F))) {
            piece = fmt::format("\\x{:02X}", byte);
            taken = 1;
        } else if (const char32_t point = CodePointOf(rest, length); length > 1 && IsInvisibleControl(point)) {
            piece = fmt::format("\\u{:04X}", static_cast<std::uint32_t>(point));
        } else {
            piece = rest.substr(0, length);
        }
        // The limit applies to all of `result`, and an escape goes in whole or not at all. With a
        // limit of 3, "ab" and a line break stop after "ab", since the two characters of the
        // escape would make 4.
        if (result.size() + piece.size() > limit) {
            break;
        }
        result += piece;
        read += taken;
    }
    return read;
}

} // namespace

std::string Excerpt(std::string_view text, std::size_t limit) {
    // The bound holds for the quote as it reaches the log, escapes and all.
    std::string quote;
    quote.reserve(std::min(text.size(), limit));
    // Compares the bytes read, not the length of the quote, which escapes make longer than the
    // text.
    if (AppendPrintable(quote, text, limit) == text.size()) {
        return quote;
    }
    return fmt::format("{}... ({} bytes in all)", quote, text.size());
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseNumber<std::int32_t>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string GeneralText(double value, int digits) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // The comparison turns negative zero into plain zero, which prints as "0".
    std::string text = fmt::format("{:.{}G}", value == 0 ? 0 : value, digits);
    // 999999999999999.9 at 15 digits rounds to "1E+15", and going by the unrounded value would
    // wrongly spell that out in full. Where rounding takes the text past the largest double, it
    // does not parse, and the value itself serves.
    const double magnitude = std::abs(ParseDouble(text).value_or(value)); // As it is after rounding.
    // The exponent begins at 10^15, however many digits are asked for.
    if (magnitude >= 1e15 && text.find('E') == std::string::npos) {
        // Fixed digits leave trailing zeros, which are cut, along with a bare point: 1e15 at 17
        // digits goes from "1.0000000000000000E+15" to "1E+15".
        text = fmt::format("{:.{}E}", value, digits - 1);
        const std::size_t exponent = text.find('E');
        const std::size_t last = text.find_last_not_of('0', exponent - 1);
        const std::size_t cut = text[last] == '.' ? last : last + 1;
        text.erase(cut, exponent - cut);
    } else if (magnitude >= 1 && magnitude < 1e15 && text.find('E') != std::string::npos) {
        // Printed from the rounded text, not from `value`, to keep to the digits asked for:
        // 1234567890 at 7 digits goes from "1.234568E+09" to "1234568000".
        text = fmt::format("{:.0f}", *ParseDouble(text));
    }
    return text;
}

std::string NumberText(double value) {
    return RoundTripText(value, 15);
}

std::string NumberText(float value) {
    return RoundTripText(value, 7);
}

std::string DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts everything from the first "=" to the end, so an "=" early in the text makes this more
    // than 2 and is refused.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(digits.data()), int(digits.size()));
    // `EVP_DecodeBlock` returns -1 on bad input, which is below any padding. Otherwise it counts
    // padding as zero bytes, which the resize takes off: "TQ==" decodes to 3 bytes, of which 1
    // stays.
    if (padding > 2 || size < int(padding)) {
        throw FormatError("The text is not Base64.");
    }
    bytes.resize(size - padding);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    // Fetched once: a digest looked up on each call took a good part of listing the assets at the start.
    static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, md5, nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Engine
