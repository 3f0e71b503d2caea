/*
 * Converts time spans and vectors to compact text and back, and gives converters a common way to
 * read text or enumerations with errors tied to the place in the JSON. The parsing helpers throw
 * on bad input; ReadAsText catches that and reports it through the reader instead.
 */
#include "foundation/Core.Json/ValueConverters.h"

#include "engine/core/Text.h"

namespace Core {
namespace {

using namespace std::chrono;

std::string JoinComponents(std::initializer_list<float> components) {
    std::vector<std::string> texts;
    for (const double component : components) {
        // Rounds to three decimals, so 1.23456 becomes 1.235. From 1e16 up a double has no
        // fraction left to round, so the value passes unchanged, as does NaN, for which the
        // comparison is false.
        texts.push_back(
            GeneralText(std::abs(component) < 1e16 ? std::nearbyint(component * 1000) / 1000 : component, 15));
    }
    return Join(texts, ";");
}

// Reads just the piece asked for, so surplus pieces are ignored: as a Vec2, "1;2;3" gives 1 and 2.
float ParseComponent(std::string_view text, int index) {
    const auto pieces = Split(text, ';');
    // Commas count as group separators, not decimal points: "1,234.5" reads as 1234.5.
    std::string number = Replace(Trim(At(pieces, index)), ",", "");
    if (number.ends_with('-') || number.ends_with('+')) {
        // Moves a trailing sign to the front: "5-" becomes "-5".
        std::ranges::rotate(number, number.end() - 1);
    }
    return Require(ParseFloat(number));
}

std::int64_t ParseDigits(std::string_view text, std::int64_t max) {
    // The digit check turns away signs and blanks before parsing, so a second minus sign in a time
    // span is an error.
    const auto number = text.find_first_not_of("0123456789") == std::string_view::npos ? ParseLong(text) : std::nullopt;
    if (!number || *number > max) {
        throw FormatError("'{}' is not a number from 0 to {}.", text, max);
    }
    return *number;
}

// The form is days.hours:minutes:seconds.fraction, in which days, seconds and fraction may be left
// out. "1.02:03" is one day, two hours and three minutes.
TimeSpan ParseUnsignedSpan(std::string_view text) {
    constexpr std::int64_t maxDays = 10'675'198;
    const auto pieces = Split(text, ':');
    // A lone number means days, so "7" is a week, not seven seconds.
    if (pieces.size() == 1) {
        return days(ParseDigits(text, maxDays));
    }
    const auto head = Split(pieces[0], '.');
    const auto tail = Split(pieces.size() > 2 ? pieces[2] : "0", '.');
    std::string fraction = tail.size() > 1 ? tail[1] : "0";
    if (pieces.size() > 3 || head.size() > 2 || tail.size() > 2 || fraction.empty() || fraction.size() > 7) {
        throw FormatError("'{}' is not a time span.", text);
    }
    // Pads on the right, because the digits follow a decimal point: "5" becomes 5000000 ticks, not
    // 5.
    fraction.resize(7, '0');
    return TimeSpan(ParseDigits(fraction, 9'999'999)) + seconds(ParseDigits(tail[0], 59)) +
           minutes(ParseDigits(pieces[1], 59)) + hours(ParseDigits(head.back(), 23)) +
           days(head.size() > 1 ? ParseDigits(head[0], maxDays) : 0);
}

} // namespace

void ConverterDetail::ReadAsText(const JsonReader& in, std::string_view type,
                                 const std::function<void(const std::string&)>& parse) {
    const bool isString = in.Kind() == JsonKind::String;
    // Taken before parsing, so that the error can quote it. An object reaches the parser as
    // indented JSON text.
    const std::string text = isString ? in.String() : in.Copy().ToText(Formatting::Indented);
    try {
        if (isString || in.Kind() == JsonKind::Object) {
            // Success leaves here. Other JSON kinds, and an Error from the parser, end at the
            // failure below; exceptions of other types pass through.
            return parse(text);
        }
    } catch (const Error&) {
        // Reported below, with the place.
    }
    in.Fail(fmt::format("Error parsing {} {}: {}", type, isString ? "string" : "object", text));
}

std::int64_t ConverterDetail::ReadIntEnum(const JsonReader& in, EnumTable names, std::string_view type) {
    const auto number = Engine::Detail::ReadEnum(in, names, true);
    if (!number) {
        // Must not return, since the number is dereferenced next.
        in.Fail(fmt::format("Error converting value {} to type '{}'.", in.String(), type));
    }
    return *number;
}

std::string JsonConverterTimeSpan::Serialize(TimeSpan value) {
    constexpr std::uint64_t perSecond = TimeSpan::period::den;
    // The magnitude is computed unsigned, because negating the smallest signed count would
    // overflow.
    const std::uint64_t ticks = value.count() < 0 ? 0 - std::uint64_t(value.count()) : std::uint64_t(value.count());
    const std::uint64_t total = ticks / perSecond;
    // Days and fraction appear only when not zero: 90 seconds gives "00:01:30", and 26 hours gives
    // "1.02:00:00".
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", value.count() < 0 ? "-" : "",
                       total >= 86400 ? fmt::format("{}.", total / 86400) : "", total / 3600 % 24, total / 60 % 60,
                       total % 60, ticks % perSecond != 0 ? fmt::format(".{:07}", ticks % perSecond) : "");
}

TimeSpan JsonConverterTimeSpan::Deserialize(std::string_view text) {
    text = Trim(text);
    // The sign covers the whole span: "-1.02:00" is minus 26 hours.
    return text.starts_with('-') ? -ParseUnsignedSpan(text.substr(1)) : ParseUnsignedSpan(text);
}

std::string JsonConverterVector2::Serialize(Vec2 value) {
    return JoinComponents({value.x, value.y});
}

Vec2 JsonConverterVector2::Deserialize(std::string_view text) {
    return {ParseComponent(text, 0), ParseComponent(text, 1)};
}

std::string JsonConverterVector3::Serialize(Vec3 value) {
    return JoinComponents({value.x, value.y, value.z});
}

Vec3 JsonConverterVector3::Deserialize(std::string_view text) {
    return {JsonConverterVector2::Deserialize(text), ParseComponent(text, 2)};
}

} // namespace Core
