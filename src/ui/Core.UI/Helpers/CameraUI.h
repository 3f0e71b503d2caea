#pragma once

#include "engine/render/Camera.h"
#include "foundation/Core.Common/ComponentSingleton.h"

namespace Core::UI {

/// Names the camera that draws the interface.
class CameraUI final : public ComponentSingleton<CameraUI> {
    ENGINE_TYPE(CameraUI, ComponentSingleton)

    void Describe(Fields& field) override { field("camera", _camera); }

    Camera& GetCamera() const { return *_camera; }

private:
    Ref<Camera> _camera;
};

} // namespace Core::UI
