#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.RemoteConfig/IRemoteConfigRepository.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfig.h"

namespace Core {

class IRemoteConfigSettings {
public:
    virtual ~IRemoteConfigSettings() = default;

    virtual std::string Key() const = 0;
    virtual std::shared_ptr<HashObject> UntypedConfig() const = 0;
};

/// A settings file whose "_config" is the default of a `RemoteConfig`. Its owner calls `Refresh` on
/// `RemoteConfigEvent::UPDATE`.
template <class T>
class RemoteConfigSettings : public Asset, public IRemoteConfigSettings {
public:
    void Describe(Fields& field) override { field("_config", _config); }

    std::string Key() const override { return std::string(T::TypeName); }
    /// The record in force.
    std::shared_ptr<T> Config() const { return Require(_config).Get(); }
    std::shared_ptr<HashObject> UntypedConfig() const final { return Config(); }

    /// True when there is a change to apply.
    bool Alter(std::shared_ptr<T> config) {
        Require(_config).Set(std::move(config));
        return _config->Pending();
    }
    void Apply() { Require(_config).Apply(); }

    /// Offers what the repository, if there is one, holds under `Key`. True when there is a change to apply.
    bool AlterFrom(const Ref<IRemoteConfigRepository>& repository) {
        return Alter(repository ? repository->TryGet<T>(Key()) : nullptr);
    }
    /// The same, and applies the change.
    bool Refresh(const Ref<IRemoteConfigRepository>& repository) {
        const bool changed = AlterFrom(repository);
        Apply();
        return changed;
    }

private:
    std::shared_ptr<T> _config;
};

} // namespace Core
