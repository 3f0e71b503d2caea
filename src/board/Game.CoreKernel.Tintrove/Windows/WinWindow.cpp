/*
 * Plays the win in order: the bill, in the first level a remark that waits for a tap, then the
 * bonus count, and last the claim button or the remark on a rare find. ShowCompletion() awaits
 * these steps one after another, while ShowCheck() runs beside them and removes the safe when
 * there is one. The player can leave early through GoMeta(), which hides the window and only then
 * asks for the map.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "board/Game.CoreKernel.Tintrove/Windows/GameplayActionRequestEvent.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using Tutorial::AppriserState;

constexpr std::string_view SHOW_CHECK = "Show_Check";
constexpr std::string_view RARE = "Rare";
constexpr std::string_view BONUS_SHOW = "(WinWindow) Bonus Show";
/// The card keeps no room for the button that a remark holds back: the first level's until its tap, and the first
/// find's for good, since a tap there leads straight to the map.
constexpr std::string_view CLAIM_HELD = "ClaimHeld";

} // namespace

void WinWindow::Describe(Fields& field) {
    field("_stars", _stars);
    field("_starsEarned", _starsEarned);
    field("_rareItemView", _rareItemView);
    field("_claimButton", _claimButton);
    field("_delayBeforeStarsBurst", _delayBeforeStarsBurst);
    field("_delayForSafe", _delayForSafe);
    field("_tutorialWin01", _tutorialWin01);
    field("_tutorialWin02", _tutorialWin02);
    field("_tutorialRare01", _tutorialRare01);
    Super::Describe(field);
}

void WinWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_gameplayConfig);
    in(_viewManager);
    in.Optional(_funnelTracker);
}

void WinWindow::Expose(Actions& action) {
    action("GoMeta", &WinWindow::GoMeta);
    Super::Expose(action);
}

void WinWindow::GoMeta() {
    // Back, veil, close, the exposed action and the tap check in OnUpdate() can all get here in
    // one showing. Only the first gets past, so the map is asked for once; OnInitialize() resets
    // the flag.
    if (std::exchange(_leaving, true)) {
        return;
    }
    if (IsFirstTutorial()) {
        TrackFunnel("CoreTutorialWin_tap02");
    }
    Leave().Forget();
}

Task<> WinWindow::OnInitialize() {
    const WinWindowModel& model = Model();
    _leaving = false;
    _claimButton->Owner().SetActive(false);
    // Before the card is first drawn, also when a window that was left early is shown again.
    _animator->SetBool(CLAIM_HELD, model.IsTutorial);
    ShowBill({model.Spend, model.MainReward, model.FullBonus, model.Stars, model.GotRare()});
    // Begins at the base reward, from which CountBonus() counts up to the full number; a run
    // without stars shows 0.
    _stars->SetText(std::to_string(model.Stars != 0 ? _gameplayConfig->BaseStarReward() : 0));
    _starsEarned->SetText(fmt::format("+{}", _gameplayConfig->BonusStarReward()));
    if (!model.GotRare()) {
        return {};
    }
    ShowFindInSafe(model.RareItem).Forget();
    return _rareItemView->Initialize(model.RareItem);
}

Task<> WinWindow::ShowFindInSafe(Items::ItemReference find) {
    // The safe holds coins, and the find when there is one.
    const Ref<Entity> safe = _viewManager->AnimatedSafe();
    Entity* place = safe ? safe->Find("Open/Find") : nullptr;
    if (auto* view = place ? place->GetComponent<Items::ItemView>() : nullptr) {
        co_await view->Initialize(find);
        // Switched on only after its icon has loaded. Without a safe, a place in it or a view
        // there, the find is left out.
        place->SetActive(true);
    }
}

Task<> WinWindow::ShowCompletion(CancellationToken token) {
    const bool hasBonus = Model().FullBonus > 0;
    // With a safe the sounds wait for ShowCheck(), which starts them once the safe has gone.
    if (!SafeFlow()) {
        PlayRewardSounds(token).Forget();
    }
    // In the first level the bonus stays off here, because ExplainProfit() plays it after the tap.
    _animator->SetBool(BONUS, hasBonus && !IsFirstTutorial());
    _animator->SetBool(RARE, Model().GotRare());
    ShowCheck(SafeFlow(), token).Forget();
    co_await Super::ShowCompletion(token);

    token.ThrowIfCancelled();
    if (IsFirstTutorial()) {
        co_await ExplainProfit(token);
    }
    if (hasBonus) {
        co_await CountBonus(token);
    }
    co_await OfferClaim(token);
}

void WinWindow::OnUpdate() {
    // Asked on every update, so a tap can leave before OfferClaim() has put up its remark.
    // HasModel() comes first because IsRareTutorial() reads the model.
    if (HasModel() && IsRareTutorial() && WasTapped()) {
        GoMeta();
    }
}

bool WinWindow::SafeFlow() const {
    return Model().GotRare() || _viewManager->SafeLevelEndFlow();
}

Task<> WinWindow::ShowCheck(bool withSafe, CancellationToken token) {
    if (withSafe) {
        // Also when the window is left early: the safe is on a canvas of its own.
        const Finally removeSafe([this] {
            if (_viewManager) {
                _viewManager->DestroyAnimatedSafe();
            }
        });
        // The guard's scope ends right after this delay, so the safe is gone before the check mark
        // is triggered.
        co_await Delay(_delayForSafe, token);
    }
    co_await NextFrame(token);
    _animator->SetTrigger(SHOW_CHECK);
    if (withSafe) {
        PlayRewardSounds(token).Forget();
    }
}

Task<> WinWindow::ExplainProfit(CancellationToken token) {
    ShowTutorial("1-2", _tutorialWin01, AppriserState::Profit, true);
    co_await WaitForTap(token);
    TrackFunnel("CoreTutorialWin_tap01");
    HideTutorial();
    _animator->SetBool(CLAIM_HELD, false);
    if (Model().FullBonus > 0) {
        _animator->Play(BONUS_SHOW);
    }
}

Task<> WinWindow::CountBonus(CancellationToken token) {
    if (SafeFlow()) {
        // This wait is 0.7 seconds shorter than the one in ShowCheck(), which has been running
        // since ShowCompletion() began: with _delayForSafe at 2 it lasts 1.3 seconds.
        co_await Delay(_delayForSafe - 0.7f, token);
    }
    _animator->Play(BONUS_SHOW);
    co_await CountReward(Model().MainReward, Model().FullBonus, token);
    co_await CountUp(_stars, _gameplayConfig->BaseStarReward(), Model().Stars, _delayBeforeStarsBurst, 0.2f, token);
    co_await Delay(CountDuration, token);
}

Task<> WinWindow::OfferClaim(CancellationToken token) {
    // The claim button stays off here, and OnUpdate() turns the tap into GoMeta().
    if (IsRareTutorial()) {
        ShowTutorial("t3", _tutorialRare01, AppriserState::Surprise, true);
        co_return;
    }
    Reveal(*_claimButton);
    if (IsFirstTutorial()) {
        // The empty step keeps this remark out of analytics.
        ShowTutorial({}, _tutorialWin02, AppriserState::Success, false);
        co_await Delay(0.33f, token);
        PointAt(_claimButton->Owner(), UI::UILayer::Overlay);
        co_await Delay(0.3f, token);
    }
}

void WinWindow::TrackFunnel(std::string_view step) const {
    if (_funnelTracker) {
        _funnelTracker->Track(step);
    }
}

Task<> WinWindow::Leave() {
    // The window may be released while it hides, so the coroutine keeps its own reference to the
    // dispatcher and touches no member afterwards.
    const Ref<EventDispatcher> dispatcher = _dispatcher;
    co_await Hide();
    dispatcher->Dispatch(GameplayActionRequestEvent(GameplayActionRequestEvent::GO_META, "level"));
}

} // namespace Game::CoreKernel::TintroveCore
