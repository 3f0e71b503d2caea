#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Curve.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Saga {

/// The root of the city, which holds the current biome's view and moves aside when a level is entered.
class SagaCityView final : public Component {
    ENGINE_TYPE(SagaCityView, Component)

    void Describe(Fields& field) override;

    Entity& BiomeRoot() const { return *_root; }
    /// Cancellation leaves the city where it is.
    Task<> MoveAside(CancellationToken token);
    /// Takes the finished biome's view away.
    void CompleteBiome();

private:
    Task<> DestroyLater(Ref<Entity> biome);

    Ref<Entity> _root;
    /// In world units, and seconds.
    Vec3 _enterCoreOffset;
    float _enterCoreDuration = 0;
    Curve _enterCoreCurve = Curve::Linear(0, 0, 1, 1);
};

} // namespace Game::Saga
