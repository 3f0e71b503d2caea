/*
 * Lets a requirement ask whether the player holds certain packs: the requirement carries the list,
 * and the checker passes it to the item manager.
 */
#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "economy/Core.Items/ItemManager.h"

namespace Core::Items {

/// Whether the player holds all of some packs.
class RequirementItemCheck final : public Requirement<bool> {
    ENGINE_TYPE(RequirementItemCheck, Requirement<bool>)

    void Describe(Fields& field) override {
        field("Packs", Packs).Polymorphic();
        Super::Describe(field);
    }

    Items::Packs Packs;
};

class ItemRequirementChecker final : public TypedChecker {
public:
    ItemRequirementChecker() {
        // The handler captures `this` and reads `_itemManager` when it is called, so it can be set
        // up here before Inject has filled the reference.
        Handle<RequirementItemCheck>([this](const auto& requirement) { return _itemManager->Has(requirement.Packs); });
    }

    void Inject(Injector& in) override { in(_itemManager); }

private:
    Ref<ItemManager> _itemManager;
};

} // namespace Core::Items
