#include "engine/tasks/Cancellation.h"

#include "engine/core/Log.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine {

struct Detail::CancellationState {
    bool cancelled = false;
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::vector<std::pair<CancellationToken, CancellationRegistration>> links;
};

namespace {

void CancelState(std::shared_ptr<Detail::CancellationState> state) {
    if (!state || std::exchange(state->cancelled, true)) {
        return;
    }
    // One at a time, since a callback may take a later one off the token.
    while (!state->callbacks.empty()) {
        const auto entry = state->callbacks.extract(state->callbacks.begin());
        Guarded(entry.mapped());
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
        // Taken out before it dies: what the callback holds may come back to this map.
        const auto entry = state->callbacks.extract(_id);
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
        _state->callbacks.emplace(++_state->lastId, std::move(callback));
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
