#pragma once

#include "ui/Core.UI/Lists/ListView.h"

namespace Game::Offers {

/// Another view for the product with that id.
struct ProductViewOverride {
    void Describe(Fields& field);

    std::string ProductID;
    TemplateReference View;
};

/// The products of an offer's window, each in its override's view or else in the list's element.
class OfferProductListView final : public UI::ListView {
    ENGINE_TYPE(OfferProductListView, UI::ListView)

    void Describe(Fields& field) override;

private:
    TemplateReference TemplateFor(const UI::ListModel& model) const override;

    std::vector<ProductViewOverride> _overrides;
};

} // namespace Game::Offers
