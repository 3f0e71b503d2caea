/*
 * Sizes the camera so that a minimum area stays in view at the current aspect.
 */
#include "app/Game/Core/CameraWidthKeeper.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

namespace Game {

void CameraWidthKeeper::Fit() {
    Camera& camera = Require(Owner().GetComponent<Camera>());
    // For a minimum view of 10 by 16 and an aspect of 0.5, the width needs a height of 20, so the
    // size is 10. At an aspect of 1 the height of 16 decides, and the size is 8.
    camera.SetOrthographicSize(std::max(_minView.y, _minView.x / camera.Aspect()) / 2);
}

} // namespace Game
