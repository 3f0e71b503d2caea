/*
 * Shows a sprite info by leasing its mesh and material and passing them to the `MeshRenderer`.
 * `OnCreate` draws the random numbers and takes the lease, `OnLateUpdate` resends the transform to
 * the shader when it has changed, and `OnDestroy` returns the lease.
 */
#include "fx/Tools.VFX/CustomSpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Random.h"
#include "engine/scene/Entity.h"
#include "fx/Tools.VFX/Tolerance.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tools::VFX::Runtime::CustomSprites {

using namespace Engine;

namespace {

constexpr int RandomChannel = 2;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// lets about 0.16 degrees pass as unchanged.
constexpr float SameRotation = 0.999999f;

} // namespace

void CustomSpriteRenderer::Describe(Fields& field) {
    field("_spriteInfo", _spriteInfo);
    field("_material", _material);
    field("_useRandomOffset", _useRandomOffset);
    field("_maskInteraction", _maskInteraction);
    Super::Describe(field);
}

void CustomSpriteRenderer::OnCreate() {
    Random& random = Random::Shared();
    const auto next = [&random] { return random.Range(0.0f, 100.0f); };
    _random = {next(), next(), next(), next()};
    // From here on `Author` ignores the setters, as it tests this reference.
    _meshRenderer = &Owner().GetOrAddComponent<MeshRenderer>();
    _meshRenderer->SetMaterial(_material);
    _meshRenderer->SetMaskInteraction(_maskInteraction);
    _meshRenderer->Properties().Clear();
    if (_spriteInfo) {
        SetMesh();
    }
}

void CustomSpriteRenderer::OnLateUpdate() {
    const Quat rotation = Owner().Rotation();
    const Vec3 scale = Owner().WorldScale();
    // Compared with what was last sent, not with the last frame, so a slow turn adds up until it
    // is sent.
    if (glm::dot(rotation, _rotation) <= SameRotation || !IsSame(scale, _scale)) {
        SetupMaterialPropertyBlock(rotation, scale);
    }
}

void CustomSpriteRenderer::OnDestroy() {
    if (_meshRenderer) {
        // The renderer lets go first, so that `ReleaseMesh` can find the material unused and drop
        // its entry.
        _meshRenderer->SetMesh(nullptr);
        _meshRenderer->SetMaterial(nullptr);
        _meshRenderer->Properties().Clear();
    }
    if (_spriteInfo) {
        _spriteInfo->ReleaseMesh(_lease);
    }
}

void CustomSpriteRenderer::SetMesh() {
    _lease = _spriteInfo->GetMesh(_useRandomOffset, _maskInteraction, _material);
    _meshRenderer->SetMaterial(_lease.Material);
    if (_lease.Mesh && _useRandomOffset && !IsInstanced()) {
        // Without instancing the numbers travel in the vertices. The leased mesh is shared, so
        // they go into a copy of this renderer's own.
        const auto randomized = std::make_shared<Mesh>(*_lease.Mesh);
        randomized->Channels[RandomChannel].assign(randomized->Vertices.size(), _random);
        _meshRenderer->SetMesh(randomized);
    } else {
        _meshRenderer->SetMesh(_lease.Mesh);
    }
    SetupMaterialPropertyBlock(Owner().Rotation(), Owner().WorldScale());
}

bool CustomSpriteRenderer::IsInstanced() const {
    return _lease.Material && _lease.Material->Instanced();
}

void CustomSpriteRenderer::SetupMaterialPropertyBlock(Quat rotation, Vec3 scale) {
    _rotation = rotation;
    _scale = scale;
    MaterialProperties& block = _meshRenderer->Properties();
    block.Clear();
    // An instanced variant already has its main texture from `MaterialInstances`, so only the
    // numbers are sent.
    if (_useRandomOffset && IsInstanced()) {
        block.SetVector("_RandomOffset", _random);
    } else {
        block.SetMainTexture(_spriteInfo ? _spriteInfo->GetTexture() : Texture::White());
    }
    // Scales first, then rotates; the position is left out.
    block.SetMatrix("_OffsetTransform", glm::scale(glm::mat4_cast(rotation), scale));
}

} // namespace Tools::VFX::Runtime::CustomSprites
