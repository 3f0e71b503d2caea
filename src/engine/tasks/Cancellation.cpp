#include "engine/tasks/Cancellation.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

struct Detail::CancellationState {
    bool cancelled = false;
    std::uint64_t lastId = 0;
    /// In the order of their ids, which is that of registering. A vector keeps its room, so that a token on which a
    /// timer registers again and again allocates nothing.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::vector<std::pair<CancellationToken, CancellationRegistration>> links;

    /// Taken out before it runs or dies: what the callback holds may come back to this list.
    std::function<void()> Take(std::vector<std::pair<std::uint64_t, std::function<void()>>>::iterator entry) {
        std::function<void()> callback = std::move(entry->second);
        callbacks.erase(entry);
        return callback;
    }
};

namespace {

void CancelState(std::shared_ptr<Detail::CancellationState> state) {
    if (!state || std::exchange(state->cancelled, true)) {
        return;
    }
    // One at a time, since a callback may take a later one off the token.
    while (!state->callbacks.empty()) {
        const std::function<void()> callback = state->Take(state->callbacks.begin());
        Guarded(callback);
    }
}

} // namespace

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration other) noexcept {
    std::swap(_state, other._state);
    std::swap(_id, other._id);
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    if (const auto state = _state.lock()) {
        const auto entry =
            std::ranges::lower_bound(state->callbacks, _id, {}, &decltype(state->callbacks)::value_type::first);
        if (entry != state->callbacks.end() && entry->first == _id) {
            const std::function<void()> callback = state->Take(entry);
        }
    }
}

bool CancellationToken::IsCancelled() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw Cancelled();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancelled()) {
        Guarded(callback);
    } else if (_state) {
        _state->callbacks.emplace_back(++_state->lastId, std::move(callback));
        return {_state, _state->lastId};
    }
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    const auto& state = source._token._state;
    for (const CancellationToken& token : tokens) {
        state->links.emplace_back(token, token.Register([weak = std::weak_ptr(state)] { CancelState(weak.lock()); }));
    }
    return source;
}

void CancellationSource::Cancel() const {
    CancelState(_token._state);
}

CancellationToken CancellationSource::Restart() {
    const CancellationSource previous = std::exchange(*this, CancellationSource());
    CancellationToken token = _token;
    previous.Cancel();
    return token;
}

} // namespace Engine
