/*
 * Appends a quad to the mesh for each live particle, shaped around the origin, then turned and
 * moved to the particle's position.
 */
#include "engine/particles/ParticleQuads.h"

namespace Engine {
namespace {

Quat TurnOf(const Particle& particle, ParticleLook look) {
    if (look.Stretch) {
        return Vec3(0, 0, std::atan2(particle.Velocity.y, particle.Velocity.x));
    }
    // Rotation is in degrees and clockwise about z, while the quaternion takes radians
    // counter-clockwise, hence the minus sign.
    return -glm::radians(look.Tumbles ? particle.Rotation : Vec3(0, 0, particle.Rotation.z));
}

} // namespace

void AddParticleQuads(Mesh& mesh, const ParticleSystem& system, const Sprite* sprite, ParticleLook look) {
    const Rect picture = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    const std::optional<ParticleSheet>& sheet = system.Settings().Sheet;
    const float sizeScale = system.SizeScale();
    for (const Particle& particle : system.Particles()) {
        const float size = particle.Size * sizeScale;
        const float length = size * look.Stretch.value_or(1);
        const Rect uv = sheet ? PartOf(picture, sheet->FrameAt(particle.Age())) : picture;
        // At size 1 and a stretch of 2 the quad runs from -1.5 to 0.5 along x: the front stays put
        // and the added length trails behind.
        mesh.AddQuad({size / 2 - length, -size / 2, length, size}, uv, particle.Color);
        const Quat turn = TurnOf(particle, look);
        for (Vertex& vertex : std::span(mesh.Vertices).last(4)) {
            vertex.Position = particle.Position + turn * vertex.Position;
        }
    }
}

} // namespace Engine
