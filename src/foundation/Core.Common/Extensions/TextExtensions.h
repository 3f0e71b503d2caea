#pragma once

#include <cstdint>
#include <string>

namespace Core {

/// "PlayButtonClick" gives "Play button click".
std::string ToSentenceCase(std::string_view text);
/// "PlayButton" gives "play_button".
std::string ToSnakeCase(std::string_view text);
/// An empty text is an `ArgumentError`.
std::string FirstCharToUpper(std::string_view text);

/// Between the groups of digits of every amount that the game writes in full: a plain space, which the text layout
/// draws narrow and never breaks a line at, since it stands between two digits.
inline constexpr std::string_view NumberGroupSeparator = " ";

/// "1 234 567" and "-1 000", the groups parted by plain spaces.
std::string ToNumberGroups(std::int64_t value);
/// "NaN" gives 0; anything else that is no number is a `FormatError`.
int GetInt(std::string_view text);

/// Rich text that is invisible from the code point at `index` on, but laid out in full.
std::string ToOpacity(std::string_view text, int index);
/// Turns "&zwsp;", "&wj;" and "&nbsp;" into the zero-width space, the word joiner and the no-break space.
std::string ReplaceZWSP(std::string_view text);
/// Keeps only the letters, digits and punctuation that the game's fonts are sure to have.
std::string RemoveEmoji(std::string_view text);

/// Every kind of line break becomes a backslash and an n.
std::string EncodeNewLines(std::string_view text);
std::string DecodeNewLines(std::string_view text);
/// Cuts off everything up to and including the delimiter, `amount` times.
std::string EscapePrefix(std::string_view text, std::string_view delimiter, int amount = 1);

/// Negative if `a` comes first. Runs of digits count as numbers, so "item2" comes before "item10".
int NaturalCompare(std::string_view a, std::string_view b);

} // namespace Core
