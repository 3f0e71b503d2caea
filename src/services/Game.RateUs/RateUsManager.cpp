#include "services/Game.RateUs/RateUsManager.h"

#include "app/Core.Cheats/CheatItems.h"
#include "services/Game.RateUs/RateUsRequirements.h"
#include "services/Game.RateUs/RateUsWindow.h"
#include "services/Game.RateUs/TechSupportWindow.h"

namespace Game::RateUs {

void RateUsManager::Inject(Injector& in) {
    in(_windowManager);
    in(_triggerManager);
    in(_settings);
    in(_profileManager);
    in(_checker);
    in.Optional(_remoteConfig);
}

void RateUsManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &RateUsManager::Bind);
    on(RemoteConfigEvent::UPDATE, &RateUsManager::OnRemoteConfigUpdate);
}

bool RateUsManager::IsRated() const {
    return _profileManager->Get<RateUsProfile>()->IsRated();
}

void RateUsManager::Bind() {
    if (IsRated()) {
        return;
    }
    for (const TriggerData& data : _settings->Config()->Triggers) {
        _triggerManager->Bind(data.Trigger, _settings, Weakly(this, [this, data] { TryShowWindow(data); }));
    }
}

void RateUsManager::Unbind() {
    for (const TriggerData& data : _settings->Config()->Triggers) {
        _triggerManager->Unbind(data.Trigger, _settings);
    }
}

void RateUsManager::OnRemoteConfigUpdate() {
    if (_settings->AlterFrom(_remoteConfig)) {
        Unbind();
        _settings->Apply();
        Bind();
    }
}

void RateUsManager::TryShowWindow(const TriggerData& data) {
    if (!_locked && !IsRated() && _checker->Check(_settings->Config()->Requirements) &&
        _checker->Check(data.Requirements)) {
        ShowWindow(data.Trigger).Forget();
    }
}

Task<> RateUsManager::ShowWindow(std::string source) {
    _locked = true;
    const Finally unlock([&] { _locked = false; });
    co_await _windowManager->Show<RateUsWindowModel>(_settings->RateUsWindow, std::move(source))->HideCompletion();
}

std::vector<CheatList> RateUsManager::Cheats() {
    const auto show = [this] {
        _windowManager->ShowInstant(std::make_shared<RateUsWindowModel>(_settings->RateUsWindow, "admin"));
    };
    return {{"Debug", {Cheats::Row("", {Cheats::Hiding("Show Rate Us", show)})}}};
}

void RateUsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<RateUsSettings, RateUsWindow, TechSupportWindow>();
    types.AddPolymorphs<RateUsConfig, RateUsProfile, RequirementRateUsCNT, RequirementRateUsTimeout>();
}

void RateUsInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<RateUsSettings>("settings/services/RateUsSettings"));
    container.Bind<RateUsRequirements>();
    container.Bind<RateUsTracker>();
    container.Bind<RateUsManager>().Eager();
}

} // namespace Game::RateUs
