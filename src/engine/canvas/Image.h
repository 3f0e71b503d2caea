#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Where a partly filled image begins. `Radial` starts at the top and turns clockwise, `RadialBack` the other way.
BOOST_DEFINE_ENUM_CLASS(FillOrigin, Left, Right, Bottom, Top, Radial, RadialBack)

/// A sprite in a rectangle, or plain colour without one. A sprite with a border is sliced unless "mode" says otherwise.
class Image : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Image, Graphic)

    void Describe(Fields& field) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite while it is not null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    void SetMode(SpriteDrawMode mode);
    /// Fits the sprite into the rectangle, about the pivot, instead of stretching it.
    void SetKeepAspect(bool keep);

    /// The share that shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillOrigin(FillOrigin origin);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    LayoutSizes Measure(int axis) override;

protected:
    void BuildMesh(Mesh& mesh) override;
    const Texture* GetTexture() const override;

private:
    const Sprite* Shown() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }
    Rect Area() const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    std::optional<SpriteDrawMode> _mode;
    bool _keepAspect = false;
    /// Scales borders and tiles.
    float _borderScale = 1;
    bool _withCenter = true;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
};

} // namespace Engine
