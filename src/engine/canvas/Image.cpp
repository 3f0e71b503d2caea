/*
 * Builds the mesh for a sprite, or for a plain quad when none is shown. BuildMesh takes the
 * rectangle from Area, has it filled whole, and then cuts away the share that the fill amount
 * hides. The setters mark the mesh dirty. Only a change of the sprite itself also marks the
 * layout, since Measure reads that sprite and never the override.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/MeshCutting.h"
#include "engine/fields/Fields.h"

namespace Engine {
namespace {

void CutToFill(Mesh& mesh, Rect area, FillOrigin origin, float amount) {
    // For a 200 by 100 area and an amount of 0.25 this is (50, 25). Each straight case uses one
    // component, as its normal lies along one axis and points back to the side where the fill
    // begins.
    const Vec2 reach = area.Size() * amount;
    switch (origin) {
    case FillOrigin::Left: return KeepSide(mesh, area.Min() + reach, {-1, 0});
    case FillOrigin::Right: return KeepSide(mesh, area.Max() - reach, {1, 0});
    case FillOrigin::Bottom: return KeepSide(mesh, area.Min() + reach, {0, -1});
    case FillOrigin::Top: return KeepSide(mesh, area.Max() - reach, {0, 1});
    case FillOrigin::Radial: return KeepSector(mesh, area.Center(), amount);
    case FillOrigin::RadialBack: return KeepSector(mesh, area.Center(), -amount);
    }
}

} // namespace

void Image::Describe(Fields& field) {
    field("sprite", _sprite);
    field("mode", _mode);
    field("keepAspect", _keepAspect);
    field("borderScale", _borderScale);
    field("center", _withCenter);
    field("fill", _fillAmount);
    field("fillFrom", _fillOrigin);
    Super::Describe(field);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        SetMeshDirty();
        SetLayoutDirty();
    }
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    _overrideSprite = std::move(sprite);
    SetMeshDirty();
}

void Image::SetMode(SpriteDrawMode mode) {
    _mode = mode;
    SetMeshDirty();
}

void Image::SetKeepAspect(bool keep) {
    _keepAspect = keep;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // The exchange returns the old amount, so 1.5 on an image that is already full changes
    // nothing.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) {
        SetMeshDirty();
    }
}

void Image::SetFillOrigin(FillOrigin origin) {
    _fillOrigin = origin;
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRect().SetSize(_sprite->Size());
    }
}

LayoutSizes Image::Measure(int axis) {
    if (!_sprite) {
        return {};
    }
    const Vec4 border = _sprite->Border();
    // A sprite with a border asks only for room for its two borders along the axis: 10 and 14 at a
    // scale of 2 make 48.
    return {.Preferred = border == Vec4(0) ? _sprite->Size()[axis] : (border[axis] + border[axis + 2]) * _borderScale};
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect area = Area();
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0) {
        return;
    }
    if (const Sprite* sprite = Shown()) {
        // Keeping the aspect turns automatic slicing off, but a mode that was set explicitly still
        // wins.
        const bool slices = sprite->Border() != Vec4(0) && !_keepAspect;
        const SpriteDrawMode mode = _mode.value_or(slices ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple);
        sprite->Fill(mesh, area, mode, _borderScale, Color::White(), _withCenter);
    } else {
        mesh.AddQuad(area, {0, 0, 1, 1});
    }
    // The cut follows the fill, so a partial image is uncovered and not squeezed.
    if (_fillAmount < 1) {
        CutToFill(mesh, area, _fillOrigin, _fillAmount);
    }
}

const Texture* Image::GetTexture() const {
    return Shown() ? Shown()->GetTexture().get() : nullptr;
}

Rect Image::Area() const {
    const RectTransform& rect = GetRect();
    if (!_keepAspect || !Shown()) {
        return rect.LocalRect();
    }
    const Vec2 ratio = rect.Size() / Shown()->Size();
    // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 rectangle has
    // ratios 0.5 and 1, and becomes 100 by 50.
    const Vec2 size = Shown()->Size() * std::min(ratio.x, ratio.y);
    return Rect::FromCorners(-size * rect.Pivot(), size * (1.f - rect.Pivot()));
}

} // namespace Engine
