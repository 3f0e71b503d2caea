#pragma once

#include "board/Game.CoreKernel.Tintrove/Windows/ResultWindow.h"
#include "economy/Core.Items.UI/ItemView.h"
#include "services/Game.Funnel/FunnelTracker.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::CoreKernel::TintroveCore {

class GameplayConfig;
class ViewManager;

/// What a run has earned. The window only shows it: the reward is stored already.
class WinWindowModel final : public UI::WindowModel {
public:
    WinWindowModel(int spend, int mainReward, int fullBous, int failBonus, int stars, Items::ItemReference rareItem,
                   bool isTutorial)
        : WindowModel("templates/results/WinWindow"),
          Spend(spend),
          MainReward(mainReward),
          FullBonus(fullBous),
          FailBonus(failBonus),
          Stars(stars),
          RareItem(std::move(rareItem)),
          IsTutorial(isTutorial) {}

    bool GotRare() const { return bool(RareItem); }

    // In soft currency.
    const int Spend;
    const int MainReward;
    const int FullBonus;
    const int FailBonus;
    /// In the map's currency.
    const int Stars;
    const Items::ItemReference RareItem;
    /// For the first level, and for the first rare item.
    const bool IsTutorial;
};

/// Counts the reward up, and asks for the map when it has closed.
class WinWindow final : public UI::UIComponentOf<WinWindowModel, ResultWindow> {
    ENGINE_TYPE(WinWindow, ResultWindow)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    /// Acts once in a showing.
    void GoMeta();

private:
    Task<> OnInitialize() override;
    bool OverAppraiser() const override { return Model().IsTutorial; }
    Task<> ShowCompletion(CancellationToken token) override;
    void OnBackButton() override { GoMeta(); }
    void OnVeilClick() override { GoMeta(); }
    void OnCloseClick() override { GoMeta(); }
    void OnUpdate() override;

    bool IsFirstTutorial() const { return Model().IsTutorial && !Model().GotRare(); }
    bool IsRareTutorial() const { return Model().IsTutorial && Model().GotRare(); }
    /// Whether a safe is opened before the bill is shown.
    bool SafeFlow() const;
    Task<> ShowFindInSafe(Items::ItemReference find);
    Task<> ShowCheck(bool withSafe, CancellationToken token);
    Task<> ExplainProfit(CancellationToken token);
    Task<> CountBonus(CancellationToken token);
    Task<> OfferClaim(CancellationToken token);
    void TrackFunnel(std::string_view step) const;
    Task<> Leave();

    Ref<Label> _stars;
    Ref<Label> _starsEarned;
    Ref<Items::ItemView> _rareItemView;
    Ref<Animator> _claimButton;
    float _delayBeforeStarsBurst = 0.15f;
    /// Seconds for which the safe has the stage.
    float _delayForSafe = 0;
    std::string _tutorialWin01;
    std::string _tutorialWin02;
    std::string _tutorialRare01;

    Ref<EventDispatcher> _dispatcher;
    Ref<GameplayConfig> _gameplayConfig;
    Ref<Funnel::FunnelTracker> _funnelTracker;
    Ref<ViewManager> _viewManager;
    bool _leaving = false;
};

} // namespace Game::CoreKernel::TintroveCore
