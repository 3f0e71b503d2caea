/*
 * Fills the auction screen as it is shown and keeps its list of finds up to date until it begins
 * to hide. Showing swaps the music, waits for the base window, then hands the model's slots to the
 * shelves and trade elements and gives each find an entry. From then on a completed transaction
 * makes it compare the inventory with the ids in _listed, and refill the list when a find is
 * missing there.
 */
#include "meta/Game.Auction/UI/AuctionWindow.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Game::Auction {

void AuctionWindow::Describe(Fields& field) {
    field("_tradeShelves", _tradeShelves);
    field("_tradeElements", _tradeElements);
    field("_inventoryItemsRoot", _inventoryItemsRoot);
    field("_inventoryElement", _inventoryElement);
    field("_emptyHint", _emptyHint);
    field("_auctionMusic", _auctionMusic);
    field("_cityMusic", _cityMusic);
    Super::Describe(field);
}

void AuctionWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_sceneContainer);
    in(_auctionManager);
    in(_inventoryController);
    in(_tutorialLocker);
}

void AuctionWindow::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    // After the inventory, which turns the transaction's finds into entries.
    on(Items::TransactionEvent::COMPLETE, &AuctionWindow::OnTransactionComplete, 1);
}

void AuctionWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("OnAppraiserClicked", &AuctionWindow::OnAppraiserClicked);
}

Task<> AuctionWindow::ShowInitiation(CancellationToken token) {
    ChangeMusic(_cityMusic, _auctionMusic, token);
    co_await Super::ShowInitiation(token);
    InitTrade();
    InitInventory(Model().Inventory.Items);
    // Set last, once _listed holds the ids that OnTransactionComplete compares the inventory with.
    _following = true;
}

Task<> AuctionWindow::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    _dispatcher->Dispatch(AuctionEvent::SCREEN_SHOWN);
}

Task<> AuctionWindow::HideInitiation(CancellationToken token) {
    ChangeMusic(_auctionMusic, _cityMusic, token);
    _auctionManager->TryHideAdvisor();
    // Cleared before the base hide starts, so that a transaction completing during the hide
    // doesn't rebuild the list.
    _following = false;
    return Super::HideInitiation(token);
}

void AuctionWindow::OnLateUpdate() {
    // The search ends at the first find shown.
    const auto shown = [](const auto& entry) { return entry->IsActiveSelf(); };
    // Asked each frame because an entry leaves the list by deactivating itself, without telling
    // the window. With no children at all none_of is true, so an empty list shows the hint too.
    _emptyHint->SetActive(std::ranges::none_of(_inventoryItemsRoot->Children(), shown));
}

void AuctionWindow::OnBackButton() {
    if (!_tutorialLocker->Locked()) {
        Super::OnBackButton();
    }
}

void AuctionWindow::ChangeMusic(const Audio::AudioReference& from, const Audio::AudioReference& to,
                                const CancellationToken& token) const {
    // One check covers both calls, so one track is never stopped without the other being asked
    // for.
    if (GetAudioManager()->Music()) {
        GetAudioManager()->StopMusic(from, token);
        GetAudioManager()->PlayMusic(to, token);
    }
}

void AuctionWindow::InitTrade() {
    for (const TradeItemModel& slot : Model().Trade.TradeItems) {
        // AnchorIndex picks the shelf and the element, not the slot's place in TradeItems, so both
        // vectors must be laid out in anchor order.
        At(_tradeShelves, slot.AnchorIndex)->Init(slot);
        At(_tradeElements, slot.AnchorIndex)->Init(slot).Forget();
    }
}

void AuctionWindow::InitInventory(const std::vector<InventoryItemModel>& entries) {
    _listed.clear();
    for (const InventoryItemModel& entry : entries) {
        _listed.insert(entry.ID);
    }
    // Entries are reused by position. With 3 entries and 5 finds two are added here; with 5
    // entries and 3 finds the loop below destroys the last two.
    while (_inventoryElements.size() < entries.size()) {
        Entity& instance = _inventoryElement.Load()->Instantiate(_inventoryItemsRoot.Get());
        InjectTree(*_sceneContainer, instance);
        _inventoryElements.emplace_back(instance.GetComponent<InventoryElementComponent>());
    }
    while (_inventoryElements.size() > entries.size()) {
        _inventoryElements.back()->Owner().Destroy();
        _inventoryElements.pop_back();
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Init also reactivates an entry that had hidden itself after a sale, so a reused one
        // shows its new find.
        _inventoryElements[index]->Init(entries[index]).Forget();
    }
}

void AuctionWindow::OnTransactionComplete() {
    if (!_following) {
        return;
    }
    const InventoryModel held = _inventoryController->GetModel();
    const auto isListed = [this](const InventoryItemModel& entry) { return _listed.contains(entry.ID); };
    // Only a find that isn't listed causes a refill. With a and b listed, holding just b changes
    // nothing, while holding b and c rebuilds the list as two entries.
    if (!std::ranges::all_of(held.Items, isListed)) {
        InitInventory(held.Items);
    }
}

} // namespace Game::Auction
