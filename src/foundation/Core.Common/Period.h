#pragma once

#include "engine/core/Enums.h"

namespace Core {

/// A window that looks back from now, in seconds. The negative ones depend on when they are asked.
enum class Period : std::int32_t {
    Undefined = 0,
    Total = -10,
    Today = -20,
    Runtime = -25,
    Session = -30,
    M1 = 60,
    H1 = 3600,
    H2 = 2 * H1,
    H3 = 3 * H1,
    H4 = 4 * H1,
    H8 = 8 * H1,
    D1 = 24 * H1,
    D2 = 2 * D1,
    D3 = 3 * D1,
    D4 = 4 * D1,
    D5 = 5 * D1,
    D6 = 6 * D1,
    D7 = 7 * D1,
    D14 = 14 * D1,
    D15 = 15 * D1,
    D30 = 30 * D1,
    D180 = 180 * D1,
};
BOOST_DESCRIBE_ENUM(Period, Undefined, Total, Today, Runtime, Session, M1, H1, H2, H3, H4, H8, D1, D2, D3, D4, D5, D6,
                    D7, D14, D15, D30, D180)
void StoredByName(Period);

struct PeriodExtensions {
    /// When the current play session began, in Unix seconds.
    static std::int64_t SessionTimestamp();
    static void SetSessionTimestamp(std::int64_t timestamp);

    /// The window's length now. A time stamp lies inside it when its age is less than this.
    static std::int64_t Value(Period period);
    /// At least 1.
    static std::int64_t TotalDays(Period period);

    /// "30 sec", "1.50 hours": for logs and cheats.
    static std::string Verbose(double seconds);
    static std::string Verbose(Period period) { return Verbose(static_cast<double>(period)); }
};

} // namespace Core
