/*
 * Fills the purchase window with the bundle's price, its size and the appraiser item as the window
 * opens.
 */
#include "meta/Game.Auction/UI/AppraiserPurchaseWindow.h"

namespace Game::Auction {

void AppraiserPurchaseWindow::Describe(Fields& field) {
    field("_packView", _packView);
    field("_appraisersAmount", _appraisersAmount);
    field("_appraisersItemView", _appraisersItemView);
    Super::Describe(field);
}

Task<> AppraiserPurchaseWindow::ShowInitiation(CancellationToken token) {
    // A bundle of 5 reads "x5".
    _appraisersAmount->UpdateText(fmt::format("x{}", Model().RewardAmount));
    // All three run together, and the opening is done when the last of them is.
    return WhenAll({Super::ShowInitiation(token), _packView->Initialize(Model().Price, token),
                    _appraisersItemView->Initialize(Model().AppraiserItem)});
}

} // namespace Game::Auction
