#pragma once

#include "meta/Game.Auction/UI/AuctionWindowModel.h"
#include "meta/Game.Auction/UI/InventoryElementComponent.h"
#include "meta/Game.Auction/UI/ShelfComponent.h"
#include "meta/Game.Auction/UI/TradeElementComponent.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Auction {

/// The saleroom: the slots on their shelves, and below them the finds. The rules are all in the manager.
class AuctionWindow final : public UI::WindowOf<AuctionWindowModel> {
    ENGINE_TYPE(AuctionWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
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
    void InitInventory();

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
    Ref<UI::UITutorialLocker> _tutorialLocker;
    std::vector<Ref<InventoryElementComponent>> _inventoryElements;
};

} // namespace Game::Auction
