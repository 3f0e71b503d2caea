/*
 * Shifts the game's clock by an offset in seconds and shows the result as text. The step buttons
 * and the reset go through SetTimelapse, which passes the offset on and then redraws; a loop
 * redraws the same three texts once a second.
 */
#include "services/Game.Admin/TimeCheatProvider.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"

using namespace Core::Cheats;

namespace Game::Admin {

void TimeCheatProvider::Inject(Injector& in) {
    in(_profileManager);
    in(_dispatcher);
}

std::vector<CheatList> TimeCheatProvider::Cheats() {
    const auto panel = Column("", {Row("", {_gametime, _realtime, _timelapse}), Row("", Steps(1)), Row("", Steps(-1)),
                                   Make<Button>("Reset Timelapse", [this] { SetTimelapse(0); })});
    return {{"Time", {panel}, 975}};
}

// Makes one button per step, with sign 1 for forward and -1 for back. A month counts as 30 days,
// 2,592,000 seconds.
CheatItems TimeCheatProvider::Steps(int sign) {
    constexpr std::pair<const char*, std::int64_t> steps[] = {
        {"1 min", 60}, {"5 min", 300}, {"10 min", 600}, {"1 hour", 3600}, {"1 day", 86'400}, {"1 month", 2'592'000}};
    CheatItems buttons;
    for (const auto& [name, seconds] : steps) {
        buttons.push_back(Make<Button>(std::string(sign < 0 ? "-" : "") + name, [this, change = sign * seconds] {
            // The current offset is read at the press, so steps add up: 1 hour and then -5 min
            // gives 3600 - 300 = 3300.
            SetTimelapse(TimeMachine::Timelapse() + change);
        }));
    }
    return buttons;
}

// Takes the whole offset, not a change to it. The clock moves before the event goes out, so that
// listeners already read the new time.
void TimeCheatProvider::SetTimelapse(std::int64_t seconds) {
    TimeMachine::SetTimelapse(seconds);
    _profileManager->SetTimelapse(seconds);
    _dispatcher->Dispatch(TimeSignalEvent::TIMELAPSE);
    Refresh();
}

void TimeCheatProvider::Refresh() {
    constexpr std::string_view pattern = "yyyy.MM.dd HH:mm:ss";
    const std::int64_t offset = TimeMachine::Timelapse();
    _gametime->SetValue("Game time:\n" + TimeMachine::Now(true).ToString(pattern));
    _realtime->SetValue("Real time:\n" + TimeMachine::Now(false).ToString(pattern));
    // The sign is written apart and the length is formatted from the absolute value: -90 gives a
    // minus and the text for 90 seconds.
    _timelapse->SetValue(fmt::format("Timelapse:\n{}{}", offset < 0 ? '-' : '+',
                                     TimeText::Format(std::abs(offset), TimeFormat::dd_hh_mm_ss, ":")));
}

Task<> TimeCheatProvider::KeepRefreshing() {
    while (true) {
        Refresh();
        co_await RealDelay(1);
    }
}

} // namespace Game::Admin
