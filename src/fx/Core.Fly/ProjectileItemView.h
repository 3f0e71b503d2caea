#pragma once

#include "economy/Core.Items/Pack.h"
#include "engine/canvas/Image.h"

namespace Core::Fly {

/// Shows an item's icon on a projectile.
class ProjectileItemView final : public Component {
    ENGINE_TYPE(ProjectileItemView, Component)

    void Describe(Fields& field) override;
    Task<> Initialize(Items::PackPtr pack, CancellationToken token = {});

private:
    Ref<Image> _image;
};

} // namespace Core::Fly
