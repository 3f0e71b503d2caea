#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::LiveOps {

struct ConfigurationRecord {
    /// The remote key.
    std::string Type;
    /// Its JSON text.
    std::optional<std::string> Value;
};

struct ItemWithAmount {
    void Describe(Fields& field);

    /// None for an item that is not one of this project's.
    std::optional<std::string> InGameID;
    int Count = 0;
};

/// Sold for real money.
struct ProductOffer {
    void Describe(Fields& field);

    std::string ProductID;
    /// In US dollars.
    float Price = 0;
    int Discount = 0;
};

/// Sold for the game's currency.
struct InGameOffer {
    void Describe(Fields& field);

    std::string ItemID;
    std::vector<ItemWithAmount> InGamePrice;
    std::string Sale;
};

/// With neither offer, it holds nothing that the game can sell.
struct StoreSlot {
    void Describe(Fields& field);

    bool Active = true;
    std::optional<ProductOffer> Product;
    std::optional<InGameOffer> InGame;
    std::vector<ItemWithAmount> Reward;
};

struct StorePage {
    void Describe(Fields& field);

    bool Active = true;
    std::vector<StoreSlot> Slots;
};

/// What the live-operations team has published.
struct LiveOpsData {
    std::vector<ConfigurationRecord> Configuration;
    std::vector<StorePage> Store;
};

} // namespace Core::LiveOps
