/*
 * Maps between world, screen and viewport for an orthographic camera, and lists the enabled
 * cameras by depth. The conversions share PixelSize and PixelsPerUnit, so they follow the current
 * screen size at each call. OnEnable and OnDisable keep the registry that All reads.
 */
#include "engine/render/Camera.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/render/Enabled.h"
#include "engine/scene/Entity.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr int LayerCount = 32;
constexpr float SmallestSize = 1e-5f;

/// An asset lists the numbers of the layers.
struct LayerList {
    static void Read(std::uint32_t& mask, const JsonReader& in, FieldOptions) {
        mask = 0;
        // Layers 0 and 3 give 1 + 8 = 9; the unsigned 1 lets layer 31 reach the top bit.
        in.ForEachElement([&](const JsonReader& layer) { mask |= 1U << layer.Integer(0, LayerCount - 1); });
    }
};

} // namespace

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    All(cameras);
    return cameras;
}

void Camera::All(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& camera : Enabled<Camera>::All()) {
        // Inserting after equal depths keeps cameras of the same depth in registry order.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
}

void Camera::Describe(Fields& field) {
    field("orthographicSize", _orthographicSize);
    field("depth", _depth);
    field.With<LayerList>("cullingMask", _cullingMask);
    field("background", _background);
    field("allowMultisampling", _allowMultisampling);
    Super::Describe(field);
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, as Aspect and the conversions divide by it.
    return glm::max(Vec2(Platform::Current().Screen.Size), Vec2(1));
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

float Camera::PixelsPerUnit() const {
    // The orthographic size is half the height in view: 5 on a screen 1000 pixels high gives 100.
    return PixelSize().y / (2 * std::max(_orthographicSize, SmallestSize));
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Mat4 toScreen =
        glm::scale(glm::translate(Mat4(1), Vec3(PixelSize() * 0.5f, 0)), Vec3(Vec2(PixelsPerUnit()), 1));
    // Applied from right to left: move the camera to the origin, undo its rotation, scale to
    // pixels, then shift to the centre of the screen.
    return glm::translate(toScreen * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToScreenMatrix() * Vec4(point, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Undoes WorldToScreenMatrix step by step; z was never scaled, so it passes as it is.
    const Vec3 local((Vec2(point) - PixelSize() * 0.5f) / PixelsPerUnit(), point.z);
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return WorldToScreenPoint(point) / Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point * Vec3(PixelSize(), 1));
}

void Camera::OnEnable() {
    Enabled<Camera>::Add(this);
}

void Camera::OnDisable() {
    Enabled<Camera>::Remove(this);
}

} // namespace Engine
