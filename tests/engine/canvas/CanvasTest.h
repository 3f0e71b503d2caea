#pragma once

#include "engine/canvas/Canvas.h"
#include "tests/kit/PixelTest.h"

namespace Engine {

/// A canvas of 100 x 100 units, each a pixel.
class CanvasTest : public Kit::PixelTest {
protected:
    /// Builds the canvas with these children, and runs a frame.
    Entity& Show(std::string_view children) {
        Entity& root = Build(fmt::format(
            R"({{"size": 100, "Canvas": {{}}, "GraphicRaycaster": {{}}, "EventSystem": {{}}, "children": {{{}}}}})",
            children));
        Step();
        return root;
    }

    static Rect ScreenRect(std::string_view name) {
        const Rect rect = ScreenRectOf(Find(name).GetRect());
        return Rect::FromCorners(glm::round(rect.Min()), glm::round(rect.Max()));
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

} // namespace Engine
