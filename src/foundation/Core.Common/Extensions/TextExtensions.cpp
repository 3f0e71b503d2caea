/*
 * Converts, cleans and compares text, with nothing kept between calls. The tests for word starts
 * look at single bytes and know ASCII letters only. `ToOpacity`, `RemoveEmoji` and
 * `NaturalCompare` decode the UTF-8 into code points first, so that an index or a removal cannot
 * split an encoded character.
 */
#include "foundation/Core.Common/Extensions/TextExtensions.h"

#include "foundation/Core.Common/Common.h"

namespace Core {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAllowed(char32_t c) {
    // Read in pairs, first and last, so the length must stay even. The first pair runs from the
    // space to 9 and takes in the ASCII punctuation between them. The letters ё and Ё lie outside
    // а-я and А-Я in Unicode, so they are listed singly.
    constexpr std::u32string_view ranges = U" 9azAZаяАЯ一龥ぁゔァヴａｚＡＺ０９가힣";
    constexpr std::u32string_view singles =
        U"ёЁ_?àèìòùÀÈÌÒÙáéíóúýÁÉÍÓÚÝðÐâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÿÄËÏÖÜŸåÅæÆœŒßçÇøØ¢ー々〆〤。，、！？";
    for (std::size_t i = 0; i < ranges.size(); i += 2) {
        if (c >= ranges[i] && c <= ranges[i + 1]) {
            return true;
        }
    }
    return singles.find(c) != std::u32string_view::npos;
}

/// The run of digits at `position`, without its leading zeros; moves past it.
std::u32string_view TakeNumber(std::u32string_view text, std::size_t& position) {
    // `position` must be at a digit. The result points into `text`, and a run of zeros gives an
    // empty view, which is shorter than any other number.
    const std::size_t start = position;
    position = std::min(text.find_first_not_of(U"0123456789", start), text.size());
    const std::size_t significant = std::min(text.find_first_not_of(U'0', start), position);
    return text.substr(significant, position - significant);
}

} // namespace

std::string ToSentenceCase(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool beginsWord = i > 0 && IsLower(text[i - 1]) && IsUpper(text[i]);
        result += beginsWord ? " " + ToLower(text.substr(i, 1)) : std::string(1, text[i]);
    }
    return result;
}

std::string ToSnakeCase(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (i + 1 < text.size() && IsUpper(text[i + 1])) {
            // Taking the capital here skips its own look-ahead, so a pair of capitals stays
            // together: "GetID" gives "get_id".
            result += {'_', text[++i]};
        }
    }
    return ToLower(result);
}

std::string FirstCharToUpper(std::string_view text) {
    if (text.empty()) {
        throw ArgumentError("String parameter is null or empty! (Parameter 'input')");
    }
    return ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string ToNumberGroups(std::int64_t value) {
    return Replace(FormatArgument(value).ToString("#,0"), ",", NumberGroupSeparator);
}

int GetInt(std::string_view text) {
    // The conditional yields an optional, so "NaN" is a 0 that is present, and the check after it
    // catches only text that did not parse.
    const auto value = text == "NaN" ? 0 : ParseInt(text);
    if (!value) {
        throw FormatError("Can't parse: {} to int!", text);
    }
    return *value;
}

std::string ToOpacity(std::string_view text, int index) {
    std::u32string codePoints = DecodeUtf8(text);
    if (index < 0 || index > std::ssize(codePoints)) {
        ThrowOutOfRange(index, codePoints.size());
    }
    return EncodeUtf8(codePoints.insert(index, U"<color=#00000000>")) + "</color>";
}

std::string ReplaceZWSP(std::string_view text) {
    return Replace(Replace(Replace(text, "&zwsp;", "\u200B"), "&wj;", "\u2060"), "&nbsp;", "\u00A0");
}

std::string RemoveEmoji(std::string_view text) {
    std::u32string codePoints = DecodeUtf8(text);
    std::erase_if(codePoints, std::not_fn(IsAllowed));
    return EncodeUtf8(codePoints);
}

std::string EncodeNewLines(std::string_view text) {
    // The two-character breaks go first; if "\r" were replaced before them, "\r\n" would become
    // two breaks.
    return Replace(Replace(Replace(Replace(text, "\r\n", "\n"), "\n\r", "\n"), "\r", "\n"), "\n", "\\n");
}

std::string DecodeNewLines(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

std::string EscapePrefix(std::string_view text, std::string_view delimiter, int amount) {
    // Each search starts in what is left: "a/b/c" with "/" and 2 gives "c". Once the delimiter is
    // not found, the rest is returned as it is.
    for (std::size_t at = 0; amount-- > 0 && (at = text.find(delimiter)) != std::string_view::npos;) {
        text.remove_prefix(at + delimiter.size());
    }
    return std::string(text);
}

int NaturalCompare(std::string_view a, std::string_view b) {
    if (IsBlank(a) || IsBlank(b)) {
        return int(!IsBlank(a)) - int(!IsBlank(b));
    }
    const std::u32string x = DecodeUtf8(a);
    const std::u32string y = DecodeUtf8(b);
    for (std::size_t i = 0, j = 0; i < x.size() && j < y.size();) {
        if (IsDigit(x[i]) != IsDigit(y[j])) {
            return IsDigit(x[i]) ? -1 : 1;
        }
        if (IsDigit(x[i])) {
            const auto first = TakeNumber(x, i);
            const auto second = TakeNumber(y, j);
            if (first != second) {
                // Without leading zeros the longer number is the greater, so no run of digits can
                // overflow: "2" against "10" gives 1 - 2 = -1.
                return first.size() != second.size() ? int(first.size()) - int(second.size()) : first.compare(second);
            }
        } else if (const int difference = int(x[i++]) - int(y[j++])) {
            return difference;
        }
    }
    // Reached when all that was compared is equal: "a1" comes before "a01", whose zero was skipped
    // but still counts in the length.
    return int(x.size()) - int(y.size());
}

} // namespace Core
