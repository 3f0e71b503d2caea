#pragma once

#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "tutorial/Game.Tutorial.Scripts/HintsConfig.h"

namespace Game::Auction::Tutorials {

using namespace Game::Tutorial;

/// Opens the auction for the player, teaches one thing there, and points the way home.
class AuctionScript : public GuidedScript {
    ENGINE_TYPE(AuctionScript, GuidedScript)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

protected:
    static constexpr std::string_view TopText = "auction_tutorial_text_anchor_top";
    /// Over the lower shelves, for a remark that points at nothing and leaves the finds in sight.
    static constexpr std::string_view MiddleText = "auction_tutorial_text_anchor_middle";
    static constexpr std::string_view BottomText = "auction_tutorial_text_anchor_bottom";
    /// The panel of the player's finds at the foot of the auction.
    static constexpr std::string_view FindsPanel = "auction_inventory_panel";

    void OnCompleted() final { Mark(); }
    /// The auction, and the windows that the lessons lead through.
    bool IsOwnWindow(const UI::WindowModel& window) const override;
    /// Whether the player has what the lesson needs.
    virtual bool IsEquipped() const { return _auctionManager->AbilityToTrade(); }

    /// Waits until the player is equipped, holds what the last level won and has seen it land, and has nothing else on
    /// screen or on its way. The interface is locked afterwards, and the queue held until `Finish`.
    Task<> OpenAuction(std::string stepId, std::string funnelStep, CancellationToken token);
    HintModel& NewOverlayHint(std::string_view anchor, const Hint& hint);
    void PointAtButton(std::string_view anchor) { PointAt(AnchorOf(anchor), 100); }
    /// Completes the tutorial. After `delay` seconds a hand points home with `words` beside it, until the player does
    /// something else. `alsoOpen`, when it shows, stays usable beside the way home.
    Task<> Finish(double delay, Hint words, CancellationToken token, std::string alsoOpen = {});

    Ref<AuctionManager> _auctionManager;

private:
    void OnWindowShow(const UI::WindowEvent& event);
    void OnWindowHide(const UI::WindowEvent& event);
    void OnPlayerMovedOn() { _movedOn = _finished; }
    void OnDisposed() override {
        _holdsQueue = nullptr;
        Super::OnDisposed();
    }
    /// Whether no window but the auction is up or on its way.
    bool HasScreen() const;

    Ref<EventDispatcher> _dispatcher;
    Ref<Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<const void> _holdsQueue;
    bool _finished = false;
    bool _movedOn = false;
    bool _auctionIsClosed = false;
};

} // namespace Game::Auction::Tutorials
