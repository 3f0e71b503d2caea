/*
 * Walks the player through handing one item to the appraiser. `Step1` opens the auction, points at
 * the appraiser's button and waits until the window handler has stored the result window in
 * `_verdictWindow`; once that window starts to hide, two more hints follow. The script counts as
 * equipped only while the player has at least one of the auction's appraiser item.
 */
#include "tutorial/Game.Tutorial.Scripts/Auction/TutorialAuctionAppraiser.h"

#include "meta/Game.Auction/UI/AppraiserResultWindow.h"
#include "meta/Game.Auction/UI/InventoryElementComponent.h"

namespace Game::Auction::Tutorials {

void TutorialAuctionAppraiserConfig::Describe(Fields& field) {
    field("Requirements", Requirements).Polymorphic();
    Super::Describe(field);
}

void TutorialAuctionAppraiser::Inject(Injector& in) {
    Super::Inject(in);
    in(_itemManager);
}

void TutorialAuctionAppraiser::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(UI::WindowEvent::SHOW_INITIATION, &TutorialAuctionAppraiser::OnWindowShow);
}

bool TutorialAuctionAppraiser::IsEquipped() const {
    return Super::IsEquipped() && _itemManager->GetAmount(_auctionManager->AppraiserItem()) > 0;
}

Task<> TutorialAuctionAppraiser::Step1(CancellationToken token) {
    co_await OpenAuction("a3", "AuctionTutorial02_open", token);
    Require(AnchorOf("tutorial_inventory_item").GetComponent<InventoryElementComponent>()).MarkAsAppraiserTutorial();
    HintModel& hint = NewOverlayHint(TopText, Config().Hints[0]);
    hint.Holes = {HoleAt(AnchorOf("inventory_item_highlight"))};
    co_await ShowHint(token);
    PointAtButton("inventory_appraiser_button_anchor");

    // Cleared just before the wait, so that a result window stored earlier cannot end it at once.
    _verdictWindow = nullptr;
    co_await Until([this] { return _verdictWindow != nullptr; }, token);
    HideHand();
    // He cannot stand beside his own verdict.
    hint.ShowText = false;
    hint.Holes.clear();
    hint.Refresh();
    co_await WithCancellation(_verdictWindow->HideInitiation(), token);
    _funnelTracker->Track("AuctionTutorial02_appraiser");
    co_await WaitForLanding(token);

    ChangeHint(MiddleText, Config().Hints[1]);
    // Set after `ChangeHint`, which turns `TapToContinue` off. The text was switched off for the
    // verdict and would otherwise stay hidden.
    hint.ShowText = hint.CloseOnClick = hint.TapToContinue = true;
    hint.Refresh();
    co_await Delay(0.3, token);
    co_await WaitForTap(token);
    co_await Finish(2, Config().Hints[2], token);
}

void TutorialAuctionAppraiser::OnWindowShow(const UI::WindowEvent& event) {
    if (Is<AppraiserResultWindowModel>(*event.Model)) {
        _verdictWindow = event.Model;
    }
}

} // namespace Game::Auction::Tutorials
