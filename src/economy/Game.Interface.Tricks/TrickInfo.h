#pragma once

#include "economy/Core.Items/Item.h"

namespace Game::Tricks {

/// Each booster brings its own class of parameters.
class ITrickParams {
public:
    virtual ~ITrickParams() = default;

    /// The class of the object that the level creates for the booster.
    virtual const TypeInfo& Type() const = 0;
    /// Whether it waits for the player to pick a block.
    virtual bool SwitchMode() const = 0;
};

/// A booster as a level knows it.
struct TrickInfo {
    void Describe(Fields& field) {
        field("_trickItem", TrickItem);
        field("_confirmWindow", ConfirmWindow);
        field("_trickParams", TrickParams).Polymorphic();
    }

    Items::ItemReference TrickItem;
    TemplateReference ConfirmWindow;
    std::shared_ptr<ITrickParams> TrickParams;
};

} // namespace Game::Tricks
