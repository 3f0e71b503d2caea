/*
 * Converts between a count of milliseconds, calendar parts and text. FromParts and Split are the
 * two directions of the calendar arithmetic, and TryParse and ToString build on them. Whole days
 * are split off by flooring, so times before 1970 work like later ones. The kind matters only to
 * the two conversions between local time and UTC.
 */
#include "foundation/Core.Common/DateTime.h"

#include "engine/core/Text.h"
#include "engine/platform/Platform.h"

#include <chrono>

namespace Core {
namespace {

namespace Chrono = std::chrono;

constexpr std::int64_t DayInMs = 86'400'000;
// The order must match the value arrays in TryParse and ToString. Case tells months (MM) from
// minutes (mm).
constexpr std::array<std::string_view, 6> Tokens = {"yyyy", "MM", "dd", "HH", "mm", "ss"};

int UtcOffset() {
    return Engine::Platform::Current().Clock->UtcOffsetSeconds();
}

} // namespace

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    // Division truncates towards zero, so a remainder whose sign differs from the divisor's means
    // one step too high: -1 ms over a day gives 0, corrected to -1.
    const std::int64_t rest = Engine::Remainder(value, divisor);
    return value / divisor - (rest != 0 && (rest < 0) != (divisor < 0) ? 1 : 0);
}

std::int64_t SecondsToMilliseconds(std::int64_t seconds) {
    // Caps the result at about an eighth of the 64-bit range.
    constexpr std::int64_t limit = INT64_MAX / 8000;
    return std::clamp(seconds, -limit, limit) * 1000;
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts) {
    const auto within = [](std::int64_t value, int min, int max) { return value >= min && value <= max; };
    if (!within(parts.Year, 1, 9999) || !within(parts.Month, 1, 12) || !within(parts.Day, 1, 31) ||
        !within(parts.Hour, 0, 23) || !within(parts.Minute, 0, 59) || !within(parts.Second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = Chrono::year(int(parts.Year)) / parts.Month / parts.Day;
    // The ranges above let 31 April through; only the calendar check turns it down.
    if (!date.ok()) {
        return std::nullopt;
    }
    const DateTime midnight{Chrono::sys_days(date).time_since_epoch().count() * DayInMs};
    return midnight.AddSeconds(parts.Hour * 3600 + parts.Minute * 60 + parts.Second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view pattern) {
    std::array values = {1970, 1, 1, 0, 0, 0};
    // Each token is as long as the digits that replace it, so text and pattern must be equally
    // long.
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Tokens.size(); ++i) {
        if (const std::size_t at = pattern.find(Tokens[i]); at != std::string_view::npos) {
            // A part that is no number becomes -1, which FromParts rejects; a part missing from
            // the pattern keeps its 1970-01-01 00:00 default.
            values[i] = Engine::ParseInt(text.substr(at, Tokens[i].size())).value_or(-1);
        }
    }
    const auto date = FromParts({values[0], values[1], values[2], values[3], values[4], values[5]});
    // Formatting the result again catches what the tokens skip: "2024/05/01" against "yyyy-MM-dd"
    // comes back with dashes and is refused.
    return date && date->ToString(pattern) == text ? date : std::nullopt;
}

DateTime::Parts DateTime::Split() const {
    constexpr std::int64_t firstDay = -719'162; // 0001-01-01
    constexpr std::int64_t lastDay = 2'932'896; // 9999-12-31
    const Chrono::sys_days day(Chrono::days(std::clamp(FloorDivide(Milliseconds, DayInMs), firstDay, lastDay)));
    const Chrono::year_month_day date(day);
    // Counted from the floored midnight, this is never negative: -1 ms gives 86,399, which is
    // 23:59:59 on 1969-12-31.
    const int second = int((Milliseconds - Date().Milliseconds) / 1000);
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60,
            int(Chrono::weekday(day).c_encoding())};
}

DateTime DateTime::Date() const {
    return {FloorDivide(Milliseconds, DayInMs) * DayInMs, Kind};
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return {Milliseconds + SecondsToMilliseconds(seconds), Kind};
}

DateTime DateTime::ToUniversalTime() const {
    // The offset is the one the clock gives now, whatever the date. At +7200 seconds, 12:00 local
    // becomes 10:00 UTC.
    return {AddSeconds(Kind == Kinds::Utc ? 0 : -UtcOffset()).Milliseconds, Kinds::Utc};
}

DateTime DateTime::ToLocalTime() const {
    return {AddSeconds(Kind == Kinds::Local ? 0 : UtcOffset()).Milliseconds, Kinds::Local};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts = Split();
    const std::array values = {int(parts.Year), parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second};
    std::string text(pattern);
    for (std::size_t i = 0; i < Tokens.size(); ++i) {
        text = Engine::Replace(text, Tokens[i], fmt::format("{:0{}}", values[i], Tokens[i].size()));
    }
    return text;
}

} // namespace Core
