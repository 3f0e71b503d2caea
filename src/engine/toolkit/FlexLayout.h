#pragma once

#include "engine/toolkit/Element.h"

namespace Engine::Toolkit {

/// Lays elements out in rows and columns, by their resolved styles. Widths are settled first, and heights follow.
class FlexLayout {
public:
    /// Puts an element at `rect` inside its parent, and lays out all below it.
    static void Place(Element& element, const Rect& rect);

private:
    struct Slot {
        Element* element;
        Vec2 size;
    };
    using Line = std::vector<Slot>;

    static float NaturalWidth(Element& element, float available);
    static float NaturalHeight(Element& element, float width);
    /// The children in the flow, with their widths settled and their natural heights. A column is one line.
    static std::vector<Line> Lines(Element& parent, float width);
    static float Length(const Line& line, int axis, float gap);
    static float Thickness(const Line& line, int axis);
    /// Shares what is left of `room` along the axis, or lacking, among those that grow.
    static void Share(Line& line, int axis, float room, float gap);
    static void PlaceLine(Line& line, const Style& style, Vec2 origin, Vec2 room);
};

} // namespace Engine::Toolkit
