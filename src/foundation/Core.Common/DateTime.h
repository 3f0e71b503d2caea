#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Core {

/// What a clock and calendar read: milliseconds since 1970-01-01 00:00 on that same clock.
struct DateTime {
    enum class Kinds { Unspecified, Utc, Local };

    struct Parts {
        std::int64_t Year = 1970;
        int Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
        /// Sunday is 0.
        int DayOfWeek = 4;
    };

    std::int64_t Milliseconds = 0;
    Kinds Kind = Kinds::Unspecified;

    /// None for a date or time that does not exist, or a year outside 1 to 9999.
    static std::optional<DateTime> FromParts(const Parts& parts);
    /// The reverse of `ToString`.
    static std::optional<DateTime> TryParse(std::string_view text, std::string_view pattern);

    Parts Split() const;
    /// Midnight at the start of its day.
    DateTime Date() const;
    DateTime AddSeconds(std::int64_t seconds) const;
    /// A date without a kind counts as local.
    DateTime ToUniversalTime() const;
    /// A date without a kind counts as UTC.
    DateTime ToLocalTime() const;

    /// "yyyy", "MM", "dd", "HH", "mm" and "ss" are filled in; everything else stands as it is.
    std::string ToString(std::string_view pattern) const;

    bool operator==(const DateTime& other) const { return Milliseconds == other.Milliseconds; }
    auto operator<=>(const DateTime& other) const { return Milliseconds <=> other.Milliseconds; }
};

/// Rounds down, also below zero: the day of a time before 1970 is negative.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor);
/// `seconds` × 1000, held well inside the range in which times can still be added and subtracted.
std::int64_t SecondsToMilliseconds(std::int64_t seconds);

} // namespace Core
