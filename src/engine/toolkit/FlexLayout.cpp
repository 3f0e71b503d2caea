/*
 * Turns resolved styles into rectangles, so Restyle must have run first. Place breaks an element's
 * children into lines, measures them through Lines, and hands each line to PlaceLine, which calls
 * Place again for each child. Rectangles here have y running down from the parent's top left
 * corner; the sign is flipped only when the transform is written. No state is kept between calls.
 */
#include "engine/toolkit/FlexLayout.h"

#include "engine/scene/RectTransform.h"

namespace Engine::Toolkit {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

// Sides are left, bottom, right, top: (10, 5, 20, 8) takes 30 of the width and 13 of the height.
Vec2 PaddingOf(const Style& style) {
    const Vec4 sides = style.Padding.value_or(Vec4());
    return {sides.x + sides.z, sides.y + sides.w};
}

std::vector<Element*> Shown(const Element& parent, bool absolute) {
    std::vector<Element*> shown;
    for (const Ref<Element>& child : parent.Children()) {
        if (child->Owner().IsActiveSelf() && child->Resolved().Absolute.value_or(false) == absolute) {
            shown.push_back(child.Get());
        }
    }
    return shown;
}

// Spare room may be negative: at -40, centred content starts 20 before the origin and overflows
// evenly on both sides.
float OffsetIn(float spare, std::optional<Alignment> alignment) {
    return alignment == Alignment::Center ? spare / 2 : alignment == Alignment::End ? spare : 0;
}

// An unset Align counts as Stretch. A size of the child's own on that axis prevents it; MinWidth
// and MaxHeight do not.
bool Stretches(const Style& parent, const Style& child, int axis) {
    return parent.Align.value_or(Alignment::Stretch) == Alignment::Stretch &&
           (axis == X ? !child.Width && !child.RelativeWidth : !child.Height);
}

} // namespace

// A fixed width is capped at what is available, a relative one is not. Otherwise a row adds up its
// children and a column takes the widest: 50 and 70 with a gap of 10 and padding of 5 on each side
// need 140, cut to 120 if that is all there is. The cap also beats MinWidth.
float FlexLayout::NaturalWidth(Element& element, float available) {
    const Style& style = element.Resolved();
    if (style.Width || style.RelativeWidth) {
        return style.Width ? std::min(*style.Width, available) : *style.RelativeWidth * available;
    }
    const float inner = available - PaddingOf(style).x;
    Line line;
    for (Element* child : Shown(element, false)) {
        line.push_back({child, {NaturalWidth(*child, inner), 0}});
    }
    const float children = style.Row.value_or(false) ? Length(line, X, style.Gap.value_or(0)) : Thickness(line, X);
    const float width = std::max(children, element.ContentSize(inner).x) + PaddingOf(style).x;
    return std::min(std::max(width, style.MinWidth.value_or(0)), available);
}

float FlexLayout::NaturalHeight(Element& element, float width) {
    const Style& style = element.Resolved();
    if (style.Height) {
        return *style.Height;
    }
    const float inner = width - PaddingOf(style).x;
    const float gap = style.Gap.value_or(0);
    // Starts one gap short to cancel the one added before the first line: with a gap of 10, lines
    // of 30 and 40 give -10 + 40 + 50 = 80. Without lines, the maximum below discards the negative
    // start.
    float children = -gap;
    for (const Line& line : Lines(element, inner)) {
        children += gap + (style.Row.value_or(false) ? Thickness(line, Y) : Length(line, Y, gap));
    }
    const float height = std::max(children, element.ContentSize(inner).y) + PaddingOf(style).y;
    return std::min(height, style.MaxHeight.value_or(height));
}

