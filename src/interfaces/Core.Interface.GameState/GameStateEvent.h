#pragma once

#include "interfaces/Core.Interface.GameState/GameStates.h"

namespace Core {

class GameStateEvent final : public Event {
public:
    /// The screen is covered, and the old state is about to exit.
    static constexpr std::string_view CHANGE = "GameStateEvent.CHANGE";
    /// The new state has entered, and the screen is still covered.
    static constexpr std::string_view CHANGED = "GameStateEvent.CHANGED";

    GameStateEvent(std::string_view type, const TypeInfo* prevState, const TypeInfo* currState)
        : Event(type), PrevState(prevState), CurrState(currState) {}

    /// Null in the first change.
    const TypeInfo* PrevState;
    const TypeInfo* CurrState;
};

class TransitionEvent final : public Event {
public:
    static constexpr std::string_view SHOW_INITIATION = "TransitionEvent.SHOW_INITIATION";
    static constexpr std::string_view SHOW_COMPLETION = "TransitionEvent.SHOW_COMPLETION";
    static constexpr std::string_view HIDE_INITIATION = "TransitionEvent.HIDE_INITIATION";
    static constexpr std::string_view HIDE_COMPLETION = "TransitionEvent.HIDE_COMPLETION";

    TransitionEvent(std::string_view type, const TypeInfo* prevState, const TypeInfo* currState)
        : Event(type), PrevState(prevState), CurrState(currState) {}

    /// Null in the first change.
    const TypeInfo* PrevState;
    const TypeInfo* CurrState;
};

} // namespace Core
