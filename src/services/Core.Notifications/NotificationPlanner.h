#pragma once

#include "interfaces/Core.Interface.Notifications/Notification.h"

namespace Core::Notifications {

/// Fits notifications into the player's waking hours and the daily limits. Moments are Unix seconds; days are local.
class NotificationPlanner {
public:
    static constexpr int MAX_COUNT_PER_DAY = 5;
    static constexpr int MAX_COUNT_BY_TYPE_PER_DAY = 3;
    /// The least time from now to a launch.
    static constexpr std::int64_t SAFE_SCHEDULE_INTERVAL = 120;
    // In seconds after midnight: 08:00 to 22:00, of which the first and the last hour are silent.
    static constexpr RangeLong ALLOWED_RANGE_LOCAL{28'800, 79'200};
    static constexpr std::array<RangeLong, 2> QUIET_RANGES_LOCAL{{{28'800, 32'400}, {75'600, 79'200}}};

    /// `offset` is local time less UTC.
    NotificationPlanner(std::int64_t now, std::int64_t offset) : _now(now), _offset(offset) {}
    /// For the game's clock.
    static NotificationPlanner ForNow();

    std::int64_t Now() const { return _now; }
    /// When today began.
    std::int64_t Midnight() const { return StartOf(DayOf(_now)); }

    /// Those that fit, with their launch and sound set, earliest first. `shownToday` has the id of each one shown.
    std::vector<Notification> Plan(std::vector<Notification> wanted, const std::vector<std::string>& shownToday) const;

private:
    std::int64_t DayOf(std::int64_t moment) const;
    std::int64_t StartOf(std::int64_t day) const;

    void GiveLeadTime(Notification& notification) const;
    std::optional<std::int64_t> FindLaunch(const RangeLong& schedule) const;
    /// Why it cannot join `accepted`; empty if it can.
    std::string Objection(const Notification& notification, const std::vector<Notification>& accepted,
                          const std::vector<std::string>& shownToday) const;
    bool IsQuiet(std::int64_t launch) const;

    std::int64_t _now;
    std::int64_t _offset;
};

} // namespace Core::Notifications