std::vector<FlexLayout::Line> FlexLayout::Lines(Element& parent, float width) {
    const Style& style = parent.Resolved();
    const bool isRow = style.Row.value_or(false);
    const float gap = style.Gap.value_or(0);
    std::vector<Line> lines;
    for (Element* child : Shown(parent, false)) {
        const float natural = !isRow && Stretches(style, child->Resolved(), X) ? width : NaturalWidth(*child, width);
        // At a width of 100 and a gap of 10, children of 40, 40 and 30 break before the third, as
        // 90 + 10 + 30 is too much. A child too wide for any line still gets one.
        if (lines.empty() ||
            (isRow && style.Wrap.value_or(false) && Length(lines.back(), X, gap) + gap + natural > width)) {
            lines.emplace_back();
        }
        lines.back().push_back({child, {natural, 0}});
    }
    for (Line& line : lines) {
        if (isRow) {
            // Widths must be final before heights are measured, since a height may depend on the
            // width.
            Share(line, X, width, gap);
        }
        for (Slot& slot : line) {
            slot.size.y = NaturalHeight(*slot.element, slot.size.x);
        }
    }
    return lines;
}

float FlexLayout::Length(const Line& line, int axis, float gap) {
    float length = 0;
    for (const Slot& slot : line) {
        length += slot.size[axis] + gap;
    }
    return line.empty() ? 0 : length - gap;
}

float FlexLayout::Thickness(const Line& line, int axis) {
    float thickness = 0;
    for (const Slot& slot : line) {
        thickness = std::max(thickness, slot.size[axis]);
    }
    return thickness;
}

// With room for 200, two slots of 50 and a gap of 20, 80 is spare; growing by 1 and 3 gives 70 and
// 110. When room is lacking the same shares shrink the slots, down to zero at most. If none grows,
// sizes stay and the line may overflow.
void FlexLayout::Share(Line& line, int axis, float room, float gap) {
    const auto shareOf = [](const Slot& slot) { return slot.element->Resolved().Grow.value_or(0); };
    const float shares = std::transform_reduce(line.begin(), line.end(), 0.0f, std::plus(), shareOf);
    const float spare = room - Length(line, axis, gap);
    for (Slot& slot : line) {
        slot.size[axis] = std::max(slot.size[axis] + (shares > 0 ? spare * shareOf(slot) / shares : 0), 0.0f);
    }
}

void FlexLayout::PlaceLine(Line& line, const Style& style, Vec2 origin, Vec2 room) {
    const int along = style.Row.value_or(false) ? X : Y;
    const int across = 1 - along;
    const float gap = style.Gap.value_or(0);
    // For a column, this is where heights grow. A row's widths were already shared in Lines.
    Share(line, along, room[along], gap);
    origin[along] += OffsetIn(room[along] - Length(line, along, gap), style.Justify);
    for (auto& [element, size] : line) {
        if (Stretches(style, element->Resolved(), across)) {
            size[across] = room[across];
        }
        Vec2 corner = origin;
        corner[across] += OffsetIn(room[across] - size[across], style.Align);
        Place(*element, Rect::FromCorners(corner, corner + size));
        origin[along] += size[along] + gap;
    }
}

void FlexLayout::Place(Element& element, const Rect& rect) {
    constexpr Vec2 topLeft(0, 1);
    // The translation moves the element and all below it, but not its siblings.
    const Vec2 corner = rect.Min() + element.Translation();
    element.Owner().GetRect().Set(topLeft, topLeft, topLeft, {corner.x, -corner.y}, rect.Size());

    const Style& style = element.Resolved();
    const Vec4 padding = style.Padding.value_or(Vec4());
    const Vec2 inner = rect.Size() - PaddingOf(style);
    Vec2 origin(padding.x, padding.w);
    std::vector<Line> lines = Lines(element, inner.x);
    for (Line& line : lines) {
        // A single line gets the full inner height, so its children can stretch or be aligned in
        // it; several lines get only their own thickness.
        const float height = lines.size() == 1 ? inner.y : Thickness(line, Y);
        PlaceLine(line, style, origin, {inner.x, height});
        origin.y += height + style.Gap.value_or(0);
    }
    // Absolute children take no room in the flow and start at the corner itself, ignoring the
    // padding.
    for (Element* child : Shown(element, true)) {
        const float width = NaturalWidth(*child, rect.width);
        const bool fills = child->Resolved().Fill.value_or(false);
        Place(*child, Rect::FromCorners({}, fills ? rect.Size() : Vec2(width, NaturalHeight(*child, width))));
    }
    element.OnLaidOut();
}

} // namespace Engine::Toolkit
