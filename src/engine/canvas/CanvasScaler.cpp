/*
 * Turns a screen size into a single scale factor by comparing it with the reference size in each
 * direction.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/fields/Fields.h"

namespace Engine {

void CanvasScaler::Describe(Fields& field) {
    field("reference", Reference);
    field("mode", Mode);
    field("match", Match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // The reference counts as at least 1 each way, so that a zero in it is never divided by.
    const Vec2 ratio = screenSize / glm::max(Reference, Vec2(1));
    if (Mode == ScreenMatch::WidthOrHeight) {
        const float match = Clamp01(MatchFor(screenSize));
        // Powers blend the ratios evenly: 2 and 0.5 with a match of 0.5 give 1.
        return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    }
    // A screen of 1080 by 2160 against 1440 by 2560 has ratios 0.75 and 0.84375. Expand takes
    // 0.75, which makes the canvas 1440 by 2880 units.
    return Mode == ScreenMatch::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

} // namespace Engine
