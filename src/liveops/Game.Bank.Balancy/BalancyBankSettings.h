/*
 * Holds two lists that translate backend ids, one into game items and one into the icon and view
 * of a store item; a search from the front finds the first of duplicate ids.
 */
#pragma once

#include "economy/Core.Items/Item.h"

namespace Game::Bank {

struct BalancyItemPair {
    void Describe(Fields& field);

    std::string BalancyID;
    Items::ItemReference Item;
};

struct BalancyInGameItemViewPair {
    void Describe(Fields& field);

    std::string BalancyID;
    TemplateReference Icon;
    TemplateReference View;
};

/// What the backend's ids stand for in the game.
class BalancyBankSettings final : public Asset {
    ENGINE_TYPE(BalancyBankSettings, Asset)

    void Describe(Fields& field) override;

    std::vector<BalancyItemPair> ItemMapping;
    std::vector<BalancyInGameItemViewPair> ViewMapping;
};

} // namespace Game::Bank
