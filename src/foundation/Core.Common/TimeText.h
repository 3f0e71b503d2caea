#pragma once

#include "engine/core/Enums.h"

#include <vector>

namespace Core {

BOOST_DEFINE_ENUM_CLASS(TimeFormat, dd_hh_mm_ss, d_h_m_s_short, u, g, interval, timer_mm_ss)
BOOST_DEFINE_ENUM_CLASS(TimeInterval, Day, Hour, Minute, Second)

/// Durations and moments as the player reads them. (`Time` is the engine's frame clock.)
struct TimeText {
    static std::string Format(std::int64_t seconds, TimeFormat format, std::string_view separator);

    /// A countdown: "2 d 5 h", "01:23:20", "12:34".
    static std::string WidgetFormat(std::int64_t seconds);
    static std::vector<std::string> WidgetPartsFormat(std::int64_t seconds);
    /// The largest whole unit alone: "1 h".
    static std::string SingleFormat(std::int64_t seconds);

    /// A pattern with one placeholder, such as "{0} d". Localisation replaces all four.
    static void SetLiteral(TimeInterval interval, std::string literal);
};

} // namespace Core
