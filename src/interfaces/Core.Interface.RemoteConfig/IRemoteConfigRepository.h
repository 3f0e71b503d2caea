#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Json/Json.h"

namespace Core {

class RemoteConfigEvent final : public Event {
public:
    /// Once in a run, when the game has started: the moment to read remote values.
    static constexpr std::string_view UPDATE = "RemoteConfigEvent.UPDATE";

    explicit RemoteConfigEvent(std::string_view type) : Event(type) {}
};

class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;

    /// The JSON text that the backend holds for the key.
    virtual std::optional<std::string> TryGetParameter(std::string_view key) const = 0;
};

/// Remote values as typed records. One that does not parse, or is far larger than any settings, is logged, and counts
/// as missing.
class IRemoteConfigRepository {
public:
    virtual ~IRemoteConfigRepository() = default;

    template <class T>
    Json::Result<T> TryGet(std::string_view key) const {
        Json::Result<T> value;
        Read(key, [&](std::string_view json) { value = Json::Deserialize<T>(json); });
        return value;
    }

    /// For plain values.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return TryGet<T>(key).value_or(std::move(fallback));
    }

protected:
    virtual void Read(std::string_view key, const std::function<void(std::string_view)>& parse) const = 0;
};

} // namespace Core
