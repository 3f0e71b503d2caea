/*
 * Chooses the view for each product in the list, from the overrides first and from the base list
 * otherwise.
 */
#include "shop/Game.Offers/UI/OfferProductListView.h"

#include "shop/Game.Offers/OfferProduct.h"

namespace Game::Offers {

void ProductViewOverride::Describe(Fields& field) {
    field("ProductID", ProductID);
    field("View", View);
}

void OfferProductListView::Describe(Fields& field) {
    field("_overrides", _overrides);
    Super::Describe(field);
}

TemplateReference OfferProductListView::TemplateFor(const UI::ListModel& model) const {
    if (const auto product = model.As<OfferProductPtr>()) {
        for (const ProductViewOverride& entry : _overrides) {
            // Entries are tried in order. One without a valid view is passed over, so a later
            // entry for the same id can still serve.
            if (entry.ProductID == product->ID && entry.View.IsReferenceValid()) {
                return entry.View;
            }
        }
    }
    return Super::TemplateFor(model);
}

} // namespace Game::Offers
