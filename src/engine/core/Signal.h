#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Names one connection of a signal; 0 names none.
using ConnectionId = std::uint64_t;

namespace Detail {

class SignalBase {
public:
    void Disconnect(ConnectionId id);
    /// Every connection of `owner`.
    void Disconnect(const Object* owner);

    template <class Method>
    void Disconnect(const Object* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Clear() { _slots.reset(); }
    bool IsEmpty() const { return !_slots || _slots->Live == 0; }

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    /// A disconnected slot keeps its place, with no callback, until the list is next closed up.
    struct Slot {
        ConnectionId id;
        Ref<Object> owner;
        MethodKey method;
        std::shared_ptr<void> callback;
    };

    /// In the order of their ids, which is the order of connection.
    struct Slots {
        std::vector<Slot> List;
        std::size_t Live = 0;
        /// The ids of each owner's connections.
        std::unordered_map<const void*, std::vector<ConnectionId>> ByOwner;
    };

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) {
            std::memcpy(key.data(), &method, sizeof(method));
        }
        return key;
    }

    ConnectionId Add(Object* owner, MethodKey method, std::shared_ptr<void> callback);

    /// An emission holds on to the list it began with. The list is changed in place while none does, and copied
    /// first while one does, so that the emission goes on over the list as it was.
    std::shared_ptr<Slots> _slots;

private:
    void Remove(const Object* owner, MethodKey method);
    Slots& Writable();
    void Drop(Slots& slots, Slot& slot);
    /// Leaves out the gaps and the slots whose owners are gone.
    static void CloseUp(Slots& slots);
};

} // namespace Detail

/// Callbacks that are called in the order they were connected. A callback may connect, disconnect, emit or destroy
/// the signal; changes count from the next emission.
template <class... Args>
class Signal : public Detail::SignalBase {
public:
    using Callback = std::function<void(Args...)>;

    ConnectionId Connect(Callback callback) {
        return Add(nullptr, {}, std::make_shared<Callback>(std::move(callback)));
    }

    /// The connection ends with `owner`. See `Weakly` for what `method` can be.
    template <class T, class Method>
    ConnectionId Connect(T* owner, Method method) {
        const MethodKey key = KeyOf(method);
        return Add(AsObject(owner), key, std::make_shared<Callback>(Weakly(owner, std::move(method))));
    }

    /// An exception ends the emission and reaches the caller.
    void Emit(Args... args) const {
        if (const auto slots = _slots) {
            for (const Slot& slot : slots->List) {
                if (slot.callback) {
                    (*static_cast<Callback*>(slot.callback.get()))(args...);
                }
            }
        }
    }

    /// An exception is logged, and the remaining callbacks still run.
    void EmitGuarded(Args... args) const {
        if (const auto slots = _slots) {
            for (const Slot& slot : slots->List) {
                if (slot.callback) {
                    Guarded([&] { (*static_cast<Callback*>(slot.callback.get()))(args...); });
                }
            }
        }
    }
};

} // namespace Engine
