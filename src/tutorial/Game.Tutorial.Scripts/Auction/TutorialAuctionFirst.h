#pragma once

#include "tutorial/Game.Tutorial.Scripts/Auction/AuctionScript.h"

namespace Game::Auction {
class TradeElementComponent;
}

namespace Game::Auction::Tutorials {

/// The last hint goes with the hand that points home.
class TutorialAuctionFirstConfig final : public TutorialConfigOf<class TutorialAuctionFirst, HintsConfig<4>> {
    ENGINE_TYPE(TutorialAuctionFirstConfig, HintsConfig<4>)
};

/// The first sale, which a free speed-up ends at once.
class TutorialAuctionFirst final : public TutorialScriptOf<TutorialAuctionFirstConfig, AuctionScript> {
    ENGINE_TYPE(TutorialAuctionFirst, AuctionScript)

    void Subscribe(Handlers& on) override;
    bool CanRun() const override { return _auctionManager->IsActive(); }

private:
    /// The claim of the first shelf's sale, which stays usable while the lesson points home.
    static constexpr std::string_view ClaimAnchor = "trade_item_claim_anchor";

    Steps GetSteps() override;
    Task<> Step1(CancellationToken token) override;
    Task<> PutOnSale(CancellationToken token);
    Task<> Step2(CancellationToken token);
    void OnBid() { _inventoryItemBidden = true; }
    void OnWindowShow(const UI::WindowEvent& event);
    void OnSaleUpdated(const TradeItemEvent& event);
    /// The slot of the first shelf, whose sale the lesson speeds up.
    static TradeElementComponent& Shelf();

    bool _inventoryItemBidden = false;
    /// Its stages stay reached, so none is missed between two frames.
    std::shared_ptr<UI::WindowModel> _speedupWindow;
    /// The slot whose speed-up the lesson offers, and whether its sale has ended without it.
    int _slot = 0;
    bool _saleEnded = false;
};

} // namespace Game::Auction::Tutorials
