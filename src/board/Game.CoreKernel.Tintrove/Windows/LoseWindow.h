#pragma once

#include "board/Game.CoreKernel.Tintrove/Windows/Checkout.h"
#include "board/Game.CoreKernel.Tintrove/Windows/ResultWindow.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::CoreKernel::TintroveCore {

class GameplayConfig;

enum class LoseWindowResult { Revive, FreeRevive, Exit };

class LoseWindowModel final : public UI::WindowModel {
public:
    LoseWindowModel(int spend, int mainReward, int failReward, int stars, int reviveCost, int reviveBonus, bool hasRare,
                    bool freeRevive)
        : WindowModel("templates/results/LoseWindow"),
          Spend(spend),
          MainReward(mainReward),
          FailReward(failReward),
          Stars(stars),
          ReviveCost(reviveCost),
          ReviveBonus(reviveBonus),
          HasRare(hasRare),
          FreeRevive(freeRevive) {}

    // In soft currency. The last is a consolation.
    const int Spend;
    const int MainReward;
    const int FailReward;
    const int Stars;
    /// In hard currency, for so many seconds.
    const int ReviveCost;
    const int ReviveBonus;
    /// Whether a safe is still to be won.
    const bool HasRare;
    const bool FreeRevive;

    /// Settled when the window begins to hide.
    LoseWindowResult Result = LoseWindowResult::Revive;
};

/// The clock has run out: shows what the run has earned so far, and sells more time.
class LoseWindow final : public UI::UIComponentOf<LoseWindowModel, ResultWindow> {
    ENGINE_TYPE(LoseWindow, ResultWindow)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    bool OverAppraiser() const override { return Model().FreeRevive; }
    Task<> ShowCompletion(CancellationToken token) override;
    void OnBackButton() override { Choose(LoseWindowResult::Exit); }
    void OnVeilClick() override {}
    void OnCloseClick() override { Choose(LoseWindowResult::Exit); }

    void OnReviveClick();
    void Choose(LoseWindowResult result);
    Task<> Count(CancellationToken token);
    Task<> ExplainRevive(CancellationToken token);

    Ref<Label> _soft;
    Ref<Label> _reviveCost;
    Ref<Localization::LocalizationModule> _reviveBonus;
    Ref<UI::StateViewContainer> _freeReviveStateViewContainer;
    Ref<Entity> _reviveText;
    Ref<Animator> _reviveButton;
    Ref<Animator> _closeButton;
    Ref<Entity> _reviveButtonCenter;
    std::string _tutorialLose01;
    std::string _tutorialLose02;

    Ref<GameplayConfig> _gameplayConfig;
    Checkout _checkout;
};

} // namespace Game::CoreKernel::TintroveCore
