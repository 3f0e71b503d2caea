#pragma once

#include "fx/Core.Fly/Projectile.h"

namespace Core::Fly {

struct ProjectileGroup {
    /// One bit for each layer that it serves.
    std::uint32_t LayerMask = 0;
    std::shared_ptr<IProjectile> Fallback;
    std::vector<std::shared_ptr<IProjectile>> Items;

    void Describe(Fields& field);
};

class ProjectileConfig final : public Asset {
    ENGINE_TYPE(ProjectileConfig, Asset)

    void Describe(Fields& field) override;

    /// The first group of the layer decides: its first entry for the item, or else its fallback. Null without either.
    std::shared_ptr<IProjectile> TryGetItem(std::string_view guid, int layer) const;

private:
    std::vector<ProjectileGroup> _groups;
};

} // namespace Core::Fly
