/*
 * Checks a designer's mesh data, builds one shared mesh from it, and finds the material variant to
 * draw it with. `GetMesh` hands both out as a lease and `ReleaseMesh` takes it back; the info
 * itself holds the mesh only weakly, so it lives as long as its leases. Materials of infos small
 * enough to batch sit in a map common to all infos, the others in a map of their own info. `Set`
 * refills a mesh that is still in use.
 */
#include "fx/Tools.VFX/CustomSpriteInfo.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"

namespace Tools::VFX::Runtime::CustomSprites {

using namespace Engine;

namespace {

// Channels 0 and 1 are taken by the texture coordinates and the bounds mask.
constexpr std::size_t FirstExtraChannel = 2;

/// Empty unless one of the widths has an entry for each vertex.
std::vector<Vec4> ToChannel(const CustomSpriteInfo::TexCoords& set, std::size_t vertices) {
    std::vector<Vec4> channel;
    // The narrowest width that fits is used, and its missing components become 0.
    if (set.Uv2.size() == vertices) {
        std::ranges::transform(set.Uv2, std::back_inserter(channel), [](Vec2 uv) { return Vec4(uv, 0, 0); });
    } else if (set.Uv3.size() == vertices) {
        std::ranges::transform(set.Uv3, std::back_inserter(channel), [](Vec3 uv) { return Vec4(uv, 0); });
    } else if (set.Uv4.size() == vertices) {
        channel = set.Uv4;
    }
    return channel;
}

} // namespace

/// The materials that all infos small enough to batch have in common.
struct CustomSpriteInfo::Batched {
    Materials materials;
};

void CustomSpriteInfo::TexCoords::Describe(Fields& field) {
    field("Uv2", Uv2);
    field("Uv3", Uv3);
    field("Uv4", Uv4);
}

void CustomSpriteInfo::Describe(Fields& field) {
    field("_sprite", _sprite);
    field("_sourceTextureWidth", _sourceTextureWidth);
    field("_vertices", _vertices);
    field("_boundsMask", _boundsMask);
    field("_additionalUv", _additionalUv);
    field("_indices", _indices);
    Super::Describe(field);
}

bool CustomSpriteInfo::IsValid() const {
    const std::size_t count = _vertices.size();
    const auto isVertex = [&](int index) { return index >= 0 && std::cmp_less(index, count); };
    const auto isComplete = [&](const TexCoords& set) {
        // The widths are counted together, so a set may use whichever it needs: with 4 vertices, 4
        // entries in `Uv3` and none in the others pass.
        return set.Uv2.size() + set.Uv3.size() + set.Uv4.size() == count;
    };
    // `FillMesh` relies on this check for a sprite to read and for a mask entry per vertex.
    return _sprite && count >= 3 && _indices.size() >= 3 && _indices.size() % 3 == 0 && _boundsMask.size() == count &&
           _sourceTextureWidth >= 1 && Bounds() != Rect() && std::ranges::all_of(_indices, isVertex) &&
           std::ranges::all_of(_additionalUv, isComplete);
}

std::shared_ptr<Texture> CustomSpriteInfo::GetTexture() const {
    return _sprite && _sprite->GetTexture() ? _sprite->GetTexture() : Texture::White();
}

CustomSpriteInfo::Info CustomSpriteInfo::GetInfo() const {
    return {_sprite, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size() / 3)};
}

void CustomSpriteInfo::Set(std::shared_ptr<Sprite> sprite, int sourceTextureWidth, std::vector<Vec3> vertices,
                           std::vector<Vec4> boundsMask, std::vector<TexCoords> uv, std::vector<int> indices) {
    _sprite = std::move(sprite);
    _sourceTextureWidth = sourceTextureWidth;
    _vertices = std::move(vertices);
    _boundsMask = std::move(boundsMask);
    _additionalUv = std::move(uv);
    _indices = std::move(indices);
    // The lock succeeds only while somebody holds the mesh. Invalid data is stored all the same,
    // but the mesh then keeps its former contents.
    if (const std::shared_ptr<Mesh> mesh = _mesh.lock(); mesh && IsValid()) {
        FillMesh(*mesh);
    }
}

bool CustomSpriteInfo::IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const {
    return IsValid() && IsSupportDynamicBatching(static_cast<int>(_vertices.size()), usingRandomOffsetVertexAttribute);
}

bool CustomSpriteInfo::IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute) {
    // With the random offset a vertex counts as 4 attributes, so 225 vertices are the limit (225 *
    // 4 = 900); without it both tests allow 300.
    return verticesCount <= DynamicBatchingMaxVertices &&
           verticesCount * (usingRandomOffsetVertexAttribute ? 4 : 3) <= DynamicBatchingMaxVertexAttr;
}

