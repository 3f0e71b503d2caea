#pragma once

#include "app/Core.Triggers/ActionQueueTrigger.h"
#include "engine/platform/Clock.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"

namespace Core {

/// Start-up has reached the map.
class ApplicationStartedTrigger final : public ActionQueueTrigger {
    ENGINE_TYPE(ApplicationStartedTrigger, ActionQueueTrigger)

    void Subscribe(Handlers& on) override;

private:
    void OnChanged(const GameStateEvent& event);
};

/// Any later state has been entered.
class GameStateChangedTrigger final : public ActionQueueTrigger {
    ENGINE_TYPE(GameStateChangedTrigger, ActionQueueTrigger)

    void Subscribe(Handlers& on) override;

private:
    void OnChanged(const GameStateEvent& event);
};

/// A state is about to be left. The queue is cleared a moment later, so the actions run only beside a running one.
class GameStateChangeTrigger final : public ActionQueueTrigger {
    ENGINE_TYPE(GameStateChangeTrigger, ActionQueueTrigger)

    void Subscribe(Handlers& on) override;

private:
    void OnChange(const GameStateEvent& event);
};

/// The player is back after half a minute or more.
class FocusTrigger final : public ActionQueueTrigger {
    ENGINE_TYPE(FocusTrigger, ActionQueueTrigger)

    void Subscribe(Handlers& on) override;

private:
    void OnLeft();
    void OnReturned();

    std::optional<Stopwatch> _absence;
};

} // namespace Core
