/*
 * Turns a count of seconds into display text by splitting it into days, hours, minutes and seconds
 * and then choosing which of those to show. The unit patterns are kept per run, so SetLiteral
 * affects later calls of the same run.
 */
#include "foundation/Core.Common/TimeText.h"

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core {
namespace {

// The values index both the result of Components and the patterns, so the order must match in
// both, and in TimeInterval, which SetLiteral casts to an index.
enum Unit { Day, Hour, Minute, Second };

struct Literals {
    std::array<std::string, 4> patterns = {"{0} d", "{0} h", "{0} m", "{0} s"};
};

// 93784 gives {1, 2, 3, 4}. Division truncates towards zero, so a negative count gives parts that
// are negative or zero: -90 gives {0, 0, -1, -30}.
std::array<std::int64_t, 4> Components(std::int64_t seconds) {
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

std::string WithUnit(std::int64_t amount, int unit) {
    return CompositeFormat(PerRun<Literals>().patterns[unit], {amount});
}

std::string TwoDigits(std::int64_t amount) {
    return FormatArgument(amount).ToString("00");
}

/// The first unit that is not zero; `Second` if there is none.
int LeadingUnit(const std::array<std::int64_t, 4>& parts) {
    // The search stops before the last element, so a miss lands on index 3, which is Second.
    return int(std::find_if(parts.begin(), parts.end() - 1, [](auto part) { return part >= 1; }) - parts.begin());
}

std::string ShortFormat(std::int64_t seconds, std::string_view separator) {
    // A negative count is shown as zero seconds.
    const auto parts = Components(std::max<std::int64_t>(seconds, 0));
    const int unit = LeadingUnit(parts);
    std::string text = WithUnit(parts[unit], unit);
    // Just the unit directly below the leading one is considered: 86460, a day and a minute, shows
    // the day alone because its hours are zero.
    if (unit < Second && parts[unit + 1] >= 1) {
        text.append(separator).append(WithUnit(parts[unit + 1], unit + 1));
    }
    return text;
}

} // namespace

std::string TimeText::Format(std::int64_t seconds, TimeFormat format, std::string_view separator) {
    auto parts = Components(seconds);
    const std::string secondsPart = TwoDigits(parts[Second]);
    std::ranges::transform(parts, parts.begin(), [](std::int64_t part) { return std::abs(part); });
    const DateTime moment = TimeMachine::SecondsToDateTime(seconds).ToLocalTime();
    switch (format) {
    case TimeFormat::dd_hh_mm_ss: return fmt::format("{:02}", fmt::join(parts, separator));
    case TimeFormat::d_h_m_s_short: return ShortFormat(seconds, separator);
    case TimeFormat::u: return moment.ToString("yyyy-MM-dd HH:mm:ssZ");
    case TimeFormat::g: return moment.ToString("MM/dd/yyyy HH:mm");
    case TimeFormat::interval:
        return fmt::format("{}d {:02}:{:02}:{:02}", parts[Day], parts[Hour], parts[Minute], parts[Second]);
    // Minutes are not carried into hours: 3725 with ":" gives "62:05".
    case TimeFormat::timer_mm_ss: return TwoDigits(FloorDivide(seconds, 60)).append(separator).append(secondsPart);
    }
    return {};
}

std::string TimeText::WidgetFormat(std::int64_t seconds) {
    return Join(WidgetPartsFormat(seconds), seconds >= TimeMachine::DAY_IN_S ? " " : ":");
}

std::vector<std::string> TimeText::WidgetPartsFormat(std::int64_t seconds) {
    const auto parts = Components(seconds);
    if (parts[Day] >= 1) {
        return {WithUnit(parts[Day], Day), WithUnit(parts[Hour], Hour)};
    }
    // Exactly 3600 does not enter here; it goes on to the two-part form as hours and minutes, "01"
    // and "00".
    if (seconds > TimeMachine::HOUR_IN_S) {
        return {TwoDigits(parts[Hour]), TwoDigits(parts[Minute]), TwoDigits(parts[Second])};
    }
    // Under an hour the pair is minutes and seconds: 754 gives "12" and "34".
    const int first = parts[Hour] >= 1 ? Hour : Minute;
    return {TwoDigits(parts[first]), TwoDigits(parts[first + 1])};
}

std::string TimeText::SingleFormat(std::int64_t seconds) {
    const auto parts = Components(seconds);
    const int unit = LeadingUnit(parts);
    // With no larger unit the whole count is used, so -90 stays -90 instead of becoming its
    // seconds part, -30.
    return WithUnit(unit == Second ? seconds : parts[unit], unit);
}

void TimeText::SetLiteral(TimeInterval interval, std::string literal) {
    At(PerRun<Literals>().patterns, static_cast<int>(interval)) = std::move(literal);
}

} // namespace Core
