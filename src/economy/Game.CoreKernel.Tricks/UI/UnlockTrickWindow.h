/*
 * Splits the unlock of a booster between a window and a queue action that shows it. The action
 * gets the booster's config through its constructor, while its window manager, dispatcher and
 * unlock manager are references declared for injection. Both classes keep their working overrides
 * private, so the flow enters them through the base classes and not by a direct call.
 */
#pragma once

#include "app/Core.ActionQueue/QueueAction.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindow.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindowModels.h"
#include "interfaces/Game.Interface.Tutorial/ITutorialTracker.h"
#include "services/Game.Funnel/FunnelTracker.h"

namespace Game::Tricks {

/// Presents a new booster, and pays its gift however it is closed.
class UnlockTrickWindow final : public UI::UIComponentOf<UnlockTrickWindowModel, TrickWindow> {
    ENGINE_TYPE(UnlockTrickWindow, TrickWindow)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;

    Ref<Tutorial::ITutorialTracker> _tutorialTracker;
    Ref<Funnel::FunnelTracker> _funnelTracker;
    Ref<Localization::LocalizationModule> _unlockHeaderText;
    Ref<Label> _amountText;
    std::string _anchor;
};

struct FeatureUnlockPriorities {
    static constexpr std::string_view UnlockHelper = "UnlockHelper";
};

/// Shows the unlock window, and then records the unlock.
class UnlockTrickQueueAction final : public QueueAction {
    ENGINE_TYPE(UnlockTrickQueueAction, QueueAction)

    explicit UnlockTrickQueueAction(TrickConfigPtr config) : _helperConfig(std::move(config)) {}

    void Inject(Injector& in) override;

private:
    Task<> Execute(CancellationToken token) override;

    Ref<UI::WindowManager> _windowManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    // Comes from the constructor and not from a service, so one action stands for one booster.
    TrickConfigPtr _helperConfig;
};

} // namespace Game::Tricks
