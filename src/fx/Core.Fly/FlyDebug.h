#pragma once

#include "fx/Core.Fly/FlySystem.h"

namespace Core::Fly {

/// Previews a fly animation in a scene of its own. Wire a button to "Test".
class FlyDebug final : public Component {
    ENGINE_TYPE(FlyDebug, Component)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

    /// Flies copies of the projectile, and cuts an earlier preview short.
    Task<> Test();

private:
    Task<> FlyCopy(int index, CancellationToken token);

    Ref<Entity> _projectile;
    Ref<Entity> _source;
    Ref<Entity> _to;
    int _count = 0;
    std::shared_ptr<FlyAnimation> _animation;

    CancellationSource _preview;
    std::shared_ptr<FlySystem> _flySystem = std::make_shared<FlySystem>();
};

} // namespace Core::Fly
