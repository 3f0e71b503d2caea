/*
 * Describes a product's fields, values its reward and finds products by id.
 */
#include "shop/Core.Purchasing/Product.h"

namespace Core::Purchasing {

void Product::Describe(Fields& field) {
    field("ID", ID);
    field("USD", USD);
    field("Discount", Discount);
    field("Reward", Reward);
}

// Stops at the first match and adds nothing up: two packs of the same item with 100 and 50 give
// 100.
int Product::Evaluate(const Items::ItemReference& reference) const {
    for (const Items::PackPtr& pack : Reward->Packs()) {
        if (const auto* consumable = pack->As<Items::ConsumablePack>();
            consumable && (!reference || pack->Reference() == reference)) {
            return consumable->Amount();
        }
    }
    return 0;
}

// The result is a copy, so a caller may change its price without touching the list.
std::optional<Product> FindProduct(const std::vector<Product>& products, std::string_view productID) {
    const auto found = std::ranges::find(products, productID, &Product::ID);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

} // namespace Core::Purchasing
