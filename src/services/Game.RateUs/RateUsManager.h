/*
 * Links triggers, requirements and the action queue to the rating window, with the profile
 * deciding whether to ask at all. Bindings are made and removed in pairs, on configuration updates
 * and on disposal.
 */
#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Cheats/CheatList.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Game.RateUs/RateUsSettings.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::RateUs {

/// Asks for a rating at the triggers that the configuration names, until the player has given one.
class RateUsManager final : public Object, public ICheatProvider, public IDisposable {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Dispose() override { Unbind(); }

    bool IsRated() const;
    // Does nothing if a prompt is pending, the player has rated or a requirement fails; calling it
    // is no promise of a window.
    void TryShowWindow(const TriggerData& data);

    std::vector<CheatList> Cheats() override;

private:
    void Bind();
    void Unbind();
    void OnRemoteConfigUpdate();
    Task<> ShowWindow(std::string source);

    Ref<UI::WindowManager> _windowManager;
    Ref<IActionQueue> _actionQueue;
    Ref<TriggerManager> _triggerManager;
    Ref<RateUsSettings> _settings;
    Ref<IProfileManager> _profileManager;
    Ref<RequirementChecker> _checker;
    // Injected as optional, unlike the other references.
    Ref<IRemoteConfigRepository> _remoteConfig;
    // True from the moment a window is queued until its action completes.
    bool _locked = false;
};

class RateUsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::RateUs
