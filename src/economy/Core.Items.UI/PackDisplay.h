#pragma once

#include "economy/Core.Items/PackExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"

namespace Core::Items {

/// The icon and the amount of a view that shows a pack. Either may be absent.
class PackDisplay {
public:
    void Describe(Fields& field);

    Entity* Icon() const { return _image ? &_image->Owner() : nullptr; }
    const std::string& SpriteID() const { return _spriteID; }

    /// Leaves the icon as it is for an item that has not loaded.
    void ShowIcon(const std::shared_ptr<Item>& item, std::string_view spriteID) const;
    /// Shortened, if its format says so, as `locale`'s language does it.
    void ShowAmount(const PackPtr& pack, Localization::Locale locale = Localization::Locale::EN) const;

private:
    Ref<Image> _image;
    /// Which variant of the item's icon.
    std::string _spriteID;
    Ref<Label> _label;
    Format _format = Format::None;
};

/// Null for an item that does not load.
Task<std::shared_ptr<Item>> LoadItem(ItemReference reference, CancellationToken token);

} // namespace Core::Items