CustomSpriteInfo::Lease CustomSpriteInfo::GetMesh(bool useRandomOffset, MaskInteraction maskInteraction,
                                                  const std::shared_ptr<Material>& sourceMaterial) {
    // The material is looked up on each call, since two renderers may share the mesh and still
    // need different variants. A lease for invalid data therefore has a material but no mesh.
    Lease lease{_mesh.lock(), GetMaterial(useRandomOffset, maskInteraction, sourceMaterial)};
    if (lease.Mesh) {
        return lease;
    }
    if (!IsValid()) {
        Log::Error("[CustomSpriteInfo] - invalid mesh data");
        return lease;
    }
    const auto mesh = std::make_shared<Mesh>();
    FillMesh(*mesh);
    // A weak reference, so this cache does not keep the mesh alive.
    _mesh = mesh;
    lease.Mesh = mesh;
    return lease;
}

void CustomSpriteInfo::ReleaseMesh(Lease& lease) {
    // Emptied before the sweep, because this lease may hold the last reference to a variant, and
    // its entry would otherwise not count as empty.
    lease = {};
    for (Materials* materials : {&PerRun<Batched>().materials, &_materialsInstanced}) {
        std::erase_if(*materials, [](const auto& entry) { return entry.second.Empty(); });
    }
}

std::shared_ptr<Material> CustomSpriteInfo::GetMaterial(bool useRandomOffset, MaskInteraction maskInteraction,
                                                        const std::shared_ptr<Material>& source) {
    if (!source) {
        return nullptr;
    }
    // Written to the shared source itself, before it is returned or cloned.
    source->SetFloat("_Stencil", 1);
    // Nothing to vary, so the source serves as it is and no map gets an entry.
    if (!useRandomOffset && maskInteraction == MaskInteraction::None) {
        return source;
    }
    // Asked as if the random offset were used, whatever the caller wants, so all variants of one
    // info follow the same limit of 225 vertices.
    const bool batches = IsSupportDynamicBatching(true);
    Materials& materials = batches ? PerRun<Batched>().materials : _materialsInstanced;
    // An entry is made only for a source not yet in the map. It owns that source, so the address
    // used as key cannot pass to another material while the entry exists.
    MaterialInstances& instances =
        materials.try_emplace(source.get(), source, batches, batches ? nullptr : GetTexture()).first->second;
    return instances.Get(useRandomOffset, maskInteraction);
}

Rect CustomSpriteInfo::Bounds() const {
    // Starts at the first vertex, since starting from an empty rectangle at the origin would
    // stretch the bounds to include (0, 0).
    Rect bounds = _vertices.empty() ? Rect() : Rect::FromCenter(_vertices.front(), Vec2(0));
    for (const Vec3& point : _vertices) {
        const Vec2 vertex(point);
        bounds = Rect::FromCorners(glm::min(bounds.Min(), vertex), glm::max(bounds.Max(), vertex));
    }
    return bounds;
}

/// A sprite's outline is its rectangle, so the mesh's bounds are mapped onto the sprite's region of its texture.
void CustomSpriteInfo::FillMesh(Mesh& mesh) const {
    // `Set` refills a mesh in place, and the appending below would otherwise add to the old
    // vertices.
    mesh.Clear();
    const Rect bounds = Bounds();
    for (const Vec3& position : _vertices) {
        // With bounds from -1 to 3, an x of 0 gives the fraction 0.25. On a sprite whose region
        // runs from 0.5 to 0.75, that is u = 0.5 + 0.25 * 0.25 = 0.5625.
        const Vec2 fraction(InverseLerp(bounds.x, bounds.Max().x, position.x),
                            InverseLerp(bounds.y, bounds.Max().y, position.y));
        const Vec2 uv = _sprite->Uv().Min() + _sprite->Uv().Size() * fraction;
        mesh.Vertices.push_back({position, uv});
        mesh.Channels[0].emplace_back(uv, _sourceTextureWidth, 0);
    }
    mesh.Channels[1] = _boundsMask;
    std::size_t next = FirstExtraChannel;
    for (const TexCoords& set : _additionalUv) {
        // Sets that give no channel leave no gap, and sets beyond the last channel are dropped.
        if (std::vector<Vec4> channel = ToChannel(set, _vertices.size());
            !channel.empty() && next < mesh.Channels.size()) {
            mesh.Channels[next++] = std::move(channel);
        }
    }
    mesh.Indices.assign(_indices.begin(), _indices.end());
}

} // namespace Tools::VFX::Runtime::CustomSprites
