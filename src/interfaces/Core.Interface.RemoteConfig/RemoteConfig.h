#pragma once

#include "foundation/Core.Common/HashObject.h"

namespace Core {

/// Base of a record that a remote copy can replace; `T` is its own class. Overrides last for the run, and are never
/// stored.
template <class T>
class RemoteConfig : public HashObject {
public:
    /// The override, or else the record itself.
    std::shared_ptr<T> Get() { return _remote ? _remote : Share(static_cast<T*>(this)); }

    /// Offers a copy, or null to remove the override. One with the hash of the present override is ignored.
    void Set(std::shared_ptr<T> update) {
        const bool unchanged = _remote && update ? _remote->Hash() == update->Hash() : _remote == update;
        if (!unchanged) {
            _update = std::move(update);
        }
    }
    bool Pending() const { return _update != _remote; }
    void Apply() { _remote = _update; }

private:
    std::shared_ptr<T> _remote;
    std::shared_ptr<T> _update;
};

} // namespace Core
