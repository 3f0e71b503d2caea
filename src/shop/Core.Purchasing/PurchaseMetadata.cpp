/*
 * Turns what the store reports of a product into the record kept for a purchase. Currency and
 * price each have a fallback chain: the receipt's currency wins over the product's, while the
 * product's own number wins over the receipt's amount, which wins over the price text.
 */
#include "shop/Core.Purchasing/PurchaseMetadata.h"

#include "foundation/Core.Common/Device.h"

#include <regex>

namespace Core::Purchasing {

namespace {

/// Empty when the text does not match.
std::string Capture(const std::string& text, const char* pattern, int group) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match.str(group) : "";
}

/// Only the desktop store's receipts carry a price: group 1 is its currency, and 2 its amount.
std::string FromReceipt(const StoreProduct& product, int group) {
    // The pattern lets backslashes stand before each quote, so the attribute is also found where
    // the receipt is embedded as an escaped string.
    return Device::WindowsUniversal() ? Capture(product.Receipt, R"(PurchasePrice=\\*"([A-Z]{3})([\d,.]+)\\*")", group)
                                      : "";
}

std::optional<double> ParseAmount(std::string_view amount) {
    return ParseDouble(Replace(amount, ",", "."));
}

double LocalizedPrice(const StoreProduct& product) {
    if (product.Price != 0) {
        return product.Price;
    }
    // A price text of "4,99 €" yields the match "4,99", then "4.99", then 4.99. If nothing parses,
    // the price is 0.
    const std::optional<double> stated = ParseAmount(FromReceipt(product, 2));
    return stated ? *stated : ParseAmount(Capture(product.PriceString, R"([\d.,]+)", 0)).value_or(0);
}

} // namespace

PurchaseMetadata PurchaseMetadata::Of(const StoreProduct& product) {
    const std::string currency = FromReceipt(product, 1);
    // The values are matched to the fields by position, so they must keep the order in which the
    // struct declares them.
    return {product.Receipt,
            product.ID,
            product.TransactionID,
            currency.empty() ? product.Currency : currency,
            LocalizedPrice(product),
            product.PriceString,
            product.Type};
}

void PurchaseMetadata::Describe(Fields& field) {
    field("Receipt", Receipt);
    field("StoreID", StoreID);
    field("TransactionID", TransactionID);
    field("Currency", Currency);
    field("Price", Price);
    field("PriceString", PriceString);
    field("Type", Type);
}

} // namespace Core::Purchasing
