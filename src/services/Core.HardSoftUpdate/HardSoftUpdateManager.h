#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Cheats/CheatList.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "app/Core.Setup/ISetupManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Core.HardSoftUpdate/HardSoftUpdateSettings.h"
#include "services/Core.HardSoftUpdate/HardSoftUpdateWindow.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::HardSoftUpdate {

struct HardSoftUpdateActionPriorities {
    static constexpr std::string_view HardSoftUpdateAction = "HardSoftUpdateAction";
};

/// Once in a run, asks the player to update a version that is too old, or rewards one who has done so.
class HardSoftUpdateManager final : public Object, public ICheatProvider {
public:
    /// In the `StorageProfile`: the version that was asked to update, until the reward for that has been stored.
    static constexpr std::string_view LAST_VERSION = "hard_soft_update_last_version";

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    UpdateStatus GetStatus() const {
        return _settings->Config()->Versions().StatusOf(_profileManager->CurrentVersion());
    }
    bool HasRewards() const;
    void ApplyRewards();

    std::vector<CheatList> Cheats() override;

private:
    void OnRemoteConfigUpdate();
    void Produce();
    std::shared_ptr<HardSoftUpdateModel> MakeModel(bool hard) const;

    Ref<IProfileManager> _profileManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<IActionQueue> _actionQueue;
    Ref<IRemoteConfigRepository> _remoteConfig;
    Ref<RequirementChecker> _checker;
    Ref<HardSoftUpdateSettings> _settings;
    Ref<ISetupManager> _setup;

    /// The remote versions have been read, so that the run's one check is not spent on the defaults. The check itself
    /// is made only at a change of state, when the queue holds what the new state brings.
    bool _configured = false;
    bool _notified = false;
};

class HardSoftUpdateInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::HardSoftUpdate
