#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Progression {

class ProgressionEvent final : public Event {
public:
    static constexpr std::string_view START = "ProgressionEvent.START";
    /// After every win, loss and reset of the streaks, with the new values.
    static constexpr std::string_view PUBLISH = "ProgressionEvent.PUBLISH";

    ProgressionEvent(std::string_view type, int globalLevelId, int winStreak, int loseStreak)
        : Event(type), GlobalLevelId(globalLevelId), WinStreak(winStreak), LoseStreak(loseStreak) {}

    const int GlobalLevelId;
    const int WinStreak;
    const int LoseStreak;
};

class LevelResultEvent final : public Event {
public:
    /// A level's reward has been stored.
    static constexpr std::string_view WIN = "LevelResultEvent.WIN";

    explicit LevelResultEvent(std::string_view type) : Event(type) {}
};

} // namespace Game::Progression
