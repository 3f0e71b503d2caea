#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "engine/injection/Installer.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"

namespace Core {

class RemoteConfigRepository final : public Object, public IRemoteConfigRepository {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

private:
    void Read(std::string_view key, const std::function<void(std::string_view)>& parse) const override;
    void OnApplicationStarted() { _dispatcher->Dispatch(RemoteConfigEvent(RemoteConfigEvent::UPDATE)); }

    Ref<IRemoteConfigProvider> _provider;
    Ref<EventDispatcher> _dispatcher;
    /// By key, the text of each value that has been logged as unusable.
    mutable std::map<std::string, std::string, std::less<>> _unusable;
};

/// Lets a designer copy any settings that can be overridden, as the start of a remote value.
class RemoteConfigCheats final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override { in.All(_settings); }

    static void SerializeSettings(const IRemoteConfigSettings& settings);
    std::vector<CheatList> Cheats() override;

private:
    std::vector<Ref<IRemoteConfigSettings>> _settings;
};

class RemoteConfigInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core
