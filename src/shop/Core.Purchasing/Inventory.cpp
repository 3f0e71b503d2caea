#include "shop/Core.Purchasing/Inventory.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"

#include <set>

namespace Core::Purchasing {

void Inventory::Describe(Fields& field) {
    field("Products", Products);
    field("Purchases", Purchases);
    field("Unhandled", Unhandled);
}

namespace {

/// No entry is anywhere near as long, and a damaged file is looked through in a bounded time.
constexpr std::size_t LongestEntry = 64 << 10;

/// One past the brace that closes the object opening at `start`, if it closes within `LongestEntry`.
std::optional<std::size_t> ObjectEnd(std::string_view text, std::size_t start) {
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (std::size_t at = start; at < std::min(text.size(), start + LongestEntry); ++at) {
        const char each = text[at];
        if (isInString) {
            if (isEscaped) {
                isEscaped = false;
            } else if (each == '\\') {
                isEscaped = true;
            } else if (each == '"') {
                isInString = false;
            }
        } else if (each == '"') {
            isInString = true;
        } else if (each == '{') {
            ++depth;
        } else if (each == '}' && --depth == 0) {
            return at + 1;
        }
    }
    return std::nullopt;
}

/// Where each list's key stands in the text, in the order of the text: 0 for "Products", 1 for "Purchases" and 2
/// for "Unhandled".
std::vector<std::pair<std::size_t, int>> ListsIn(std::string_view text) {
    static constexpr std::string_view Keys[] = {R"("Products")", R"("Purchases")", R"("Unhandled")"};
    std::vector<std::pair<std::size_t, int>> lists;
    for (int list = 0; list < 3; ++list) {
        for (std::size_t at = text.find(Keys[list]); at != std::string_view::npos; at = text.find(Keys[list], at + 1)) {
            const std::size_t colon = text.find_first_not_of(" \t\r\n", at + Keys[list].size());
            if ((at == 0 || text[at - 1] != '\\') && colon != std::string_view::npos && text[colon] == ':') {
                lists.emplace_back(at, list);
            }
        }
    }
    std::ranges::sort(lists);
    return lists;
}

} // namespace

void Inventory::Recover(std::string_view text) {
    const auto lists = ListsIn(text);
    // Held by each list apart: a purchase that its buyer has not taken yet stands in both.
    std::set<std::string> held[2];
    for (int list = 0; list < 2; ++list) {
        for (const PurchasePtr& purchase : list == 0 ? Purchases : Unhandled) {
            if (purchase) {
                held[list].insert(Json::Serialize(*purchase));
            }
        }
    }
    std::size_t scanned = 0;
    std::size_t at = text.find(R"({")");
    // An entry may be looked through again from each brace inside it that might begin one, within a bound.
    while (at != std::string_view::npos && scanned < 16 * text.size() + LongestEntry) {
        const auto list = std::ranges::lower_bound(lists, std::pair(at, 0));
        const std::optional<std::size_t> end = list == lists.begin() ? std::nullopt : ObjectEnd(text, at);
        if (list != lists.begin()) {
            scanned += end.value_or(std::min(text.size(), at + LongestEntry)) - at;
        }
        bool isWhole = false;
        try {
            const std::string_view entry = end ? text.substr(at, *end - at) : std::string_view();
            if (const int kind = end ? std::prev(list)->second : -1; kind == 0) {
                const auto product = Json::Deserialize<Product>(entry);
                isWhole = product && !product->ID.empty();
                if (isWhole && std::ranges::find(Products, product->ID, &Product::ID) == Products.end()) {
                    Products.push_back(*product);
                }
            } else if (kind > 0) {
                const PurchasePtr purchase = Json::Deserialize<Purchase>(entry);
                isWhole = purchase && !purchase->Product.ID.empty();
                if (isWhole && held[kind - 1].insert(Json::Serialize(*purchase)).second) {
                    if (kind == 1) {
                        AddPurchase(purchase);
                    } else {
                        Unhandled.push_back(purchase);
                    }
                }
            }
        } catch (const Error&) {
            // Not an entry that stands whole; one may begin inside it.
        }
        at = text.find(R"({")", isWhole ? *end : at + 1);
    }
}

void Inventory::AddProduct(const Product& product) {
    const auto found = std::ranges::find(Products, product.ID, &Product::ID);
    (found == Products.end() ? Products.emplace_back() : *found) = product;
}

void Inventory::AddPurchase(PurchasePtr purchase) {
    Purchases.push_back(std::move(purchase));
    while (Purchases.size() > PURCHASE_LIMIT) {
        Purchases.erase(Purchases.begin());
    }
}

void Inventory::RemovePurchase(const PurchasePtr& purchase) {
    std::erase_if(Purchases, [&](const PurchasePtr& each) {
        return each == purchase || (purchase && each && each->Product.ID == purchase->Product.ID);
    });
}

PurchasePtr Inventory::GetPurchase(std::string_view productID) const {
    const auto found = std::find_if(Purchases.rbegin(), Purchases.rend(),
                                    [&](const PurchasePtr& purchase) { return purchase->Product.ID == productID; });
    return found == Purchases.rend() ? nullptr : *found;
}

bool Inventory::Validate() {
    std::erase(Purchases, nullptr);
    std::erase(Unhandled, nullptr);
    const std::int64_t oldest = TimeMachine::NowUnixMilliseconds() - 90 * TimeMachine::DAY_IN_MS;
    const auto isStale = [&](const PurchasePtr& purchase) { return purchase->Timestamp < oldest; };
    for (const PurchasePtr& purchase : Unhandled) {
        if (isStale(purchase)) {
            Log::Error("[Inventory] Validate - remove stale unhandled purchase: {} ({})", purchase->Product.ID,
                       purchase->Payload);
        }
    }
    // Begun, but never delivered nor cancelled: the store has long given up on them.
    const bool hasStale = std::erase_if(Purchases, isStale) > 0;
    return std::erase_if(Unhandled, isStale) > 0 || hasStale;
}

} // namespace Core::Purchasing
