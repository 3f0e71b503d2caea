/*
 * Fills the verdict window with the find, the price and the item it is paid in, before and while
 * the window opens.
 */
#include "meta/Game.Auction/UI/AppraiserResultWindow.h"

namespace Game::Auction {

void AppraiserResultWindow::Describe(Fields& field) {
    field("_stateViewContainer", _stateViewContainer);
    field("_rewardPriceText", _rewardPriceText);
    field("_rewardItemView", _rewardItemView);
    field("_itemView", _itemView);
    Super::Describe(field);
}

Task<> AppraiserResultWindow::ShowInitiation(CancellationToken token) {
    _rewardPriceText->UpdateText(std::to_string(Model().RewardPrice));
    // Two looks serve three verdicts: Rarity and Medium both show as "Expensive", and only Fake as
    // "Cheap".
    _stateViewContainer->SetState(Model().Result == AppraiserResultType::Fake ? "Cheap" : "Expensive");
    return WhenAll({Super::ShowInitiation(token), _itemView->Initialize(Model().Entry.ItemReference),
                    _rewardItemView->Initialize(Model().RewardItem)});
}

} // namespace Game::Auction
