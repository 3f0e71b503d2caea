#include "tutorial/Game.Tutorial.Scripts/Auction/TutorialAuctionFirst.h"

#include "meta/Game.Auction/AuctionEvents.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Auction/UI/InventoryElementComponent.h"
#include "meta/Game.Auction/UI/SpeedupWindow.h"
#include "meta/Game.Auction/UI/TradeElementComponent.h"

namespace Game::Auction::Tutorials {

void TutorialAuctionFirst::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(InventoryItemEvent::BIDDED, &TutorialAuctionFirst::OnBid);
    on(UI::WindowEvent::SHOW_INITIATION, &TutorialAuctionFirst::OnWindowShow);
    on(TradeItemEvent::UPDATED, &TutorialAuctionFirst::OnSaleUpdated);
}

TutorialAuctionFirst::Steps TutorialAuctionFirst::GetSteps() {
    Steps steps = Super::GetSteps();
    steps.push_back({std::bind_front(&TutorialAuctionFirst::Step2, this), "Step2", true});
    return steps;
}

Task<> TutorialAuctionFirst::Step1(CancellationToken token) {
    if (const auto failure = co_await PutOnSale(token).Settled()) {
        Log::UnlessCancelled(failure);
        UnlockUI();
        ClearScreen();
    }
}

Task<> TutorialAuctionFirst::PutOnSale(CancellationToken token) {
    co_await OpenAuction("a1", "AuctionTutorial01_open", token);
    HintModel& hint = NewOverlayHint(MiddleText, Config().Hints[0]);
    hint.TapToContinue = true;
    hint.VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    co_await ShowHint(token);
    co_await WaitForTap(token);
    co_await NextFrame(token);

    // Begun again, the lesson may find the find of its first run already on the shelf that it would have the player
    // fill. It does not ask for a sale that is made: the next step goes on from where that sale has got to.
    if (!Shelf().IsVacant()) {
        co_return;
    }
    Require(AnchorOf("tutorial_inventory_item").GetComponent<InventoryElementComponent>()).MarkAsBidTutorial();
    ChangeHint(TopText, Config().Hints[1]).VeilStatus = Advisor::VeilStatus::Full;
    hint.Holes = {HoleAt(AnchorOf("inventory_item_highlight")), HoleAround(AnchorOf("auction_first_shelf_highliht"))};
    hint.Refresh();
    PointAtButton("inventory_bid_button_anchor");
    co_await Until([this] { return _inventoryItemBidden; }, token);
    _funnelTracker->Track("AuctionTutorial01_put");
    HideHand();
}

Task<> TutorialAuctionFirst::Step2(CancellationToken token) {
    TrackStep("a2");
    co_await Until([this] { return _windowManager->IsOpened<AuctionWindow>(); }, token);
    co_await NextFrame(token);
    TradeElementComponent& slot = Shelf();
    _slot = slot.Slot();
    if (!slot.IsSelling()) {
        // The sale ended while the game was closed, and its find waits to be claimed: there is nothing to speed up, and
        // a free speed-up would show it on sale again.
        ClearScreen();
        co_await Finish(0, Config().Hints[3], token, std::string(ClaimAnchor));
        co_return;
    }
    slot.MarkAsFree();
    _saleEnded = false;
    const bool isShown = HasHint();
    HintModel& hint =
        isShown ? ChangeHint(BottomText, Config().Hints[2]) : NewOverlayHint(BottomText, Config().Hints[2]);
    // The sale's clock stands out above its shelf, dimmed around also when the welcome's clear veil is kept.
    hint.VeilStatus = Advisor::VeilStatus::Full;
    hint.Holes = {HoleAround(AnchorOf("trade_item_highlight"))};
    hint.Refresh();
    if (!isShown) {
        co_await ShowHint(token);
    }
    PointAtButton("trade_item_advise_anchor");

    _speedupWindow = nullptr;
    co_await Until([this] { return _speedupWindow != nullptr || _saleEnded; }, token);
    ClearScreen();
    if (!_speedupWindow) {
        // The sale has ended on its own, as one begun before a restart may: there is nothing left to speed up.
        co_await Finish(0, Config().Hints[3], token, std::string(ClaimAnchor));
        co_return;
    }
    co_await WithCancellation(_speedupWindow->ShowCompletion(), token);
    PointAtButton("speedup_confirm_button_anchor");
    co_await WithCancellation(_speedupWindow->HideInitiation(), token);
    _funnelTracker->Track("AuctionTutorial01_speedup");
    co_await Finish(0, Config().Hints[3], token, std::string(ClaimAnchor));
}

TradeElementComponent& TutorialAuctionFirst::Shelf() {
    return Require(AnchorOf("tutorial_trade_item").GetComponent<TradeElementComponent>());
}

void TutorialAuctionFirst::OnWindowShow(const UI::WindowEvent& event) {
    if (Is<SpeedupWindowModel>(*event.Model)) {
        _speedupWindow = event.Model;
    }
}

void TutorialAuctionFirst::OnSaleUpdated(const TradeItemEvent& event) {
    if (event.Model.AnchorIndex == _slot && event.Model.State != TradeItemState::InProcess) {
        _saleEnded = true;
    }
}

} // namespace Game::Auction::Tutorials
