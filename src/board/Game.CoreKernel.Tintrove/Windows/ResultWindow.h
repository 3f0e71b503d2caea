#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "interfaces/Game.Interface.Tutorial/IGuidance.h"
#include "interfaces/Game.Interface.Tutorial/ITutorialTracker.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Widgets/WidgetController.h"
#include "ui/Core.UI/Widgets/WidgetManager.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::CoreKernel::TintroveCore {

/// What the windows for a win and for running out of time share: the bill of the run, and the appraiser's hints.
class ResultWindow : public UI::Window, public UI::IWidgetController {
    ENGINE_TYPE(ResultWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void UpdateWidget(UI::Widget& widget) override { UI::ApplySettings(_widgetSettings, widget); }

protected:
    static constexpr std::string_view BONUS = "Bonus";
    /// Seconds that the reward takes to count up.
    static constexpr float CountDuration = 0.6f;

    struct Bill {
        int Spend;
        int Reward;
        int Bonus;
        int Stars;
        bool Rare;
    };

    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    void OnReleased() override;

    /// Also puts the hint away.
    void ShowBill(const Bill& bill);
    /// Starts the label's `BurstAnimator` after a delay.
    Task<> CountUp(Ref<Label> label, int from, int to, float delay, float duration, CancellationToken token);
    Task<> CountReward(int from, int bonus, CancellationToken token);
    Task<> PlayRewardSounds(CancellationToken token);
    /// Switches a button on, and plays its entrance.
    static void Reveal(Animator& button);

    /// Sizes the card to the screen's shape within the safe area, with a margin at its sides. Over the appraiser it
    /// keeps its place above him; alone, it stands in the middle of the room between the level's counters and the foot
    /// of the safe area.
    void PlaceCard(bool overAppraiser);
    /// Whether this showing has the appraiser speak under the card.
    virtual bool OverAppraiser() const { return false; }

    /// `step` goes to analytics, unless it is empty.
    void ShowTutorial(std::string_view step, const std::string& key, Tutorial::AppriserState mood, bool asksForTap);
    void HideTutorial() { _tutorialPanel->SetActive(false); }
    /// Taps count also while input is blocked, but not in the first moment.
    Task<> WaitForTap(CancellationToken token);
    static bool WasTapped();
    void PointAt(Entity& target, UI::UILayer layer);

    Ref<Animator> _animator;

private:
    UI::WidgetSettingsList _widgetSettings;
    Ref<Label> _cost;
    Ref<Label> _reward;
    Ref<Label> _bonusEarned;
    Ref<UI::StateViewContainer> _rareStateViewContainer;
    Ref<UI::StateViewContainer> _starsStateViewContainer;
    float _delayBeforeRewardBurst = 0;
    Audio::AudioReference _rewardUpdateSfx;
    Ref<Entity> _tutorialPanel;
    Ref<Localization::LocalizationModule> _tutorialText;
    Ref<UI::StateViewContainer> _tutorialState;
    Ref<UI::StateViewContainer> _appriserState;
    Ref<Entity> _card;
    /// What stands out past the card's edges: its ribbon and its close button.
    std::vector<Ref<Entity>> _cardParts;
    /// The appraiser's strip, which keeps his size whatever the card's.
    Ref<Entity> _appraiserStrip;
    /// In units of the canvas.
    float _edgeMargin = 32;
    std::optional<Vec2> _cardHome;

    Ref<UI::WidgetManager> _widgetManager;
    Ref<Tutorial::ITutorialTracker> _tutorialTracker;
    Ref<Tutorial::IGuidance> _guidance;
    Tutorial::IGuidance::Handle _hand;
};

} // namespace Game::CoreKernel::TintroveCore
