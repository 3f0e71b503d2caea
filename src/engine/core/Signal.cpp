/*
 * Maintains a signal's connections in a list sorted by id, together with an index of ids by owner.
 * Connecting and disconnecting first ask `Writable` for a list that no emission is reading.
 * Disconnecting empties a slot, and `CloseUp` later removes the empty ones, along with those whose
 * owner is gone.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace Engine::Detail {

ConnectionId SignalBase::Add(Object* owner, MethodKey method, std::shared_ptr<void> callback) {
    static ConnectionId lastId = 0;
    Slots& slots = Writable();
    // Before the list grows, as often as it doubles: the gaps and the dead cost no more than the connections made.
    if (slots.List.size() == slots.List.capacity()) {
        CloseUp(slots);
    }
    // One counter serves every signal and grows with each connection, so appending keeps the list
    // sorted, as the binary searches require.
    const ConnectionId id = ++lastId;
    const Ref<Object> ownerRef(owner);
    if (ownerRef.Identity()) {
        slots.ByOwner[ownerRef.Identity()].push_back(id);
    }
    slots.List.push_back({id, ownerRef, method, std::move(callback)});
    ++slots.Live;
    return id;
}

void SignalBase::Disconnect(ConnectionId id) {
    if (!_slots) {
        return;
    }
    Slots& slots = Writable();
    const auto slot = std::ranges::lower_bound(slots.List, id, {}, &Slot::id);
    if (slot != slots.List.end() && slot->id == id && slot->callback) {
        Drop(slots, *slot);
    }
}

void SignalBase::Disconnect(const Object* owner) {
    if (!_slots || !_slots->ByOwner.contains(Ref<Object>(const_cast<Object*>(owner)).Identity())) {
        return;
    }
    Slots& slots = Writable();
    const auto ids = slots.ByOwner.extract(Ref<Object>(const_cast<Object*>(owner)).Identity());
    for (const ConnectionId id : ids.mapped()) {
        // Searched anew for each id, since a `Drop` may close up the list and move the slots.
        const auto slot = std::ranges::lower_bound(slots.List, id, {}, &Slot::id);
        if (slot != slots.List.end() && slot->id == id && slot->callback) {
            // With no owner left, `Drop` skips `ByOwner`, whose entry was extracted above.
            slot->owner = nullptr;
            Drop(slots, *slot);
        }
    }
}

void SignalBase::Remove(const Object* owner, MethodKey method) {
    const void* identity = Ref<Object>(const_cast<Object*>(owner)).Identity();
    if (!_slots || !_slots->ByOwner.contains(identity)) {
        return;
    }
    Slots& slots = Writable();
    // Copied, since each drop takes its id out of the owner's.
    const std::vector<ConnectionId> ids = slots.ByOwner.at(identity);
    for (const ConnectionId id : ids) {
        const auto slot = std::ranges::lower_bound(slots.List, id, {}, &Slot::id);
        if (slot != slots.List.end() && slot->id == id && slot->callback && slot->method == method) {
            Drop(slots, *slot);
        }
    }
}

SignalBase::Slots& SignalBase::Writable() {
    if (!_slots) {
        _slots = std::make_shared<Slots>();
    } else if (_slots.use_count() > 1) {
        // Another holder, such as a running emission, keeps the old list unchanged while this
        // signal moves on to a copy.
        auto copy = std::make_shared<Slots>(*_slots);
        CloseUp(*copy);
        _slots = std::move(copy);
    }
    return *_slots;
}

void SignalBase::Drop(Slots& slots, Slot& slot) {
    if (const void* identity = slot.owner.Identity()) {
        const auto owned = slots.ByOwner.find(identity);
        if (owned != slots.ByOwner.end()) {
            std::erase(owned->second, slot.id);
            if (owned->second.empty()) {
                slots.ByOwner.erase(owned);
            }
        }
    }
    slot.callback.reset();
    slot.owner = nullptr;
    --slots.Live;
    // With 20 slots, 6 live ones give 20 > 20 and the gaps stay; at 5 it is 20 > 18 and they go.
    if (slots.List.size() > 2 * slots.Live + 8) {
        CloseUp(slots);
    }
}

void SignalBase::CloseUp(Slots& slots) {
    std::erase_if(slots.List, [&](Slot& slot) {
        // A connection made without an owner has no identity and stays. An identity without a
        // target means that the owner was destroyed.
        const bool orphaned = slot.callback && slot.owner.Identity() && !slot.owner;
        if (orphaned) {
            slots.ByOwner.erase(slot.owner.Identity());
            // Orphaned slots have not been through `Drop`, so they still count as live.
            --slots.Live;
        }
        return orphaned || !slot.callback;
    });
}

} // namespace Engine::Detail
