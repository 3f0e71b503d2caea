/*
 * Gives economy tests a way to name items by the last part of their settings path and to set, read
 * and grant held amounts, with changes going through ItemManager transactions.
 */
#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "engine/text/Label.h"
#include "tests/kit/game/GameTest.h"

namespace Core::Items {

/// The real game, on the map.
class EconomyScreenTest : public Kit::GameTest {
protected:
    static ItemReference ItemNamed(std::string_view name) {
        return ItemReference(fmt::format("settings/items/{}", name));
    }
    static PackPtr Some(std::string_view name, int amount) { return Consumable(ItemNamed(name), amount); }

    int Held(std::string_view name) { return Get<ItemManager>().GetAmount(ItemNamed(name)); }
    void Give(PackPtr pack, Transaction::ContextPtr context = nullptr) {
        ASSERT_TRUE(Get<ItemManager>().Apply(Transaction(std::move(pack), "test", std::move(context))));
    }
    // Applies a signed difference: with 5 held, asking for 0 gives a pack of -5.
    void SetHeld(std::string_view name, int amount) { Give(Some(name, amount - Held(name))); }
    static std::string TextOf(std::string_view path) { return Find<Label>(path).Text(); }
};

} // namespace Core::Items
