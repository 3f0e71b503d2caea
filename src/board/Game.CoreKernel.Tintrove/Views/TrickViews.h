#pragma once

#include "engine/animation/Skeleton.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// A booster's tool. It is reused, and plays its one clip from the start whenever it is switched on.
class TrickToolView : public Component {
    ENGINE_TYPE(TrickToolView, Component)

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;

private:
    Ref<Skeleton> _skeletonAnimation;
};

class TrickHammerView final : public TrickToolView {
    ENGINE_TYPE(TrickHammerView, TrickToolView)
};

class TrickHoverView final : public TrickToolView {
    ENGINE_TYPE(TrickHoverView, TrickToolView)
};

} // namespace Game::CoreKernel::TintroveCore
