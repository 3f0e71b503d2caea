#include "engine/core/Signal.h"

namespace Engine::Detail {

ConnectionId SignalBase::Add(Object* owner, MethodKey method, std::shared_ptr<void> callback) {
    static ConnectionId lastId = 0;
    auto slots = Without([](const Slot&) { return false; });
    slots->push_back({++lastId, owner, method, std::move(callback)});
    _slots = std::move(slots);
    return lastId;
}

void SignalBase::Disconnect(ConnectionId id) {
    _slots = Without([id](const Slot& slot) { return slot.id == id; });
}

void SignalBase::Disconnect(const Object* owner) {
    _slots = Without([owner](const Slot& slot) { return slot.owner == owner; });
}

void SignalBase::Remove(const Object* owner, MethodKey method) {
    _slots = Without([&](const Slot& slot) { return slot.owner == owner && slot.method == method; });
}

std::shared_ptr<std::vector<SignalBase::Slot>>
SignalBase::Without(const std::function<bool(const Slot&)>& unwanted) const {
    auto kept = std::make_shared<std::vector<Slot>>();
    if (_slots) {
        for (const Slot& slot : *_slots) {
            const bool orphaned = slot.owner.Identity() && !slot.owner;
            if (!orphaned && !unwanted(slot)) {
                kept->push_back(slot);
            }
        }
    }
    return kept;
}

} // namespace Engine::Detail
