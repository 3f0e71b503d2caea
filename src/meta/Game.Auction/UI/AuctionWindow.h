#pragma once

#include "meta/Game.Auction/InventoryController.h"
#include "meta/Game.Auction/UI/AuctionWindowModel.h"
#include "meta/Game.Auction/UI/InventoryElementComponent.h"
#include "meta/Game.Auction/UI/ShelfComponent.h"
#include "meta/Game.Auction/UI/TradeElementComponent.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/Window.h"

#include <unordered_set>

namespace Game::Auction {

/// The saleroom: the slots on their shelves, and below them the finds. The rules are all in the manager.
class AuctionWindow final : public UI::WindowOf<AuctionWindowModel> {
    ENGINE_TYPE(AuctionWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    void OnLateUpdate() override;
    void OnBackButton() override;
    void OnAppraiserClicked() { _auctionManager->PurchaseAppraiser().Forget(); }

    void ChangeMusic(const Audio::AudioReference& from, const Audio::AudioReference& to,
                     const CancellationToken& token) const;
    void InitTrade();
    void InitInventory(const std::vector<InventoryItemModel>& entries);
    /// While it shows, a find that arrives joins the list, so that the list holds every find the player has.
    void OnTransactionComplete();

    // One of each for every slot.
    std::vector<Ref<ShelfComponent>> _tradeShelves;
    std::vector<Ref<TradeElementComponent>> _tradeElements;
    Ref<Entity> _inventoryItemsRoot;
    TemplateReference _inventoryElement;
    /// Stands in for the list while that shows no find.
    Ref<Entity> _emptyHint;
    Audio::AudioReference _auctionMusic;
    Audio::AudioReference _cityMusic;

    Ref<EventDispatcher> _dispatcher;
    Ref<Container> _sceneContainer;
    Ref<AuctionManager> _auctionManager;
    Ref<InventoryController> _inventoryController;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    std::vector<Ref<InventoryElementComponent>> _inventoryElements;
    /// The ids of the finds in the list.
    std::unordered_set<std::string> _listed;
    /// From the show until the hide begins.
    bool _following = false;
};

} // namespace Game::Auction
