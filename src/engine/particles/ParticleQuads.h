#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct ParticleLook {
    /// With it, a particle points along its motion and is this many sizes long.
    std::optional<float> Stretch;
    /// Whether it also turns about x and y.
    bool Tumbles = true;
};

/// Adds a quad for each live particle, in the system's simulation space. `sprite` may be null.
void AddParticleQuads(Mesh& mesh, const ParticleSystem& system, const Sprite* sprite, ParticleLook look);

} // namespace Engine
