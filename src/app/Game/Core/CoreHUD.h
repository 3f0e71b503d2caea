#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Hud/HUD.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Game {

class CoreStateContext;

/// A level's controls: the clock and its freeze, the progress towards the play price, the layers and the boosters. It
/// rules the widgets under every window that does: the coins stay hidden, except while such a window calls them up.
class CoreHUD final : public UI::HUD, public UI::IWidgetController {
    ENGINE_TYPE(CoreHUD, UI::HUD)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;
    void UpdateWidget(UI::Widget& widget) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetUpProgress();
    void SetUpLayers();
    void SetUpDebugLine();
    void OnProgress();
    void ShowLayersCleared(int count);
    void OnLayer();
    void OnLevelComplete();

    std::int64_t SecondsLeft() const;
    void StartCountdown();
    void ShowTimerState();
    void OnTimerUpdate();
    void OnTimerEvent(const Event& event);
    void OnFreeze();
    void OnUnfreeze();
    Task<> EndFreezeEffect();

    void ShowBankHard() { ShowBank(_itemConfig->Hard); }
    void ShowBankSoft() { ShowBank(_itemConfig->Soft); }
    void ShowBank(const Items::ItemReference& item);
    void HideBank();

    Ref<CoreKernel::TintroveCore::GameplayManager> _gameplay;
    Ref<CoreKernel::TintroveCore::LevelModel> _level;
    Ref<CoreKernel::TintroveCore::GameplayConfig> _config;
    Ref<Progression::IProgressionManager> _progression;
    Ref<CoreStateContext> _context;
    Ref<Bank::IBankManager> _bank;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<Items::ItemConfig> _itemConfig;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<UI::WidgetManager> _widgetManager;

    Ref<Entity> _timerContainer;
    Ref<UI::Timer> _timer;
    Ref<Animator> _timerAnimator;
    Ref<UI::StateViewContainer> _timerState;
    Ref<Label> _timerText;
    /// A copy of the text, which pulses behind it.
    Ref<Label> _timerEffect;
    /// With fewer seconds left than this, the clock looks alarmed.
    int _timerEndTime = 30;
    /// With so many seconds left or fewer, each second ticks; the last one rings.
    int _tickTime = 10;
    Audio::AudioReference _tickSfx;
    Audio::AudioReference _timeUpSfx;
    Ref<Animator> _freezeAnimator;
    Ref<UI::ProgressBar> _freezeProgressBar;

    Ref<UI::ProgressBar> _progressBar;
    Ref<Animator> _progressAnimator;
    /// Marks where the earnings pass the play price.
    Ref<RectTransform> _progressBarThreshold;
    Ref<Label> _progressBarThresholdText;
    /// When the earnings pass the play price, and when a layer is cleared.
    Audio::AudioReference _profitSfx;
    Audio::AudioReference _layerSfx;
    bool _inProfit = false;

    Ref<Entity> _layersContainer;
    std::vector<Ref<UI::StateViewContainer>> _layers;
    Ref<Entity> _tricks;
    Ref<UI::Widget> _softWidget;
    Ref<Label> _debugText;

    bool _endTimer = false;
    bool _freeze = false;
};

} // namespace Game
