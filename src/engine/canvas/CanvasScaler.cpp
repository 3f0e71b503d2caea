#include "engine/canvas/CanvasScaler.h"

#include "engine/fields/Fields.h"

namespace Engine {

void CanvasScaler::Describe(Fields& field) {
    field("reference", Reference);
    field("match", Match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / glm::max(Reference, Vec2(1));
    return Match ? std::pow(ratio.x, 1 - *Match) * std::pow(ratio.y, *Match) : std::min(ratio.x, ratio.y);
}

} // namespace Engine
