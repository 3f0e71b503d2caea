#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Triggers/Trigger.h"

namespace Core {

struct TriggerActionPriorities {
    static constexpr std::string_view Trigger = "Trigger";
};

/// A trigger whose actions take their turn among the pop-ups.
class ActionQueueTrigger : public Trigger {
    ENGINE_TYPE(ActionQueueTrigger, Trigger)

    void Inject(Injector& in) override { in(_queue); }

protected:
    void Execute(const std::function<void()>& action) override;

private:
    Ref<IActionQueue> _queue;
};

} // namespace Core
