#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A component beside a camera that reworks its finished image, while it is enabled.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    /// The material to pass this frame's image through, as its main texture. Null leaves the image as it is.
    virtual const Material* ImageMaterial() = 0;
};

/// An orthographic view along +z that fills the screen. Screen points are pixels from the bottom left, viewport points
/// run from 0 to 1, and the z of both is the distance in front of the camera.
class Camera final : public Component {
    ENGINE_TYPE(Camera, Component)

    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();
    static void All(std::vector<Ref<Camera>>& cameras);

    void Describe(Fields& field) override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// A camera draws over those of lower depth.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// One bit for each entity layer that it draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return (_cullingMask >> layer & 1) != 0; }
    /// Without one, what earlier cameras drew shows through.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    bool AllowMultisampling() const { return _allowMultisampling; }
    void SetAllowMultisampling(bool allow) { _allowMultisampling = allow; }

    Vec2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    Mat4 WorldToScreenMatrix() const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    float _depth = 0;
    std::uint32_t _cullingMask = ~0U;
    std::optional<Color> _background;
    bool _allowMultisampling = true;
};

} // namespace Engine
