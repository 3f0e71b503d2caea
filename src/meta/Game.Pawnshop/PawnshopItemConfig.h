#pragma once

#include "economy/Core.Items/Item.h"

namespace Game::Pawnshop {

class PawnshopItemConfig final : public Asset {
    ENGINE_TYPE(PawnshopItemConfig, Asset)

    void Describe(Fields& field) override { field("_providedItem", ProvidedItem); }

    /// What the pawnshop pays in.
    Items::ItemReference ProvidedItem;
};

} // namespace Game::Pawnshop
