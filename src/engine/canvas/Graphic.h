#pragma once

#include "engine/render/Batcher.h"
#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

/// A component beside a graphic that reworks its mesh, while it is enabled. It calls the graphic's `SetMeshDirty`
/// when its effect changes.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

/// A component that lets the pointer through parts of the graphics on and below its entity, while it is enabled.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool LetsHit(Vec2 screenPoint) const = 0;
};

/// What a canvas draws and the pointer hits; an entity has at most one. Its whole rectangle takes hits, however little
/// of it shows. This class itself draws nothing, which makes it a touch area. A class that overrides a callback calls
/// this one's as well.
class Graphic : public Component {
    ENGINE_TYPE(Graphic, Component)

    void Describe(Fields& field) override;

    /// It tints the mesh as it is drawn, so changing it rebuilds nothing.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& GetRect() const { return Owner().GetRect(); }
    /// Whether a world point is in its rectangle, grown by the hit margin.
    bool Covers(Vec2 worldPoint) const;

    /// In the entity's space. It is built when it is asked for, and kept until `SetMeshDirty`.
    const Mesh& GetMesh();
    void SetMeshDirty() { _meshDirty = true; }
    /// For a change of the size that it would like to have.
    void SetLayoutDirty();

    /// Its transform, texture and material.
    DrawState BaseState() const;
    /// `state` is the base state with the tint and the clipping. Must not change the scene.
    virtual void Draw(Batcher& batcher, const DrawState& state);

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(Mesh&) {}
    /// Null for the material's, or plain white.
    virtual const Texture* GetTexture() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;

private:
    Color _color;
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;
    /// Left, bottom, right, top; outwards.
    Vec4 _hitMargin;
    Mesh _mesh;
    bool _meshDirty = true;
    /// A graphic that stands still, and is not clipped, is drawn as it was in the last frame.
    Batcher::Memo _drawn;
};

} // namespace Engine
