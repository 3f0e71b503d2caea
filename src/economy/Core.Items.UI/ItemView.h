#pragma once

#include "economy/Core.Items/Item.h"
#include "engine/canvas/Image.h"
#include "ui/Core.UI/Layout/Anchor.h"

namespace Core::Items {

/// An item's icon.
class ItemView : public Component {
    ENGINE_TYPE(ItemView, Component)

    void Describe(Fields& field) override;
    virtual Task<> Initialize(ItemReference item);

private:
    Ref<Image> _image;
};

/// An icon from which the item's gains fly.
class ItemViewWithAnchor final : public ItemView {
    ENGINE_TYPE(ItemViewWithAnchor, ItemView)

    void Describe(Fields& field) override;
    Task<> Initialize(ItemReference item) override;

private:
    Ref<UI::Anchor> _anchor;
};

} // namespace Core::Items
