#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "engine/canvas/Button.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "ui/Core.UI/Scrolling/ScrollCulling.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Auction {

/// The look of one of a find's buttons. An inactive button shows it, and ignores taps.
BOOST_DEFINE_ENUM_CLASS(ButtonState, Active, Inactive)

/// What a find shows in the row: its picture and its two buttons, whose taps go to the find's entry above it.
class InventoryCard final : public Component {
    ENGINE_TYPE(InventoryCard, Component)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

private:
    friend class InventoryElementComponent;

    void OnBidClicked();
    void OnAppraiserClicked();

    Ref<Items::ItemView> _itemView;
    Ref<UI::StateViewContainer> _bidButtonState;
    Ref<Button> _bidButton;
    Ref<UI::StateViewContainer> _appraiserButtonState;
    Ref<Button> _appraiserButton;
};

/// A find in the auction window's list, with the two ways to sell it. It goes once it is sold. Each find has its
/// entry, with its place and its anchors, from the moment the window is filled; the card that shows it is made the
/// first time it comes into sight, and whatever was asked of the entry before then is shown on it from the start.
class InventoryElementComponent final : public Component, public UI::IBuildsInSight {
    ENGINE_TYPE(InventoryElementComponent, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    Task<> Init(InventoryItemModel model);
    /// Both buttons turn inactive, and the find leaves the list; the task lasts the hide's duration.
    Task<> HideElementAnimation();

    // For the tutorials: each leaves only its own button usable.
    void MarkAsBidTutorial() { SetAside(_appraiserState, _appraiserButtonOff); }
    void MarkAsAppraiserTutorial() { SetAside(_bidState, _bidButtonOff); }

    ButtonState BidState() const { return _bidState; }
    ButtonState AppraiserState() const { return _appraiserState; }
    const InventoryItemModel& Model() const { return _model; }

    Entity& BuildPart(const std::string& name) override;
    /// Null until the card has been made.
    InventoryCard* Card() const { return _card.Get(); }

private:
    friend class InventoryCard;

    /// What the card shows of the find, once there is a card.
    Task<> ShowFind();
    void UpdateState();
    /// The button looks inactive and takes no tap.
    void SetAside(ButtonState& state, bool& off);
    /// The looks and the buttons as the states stand, on the card if there is one.
    void ShowStates();

    void OnBidClicked();
    void OnAppraiserClicked();
    Task<> TryApplyAppraiser();
    void OnInventoryBidded(const InventoryItemEvent& event);

    /// The card's template.
    TemplateReference _cardTemplate;
    /// Seconds.
    float _hideDuration = 0;

    Ref<AuctionManager> _auctionManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<Container> _container;
    Ref<InventoryCard> _card;
    InventoryItemModel _model;
    ButtonState _bidState = ButtonState::Active;
    ButtonState _appraiserState = ButtonState::Active;
    /// Whether a tutorial has switched that button off, until the next update of the entry.
    bool _bidButtonOff = false;
    bool _appraiserButtonOff = false;
};

} // namespace Game::Auction
