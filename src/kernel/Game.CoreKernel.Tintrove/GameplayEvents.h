#pragma once

// What a running level tells the rest of the game.

#include "kernel/Game.CoreKernel.Processors/ILevelObject.h"

namespace Game::CoreKernel::TintroveCore {

class UpdateEvent final : public Event {
public:
    /// After every action that a rule answered.
    static constexpr std::string_view UPDATE = "UpdateEvent.UPDATE";
    /// The next layer is on the board.
    static constexpr std::string_view LAYER = "UpdateEvent.LAYER";
    static constexpr std::string_view LEVEL_COMPLETE = "UpdateEvent.LEVEL_COMPLETE";
    static constexpr std::string_view TIMER_START = "UpdateEvent.TIMER_START";
    static constexpr std::string_view TIMER_PAUSE = "UpdateEvent.TIMER_PAUSE";
    static constexpr std::string_view TIMER_RESUME = "UpdateEvent.TIMER_RESUME";

    explicit UpdateEvent(std::string_view type) : Event(type) {}
};

/// Follows `UpdateEvent::UPDATE`, with the object of the action.
class ProcessEvent final : public Event {
public:
    static constexpr std::string_view PROCESSED = "ProcessEvent.PROCESSED";

    explicit ProcessEvent(ILevelObject& levelObject) : Event(PROCESSED), LevelObject(levelObject) {}

    const Ref<ILevelObject> LevelObject;
};

class TimerFreezeEvent final : public Event {
public:
    static constexpr std::string_view TIMER_FREEZE = "TimerFreezeEvent.TIMER_FREEZE";
    static constexpr std::string_view TIMER_UNFREEZE = "TimerFreezeEvent.TIMER_UNFREEZE";

    explicit TimerFreezeEvent(std::string_view type) : Event(type) {}
};

/// A press has picked a block, or has not.
class InputEvent final : public Event {
public:
    static constexpr std::string_view INSIDE_LEVEL_CLICK = "InputEvent.INSIDE_LEVEL_CLICK";
    static constexpr std::string_view OUTSIDE_LEVEL_CLICK = "InputEvent.OUTSIDE_LEVEL_CLICK";

    explicit InputEvent(std::string_view type) : Event(type) {}
};

} // namespace Game::CoreKernel::TintroveCore
