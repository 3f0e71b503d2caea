/*
 * Loads the yardstick scene's pictures, places its sprites and draws it through BareQuads. Places
 * depend on nothing but index and frame, so a frame can be drawn again exactly.
 */
#include "bench/SpriteField.h"

#include "engine/assets/Assets.h"

#include <GLES3/gl3.h>

namespace Bench {

using namespace Engine;

SpriteField::SpriteField() : _backdrop(Assets::Load<Sprite>("art/backdrop/pattern")) {
    for (const std::string& address : Assets::List("art/icons")) {
        _icons.push_back(Assets::Load<Sprite>(address));
    }
}

Vec2 SpriteField::PlaceOf(int index, int frame) {
    const Vec2 phase = Vec2(1.7f, 2.3f) * float(index + 1) + Vec2(0.021f, 0.013f) * float(frame);
    // The sine stays within -1 and 1, so centres keep to 270 ± 210 across and 480 ± 420 up, and a
    // sprite 120 wide never crosses the edge.
    return ScreenSize / 2.f + (ScreenSize - SpriteSize) / 2.f * glm::sin(phase);
}

void SpriteField::DrawBare(BareQuads& bare, int frame) const {
    bare.Begin();
    bare.Add(*_backdrop, Rect::FromCorners({}, ScreenSize));
    for (int i = 0; i < Count; ++i) {
        bare.Add(*Picture(i), Rect::FromCenter(PlaceOf(i, frame), SpriteSize));
    }
    bare.End();
}

double SecondsToDraw(const std::function<void()>& draw) {
    // Not the game's clock, which the benchmark may be driving.
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Bench
