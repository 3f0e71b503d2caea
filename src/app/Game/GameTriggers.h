#pragma once

#include "app/Core.Triggers/Trigger.h"
#include "economy/Core.Items/Transaction.h"

namespace Game {

// Their actions run at once, not through the action queue.

class ItemChangedTrigger final : public Trigger {
    ENGINE_TYPE(ItemChangedTrigger, Trigger)

    void Subscribe(Handlers& on) override { on(Items::ItemEvent::CHANGED, &Trigger::Fire); }
};

class OfferFulfillTrigger final : public Trigger {
    ENGINE_TYPE(OfferFulfillTrigger, Trigger)

    void Subscribe(Handlers& on) override { on("OfferEvent.FULFILL", &Trigger::Fire); }
};

} // namespace Game
