/*
 * Loads the icon of a pack's item and puts it on the projectile's image.
 */
#include "fx/Core.Fly/ProjectileItemView.h"

namespace Core::Fly {

void ProjectileItemView::Describe(Fields& field) {
    field("_image", _image);
}

Task<> ProjectileItemView::Initialize(Items::PackPtr pack, CancellationToken token) {
    const auto icon = co_await Items::LoadItemIcon(Require(pack).Reference(), token);
    // Checked after the await, as the image may be gone by then.
    if (_image) {
        _image->SetSprite(icon);
    }
}

} // namespace Core::Fly
