/*
 * Waits for configured triggers and, when the requirements pass, queues a window that asks for a
 * rating. Triggers are bound once the profile is loaded, because a player who has rated gets none,
 * and bound anew when the remote configuration changes. From a trigger the path is TryShowWindow,
 * ShowWindow, then the queued action, which shows the window.
 */
#include "services/Game.RateUs/RateUsManager.h"

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.ActionQueue/QueueAction.h"
#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "services/Game.RateUs/RateUsRequirements.h"
#include "services/Game.RateUs/RateUsWindow.h"
#include "services/Game.RateUs/TechSupportWindow.h"

namespace Game::RateUs {

namespace {

/// Opens the window in the queue's turn for windows, once what was just won has landed on its counter, which the
/// window's veil would dim.
class RateUsWindowAction final : public QueueAction {
    ENGINE_TYPE(RateUsWindowAction, QueueAction)

    explicit RateUsWindowAction(std::string source) : _source(std::move(source)) {}

    void Inject(Injector& in) override {
        in(_windowManager);
        in(_settings);
        in.Optional(_flights);
    }

    // Ends when the window has hidden, not when it has opened, so the action keeps its place in
    // the queue until then. The flights are optional; without them the window is shown at once.
    Task<> Execute(CancellationToken token) override {
        if (_flights) {
            co_await _flights->Landed(token);
        }
        const auto model = _windowManager->Show<RateUsWindowModel>(_settings->RateUsWindow, _source);
        co_await WithCancellation(model->HideCompletion(), token);
    }

private:
    Ref<UI::WindowManager> _windowManager;
    Ref<RateUsSettings> _settings;
    Ref<Core::Items::ItemsTransactionFly> _flights;
    std::string _source;
};

} // namespace

void RateUsManager::Inject(Injector& in) {
    in(_windowManager);
    in(_actionQueue);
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

// Each handler holds its own copy of the trigger's data and so does not depend on the list in the
// configuration, which an update may replace.
void RateUsManager::Bind() {
    if (IsRated()) {
        return;
    }
    for (const TriggerData& data : _settings->Config()->Triggers) {
        _triggerManager->Bind(data.Trigger, _settings, Weakly(this, [this, data] { TryShowWindow(data); }));
    }
}

// Uses the same trigger and _settings pair as Bind. It walks the current configuration, so it has
// to run while that is still the one that was bound.
void RateUsManager::Unbind() {
    for (const TriggerData& data : _settings->Config()->Triggers) {
        _triggerManager->Unbind(data.Trigger, _settings);
    }
}

void RateUsManager::OnRemoteConfigUpdate() {
    if (_settings->AlterFrom(_remoteConfig)) {
        // The order matters: after Apply the old triggers could no longer be looked up, and their
        // bindings would stay.
        Unbind();
        _settings->Apply();
        Bind();
    }
}

// The rating is tested again because the bindings outlive it: a player may rate after Bind has
// run. The shared requirements and the trigger's own must both pass.
void RateUsManager::TryShowWindow(const TriggerData& data) {
    if (!_locked && !IsRated() && _checker->Check(_settings->Config()->Requirements) &&
        _checker->Check(data.Requirements)) {
        ShowWindow(data.Trigger).Forget();
    }
}

// _locked covers the wait in the queue as well as the window itself, so a trigger that fires
// meanwhile is dropped, not queued. The trigger's id becomes the source reported to analytics.
Task<> RateUsManager::ShowWindow(std::string source) {
    _locked = true;
    const Finally unlock([&] { _locked = false; });
    auto action = std::make_shared<RateUsWindowAction>(std::move(source));
    _actionQueue->Execute(UI::WindowActionPriorities::WindowRuntimeDisplay, action);
    co_await action->Completion();
}

std::vector<CheatList> RateUsManager::Cheats() {
    const auto show = [this] {
        // Goes past the queue, the lock and the requirements. The window still records the show in
        // the profile, so it counts towards later requirements.
        _windowManager->ShowInstant(std::make_shared<RateUsWindowModel>(_settings->RateUsWindow, "admin"));
    };
    return {{"Debug", {Cheats::Row("", {Cheats::Hiding("Show Rate Us", show)})}}};
}

void RateUsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<RateUsSettings, RateUsWindow, TechSupportWindow>();
    types.AddPolymorphs<RateUsConfig, RateUsProfile, RequirementRateUsCNT, RequirementRateUsTimeout>();
}

// The manager is eager since it has to be subscribed before the profile's loaded event arrives.
void RateUsInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<RateUsSettings>("settings/services/RateUsSettings"));
    container.Bind<RateUsRequirements>();
    container.Bind<RateUsTracker>();
    container.Bind<RateUsManager>().Eager();
}

} // namespace Game::RateUs
