#include "tutorial/Game.Tutorial.Scripts/Auction/AuctionScript.h"

#include "meta/Game.Auction/AuctionEvents.h"
#include "meta/Game.Auction/UI/AppraiserResultWindow.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Auction/UI/SpeedupWindow.h"

namespace Game::Auction::Tutorials {

void AuctionScript::Inject(Injector& in) {
    Super::Inject(in);
    in(_auctionManager);
    in(_dispatcher);
    in(_progressionManager);
}

void AuctionScript::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(AuctionEvent::FAIL_ADD_TRADE, &AuctionScript::OnPlayerMovedOn);
    on(UI::WindowEvent::SHOW_INITIATION, &AuctionScript::OnWindowShow);
    on(UI::WindowEvent::HIDE_INITIATION, &AuctionScript::OnWindowHide);
}

bool AuctionScript::IsOwnWindow(const UI::WindowModel& window) const {
    return Is<AuctionWindowModel>(window) || Is<SpeedupWindowModel>(window) || Is<AppraiserResultWindowModel>(window);
}

bool AuctionScript::HasScreen() const {
    // Each window comes as an action of the queue, so what runs there is what is up or about to come up: the auction
    // alone, or nothing while it is closed.
    const std::size_t auction = _windowManager->IsOpened<AuctionWindow>() ? 1 : 0;
    return _actionQueue->Running() == auction && _windowManager->OpenedCount() == auction;
}

Task<> AuctionScript::OpenAuction(std::string stepId, std::string funnelStep, CancellationToken token) {
    // The map pays a won level's reward once its interface shows; a find in it must be in the window's list, and what
    // it brings lands on its counters before the auction covers them.
    co_await Until(
        [&] {
            return _hudManager->IsVisible() && !_progressionManager->DeferredReward() && IsEquipped() && IsLanded() &&
                   HasScreen();
        },
        token);
    _holdsQueue = HoldQueue();
    if (!_windowManager->IsOpened<AuctionWindow>()) {
        _dispatcher->Dispatch(AuctionEvent::SHOW);
    }
    co_await Until([this] { return _windowManager->IsShowInitiated(AuctionWindow::TypeName); }, token);
    _auctionIsClosed = false;
    TrackStep(stepId);
    LockUI();
    co_await Pause(0.3, token);
    co_await Until([this] { return IsLanded() && HasScreen(); }, token);
    _funnelTracker->Track(funnelStep);
}

AuctionScript::HintModel& AuctionScript::NewOverlayHint(std::string_view anchor, const Hint& hint) {
    HintModel& model = NewHint(anchor, hint);
    model.SetLayer(UI::UILayer::Overlay);
    // The remarks over the lower shelves leave the finds in sight wherever the screen leaves room, as it may not above
    // an advert banner.
    if (anchor == MiddleText) {
        model.InSight.push_back(AnchorOf(FindsPanel).GetRect().WorldRect());
    }
    return model;
}

Task<> AuctionScript::Finish(double delay, Hint words, CancellationToken token, std::string alsoOpen) {
    ClearScreen();
    _holdsQueue = nullptr;
    Complete();
    _finished = true;
    co_await Delay(delay, token);
    const auto isOver = [this] { return _movedOn || _auctionIsClosed || (HasHint() && IsTapped()); };
    if (!isOver()) {
        // The hand alone would only hide the tab's name. The words stand over the lower shelves, leaving the finds'
        // heading and the appraisers in sight, and the hand over the finds; a clear veil takes the taps that would
        // reach what they cover, and a tap on it lets the player go. The way home, and what the lesson leaves to do,
        // such as the claim of what he has sold, stay open.
        HintModel& hint = NewOverlayHint(MiddleText, words);
        hint.VeilStatus = Advisor::VeilStatus::OnlyRaycast;
        hint.Holes = {HoleAround(AnchorOf("switch_home_button"))};
        if (!alsoOpen.empty()) {
            hint.Holes.push_back(HoleAround(AnchorOf(alsoOpen)));
        }
        co_await ShowHint(token);
    }
    if (!isOver()) {
        PointAt(AnchorOf("switch_home_button"), std::nullopt, 45);
        co_await Until(isOver, token);
    }
}

void AuctionScript::OnWindowShow(const UI::WindowEvent& event) {
    if (!IsHint(event.Model)) {
        OnPlayerMovedOn();
    }
}

void AuctionScript::OnWindowHide(const UI::WindowEvent& event) {
    if (event.Window == TypeOf<AuctionWindow>()) {
        _auctionIsClosed = true;
        HideHand();
    }
}

} // namespace Game::Auction::Tutorials
