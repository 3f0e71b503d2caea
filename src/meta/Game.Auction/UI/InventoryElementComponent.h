#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "engine/canvas/Button.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Auction {

/// The look of one of a find's buttons. An inactive button shows it, and ignores taps.
BOOST_DEFINE_ENUM_CLASS(ButtonState, Active, Inactive)

/// A find in the auction window's list, with the two ways to sell it. It goes once it is sold.
class InventoryElementComponent final : public Component {
    ENGINE_TYPE(InventoryElementComponent, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    Task<> Init(InventoryItemModel model);
    /// Both buttons turn inactive, and the find leaves the list; the task lasts the hide's duration.
    Task<> HideElementAnimation();

    // For the tutorials: each leaves only its own button usable.
    void MarkAsBidTutorial() { MarkInactive(*_appraiserButton, *_appraiserButtonState, _appraiserState); }
    void MarkAsAppraiserTutorial() { MarkInactive(*_bidButton, *_bidButtonState, _bidState); }

    ButtonState BidState() const { return _bidState; }
    ButtonState AppraiserState() const { return _appraiserState; }

private:
    void UpdateState();
    /// Where it stands in the row's window, which the row closing up and the row scrolling both change.
    Vec3 PlaceInView() const;
    /// Called on the others in the row as a find leaves it.
    void OnRowClosingUp();
    /// A find that the row has just moved may now lie under a finger that aimed at what stood there before, so it
    /// takes no tap until it has stood in its new place for a moment.
    bool HasJustMoved() const;
    static void MarkInactive(Button& button, UI::StateViewContainer& look, ButtonState& state);

    void OnBidClicked();
    void OnAppraiserClicked();
    Task<> TryApplyAppraiser();
    void OnInventoryBidded(const InventoryItemEvent& event);

    Ref<Items::ItemView> _itemView;
    Ref<UI::StateViewContainer> _bidButtonState;
    Ref<Button> _bidButton;
    Ref<UI::StateViewContainer> _appraiserButtonState;
    Ref<Button> _appraiserButton;
    /// Seconds.
    float _hideDuration = 0;

    Ref<AuctionManager> _auctionManager;
    Ref<EventDispatcher> _dispatcher;
    InventoryItemModel _model;
    ButtonState _bidState = ButtonState::Active;
    ButtonState _appraiserState = ButtonState::Active;
    Vec3 _placeBefore;
    /// In unscaled seconds.
    double _rowClosedAt = -std::numeric_limits<double>::infinity();
};

} // namespace Game::Auction
