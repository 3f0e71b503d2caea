#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/particles/ParticleRenderer.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Draws the `ParticleSystem` beside it on a canvas, sorted and masked like any graphic; sizes and speeds are then in
/// canvas units. Its particles add light, unless it is given a "material". A `ParticleRenderer` beside it is switched
/// off, and only says whether the particles are stretched.
class UIParticleSystem final : public Graphic {
    ENGINE_TYPE(UIParticleSystem, Graphic)

    static constexpr int MaxParticles = 14000;

    UIParticleSystem() { SetRaycastTarget(false); }

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const DrawState& state) override;

protected:
    void OnCreate() override;
    void BuildMesh(Mesh& mesh) override;
    const Texture* GetTexture() const override { return _sprite ? _sprite->GetTexture().get() : nullptr; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Advance();

    std::shared_ptr<Sprite> _sprite;
    /// Whether it advances late in the frame.
    bool _fixedTime = true;
    bool _use3dRotation = false;

    Ref<ParticleSystem> _system;
    ParticleLook _look;
};

} // namespace Core::UI
