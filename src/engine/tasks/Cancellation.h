#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Engine {

namespace Detail {

struct CancellationState;

} // namespace Detail

/// Keeps a callback on a token for as long as it lives.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration other) noexcept;
    ~CancellationRegistration();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

/// The side of a cancellation that an operation sees. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;
    void ThrowIfCancelled() const;
    bool CanBeCancelled() const { return _state != nullptr; }

    /// `callback` runs inside `Cancel`, or at once if that has been called.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// The side that cancels. Copies are the same source, and dropping one cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Runs the callbacks in the order they were registered; one that throws is logged.
    void Cancel() const;
    /// Cancels, and becomes a new source, whose token it returns: for "stop the last run and start another".
    CancellationToken Restart();

    bool operator==(const CancellationSource& other) const { return _token._state == other._token._state; }

private:
    CancellationToken _token;
};

} // namespace Engine
