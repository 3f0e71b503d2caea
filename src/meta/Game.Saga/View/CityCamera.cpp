#include "meta/Game.Saga/View/CityCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

namespace Game::Saga {

void CityCamera::OnUpdate() {
    Camera& camera = Require(Owner().GetComponent<Camera>());
    camera.SetOrthographicSize(std::max(_size.y, _size.x / camera.Aspect()) / 2);
}

} // namespace Game::Saga
