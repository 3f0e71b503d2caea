#pragma once

#include "engine/render/Sprite.h"
#include "fx/Tools.VFX/MaterialInstances.h"

namespace Tools::VFX::Runtime::CustomSprites {

/// A sprite's picture on a mesh of the designer's. The mesh and the derived materials are shared by all who show it,
/// and go with the last of them.
class CustomSpriteInfo final : public Engine::Asset {
    ENGINE_TYPE(CustomSpriteInfo, Engine::Asset)

    static constexpr int DynamicBatchingMaxVertices = 300;
    static constexpr int DynamicBatchingMaxVertexAttr = 900;

    /// One extra set of coordinates, in whichever width it needs.
    struct TexCoords {
        std::vector<Engine::Vec2> Uv2;
        std::vector<Engine::Vec3> Uv3;
        std::vector<Engine::Vec4> Uv4;

        void Describe(Engine::Fields& field);
    };

    struct Info {
        std::shared_ptr<Engine::Sprite> Sprite;
        int VerticesCount = 0;
        int TrianglesCount = 0;
    };

    /// A renderer's share in a mesh and its material.
    struct Lease {
        std::shared_ptr<const Engine::Mesh> Mesh;
        std::shared_ptr<Engine::Material> Material;
    };

    void Describe(Engine::Fields& field) override;

    bool IsValid() const;
    /// Plain white without a sprite.
    std::shared_ptr<Engine::Texture> GetTexture() const;
    Info GetInfo() const;
    /// A mesh that is being shown follows, if the new data is valid.
    void Set(std::shared_ptr<Engine::Sprite> sprite, int sourceTextureWidth, std::vector<Engine::Vec3> vertices,
             std::vector<Engine::Vec4> boundsMask, std::vector<TexCoords> uv, std::vector<int> indices);

    bool IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const;
    static bool IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute);

    /// Invalid data is logged, and gives no mesh.
    Lease GetMesh(bool useRandomOffset, Engine::MaskInteraction maskInteraction,
                  const std::shared_ptr<Engine::Material>& sourceMaterial);
    void ReleaseMesh(Lease& lease);

private:
    /// By source material.
    using Materials = std::unordered_map<const Engine::Material*, MaterialInstances>;
    struct Batched;

    std::shared_ptr<Engine::Material> GetMaterial(bool useRandomOffset, Engine::MaskInteraction maskInteraction,
                                                  const std::shared_ptr<Engine::Material>& source);
    Engine::Rect Bounds() const;
    void FillMesh(Engine::Mesh& mesh) const;

    std::shared_ptr<Engine::Sprite> _sprite;
    int _sourceTextureWidth = 0;
    std::vector<Engine::Vec3> _vertices;
    std::vector<Engine::Vec4> _boundsMask;
    std::vector<TexCoords> _additionalUv;
    std::vector<int> _indices;

    Materials _materialsInstanced;
    std::weak_ptr<Engine::Mesh> _mesh;
};

} // namespace Tools::VFX::Runtime::CustomSprites
