/*
 * Moves an entity between rendering layers, does the small sums behind a motion's easing and
 * heading, and looks up an entity's camera. The functions are independent of one another and keep
 * no state between calls. Only the layer switch changes the entity it is given.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Motion/AnimationsHelper.h"

#include "board/Game.CoreKernel.AnimationsGraph/Motion/Easing.h"
#include "engine/render/SortingGroup.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Game::CoreKernel {

namespace AnimationsHelper {
namespace {

constexpr int OrderAboveBoard = 5;

int NumberOf(Layer layer) {
    switch (layer) {
    case Layer::Gameplay: return int(UI::UILayer::Gameplay);
    case Layer::Overlay: return int(UI::UILayer::Overlay);
    default: return int(UI::UILayer::UI);
    }
}

Quat Heading(Vec2 leg) {
    // `atan2` measures from the x axis, so 90 is taken off to make up the zero: a leg of (1, 0)
    // gives -90. A leg of no length would give -90 too, hence its own case.
    return leg == Vec2() ? Quat() : FromEulerDegrees({0, 0, glm::degrees(std::atan2(leg.y, leg.x)) - 90});
}

} // namespace

void SwitchLayer(Entity* target, Layer layer) {
    if (!target || target->Layer() == NumberOf(layer)) {
        return;
    }
    // 1 on leaving Gameplay, -1 on entering it, 0 between the other layers. It must be worked out
    // before `SetLayer` overwrites the old layer.
    const int steps = int(target->Layer() == int(UI::UILayer::Gameplay)) - int(layer == Layer::Gameplay);
    SetLayer(*target, NumberOf(layer), true);
    if (auto* group = target->GetComponent<SortingGroup>()) {
        group->SetSortingOrder(group->SortingOrder() + steps * OrderAboveBoard);
    }
}

float InOutCubic(float t) {
    return Easing::Cubic::InOut(t);
}

float SmoothStep(float min, float max, float value) {
    const float x = Clamp01((value - min) / (max - min));
    return x * x * (3 - 2 * x);
}

MiddleRotation GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 first = b - a;
    const Vec2 second = c - b;
    // Legs of 3 and 1 give 0.75, which turns the result towards the second heading.
    const float weight = InverseLerp(0, glm::length(first) + glm::length(second), glm::length(first));
    return {glm::slerp(Heading(first), Heading(second), weight), weight};
}

} // namespace AnimationsHelper

Camera* SceneObjectExtensions::GetCamera(const Entity& target) {
    try {
        return &Core::GetCamera(target);
    } catch (const StateError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

} // namespace Game::CoreKernel
