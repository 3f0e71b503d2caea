#include "ui/Core.UI/Layout/FittingRow.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace Core::UI {

namespace {

/// How many of `count` members the line `line` of `lines` even lines holds: the first lines take one more.
std::size_t InLine(std::size_t count, std::size_t lines, std::size_t line) {
    return count / lines + (line < count % lines ? 1 : 0);
}

} // namespace

void FittingRow::Describe(Fields& field) {
    field("spacing", _spacing);
    Super::Describe(field);
}

Engine::LayoutSizes FittingRow::Measure(int axis) {
    const Members members = GetMembers();
    float preferred = 0;
    for (const Ref<Engine::RectTransform>& member : members) {
        preferred = axis == 0 ? preferred + member->Size().x : std::max(preferred, member->Size().y);
    }
    if (axis == 0 && !members.empty()) {
        preferred += _spacing * static_cast<float>(members.size() - 1);
    }
    // It can be drawn smaller across, down to nothing; it keeps the height it asks for.
    return {axis == 0 ? TotalPadding(0) : preferred + TotalPadding(1), preferred + TotalPadding(axis), 0};
}

float FittingRow::LineWidth(const Members& members, std::size_t first, std::size_t count) const {
    float width = count > 0 ? _spacing * static_cast<float>(count - 1) : 0;
    for (std::size_t index = first; index < first + count; ++index) {
        width += members[index]->Size().x;
    }
    return width;
}

void FittingRow::ArrangeMembers(const Members& members, int axis) {
    if (members.empty()) {
        return;
    }
    const std::size_t count = members.size();
    float tallest = 0;
    for (const Ref<Engine::RectTransform>& member : members) {
        tallest = std::max(tallest, member->Size().y);
    }
    if (axis == 0) {
        // The number of lines at which they are drawn largest; the fewest among equals.
        _share = 0;
        _lines = 1;
        for (std::size_t lines = 1; lines <= count; ++lines) {
            float widest = 0;
            for (std::size_t line = 0, first = 0; line < lines; first += InLine(count, lines, line), ++line) {
                widest = std::max(widest, LineWidth(members, first, InLine(count, lines, line)));
            }
            const float high =
                static_cast<float>(lines) * tallest + std::max(_spacing, 0.f) * static_cast<float>(lines - 1);
            const float share = std::min({1.f, Room(0) / std::max(widest, 1e-3f), Room(1) / std::max(high, 1e-3f)});
            if (share > _share + 1e-4f) {
                _share = share;
                _lines = static_cast<int>(lines);
            }
        }
    }
    const auto lines = static_cast<std::size_t>(_lines);
    // Members may overlap along a line; lines never do.
    const float between = std::max(_spacing, 0.f);
    const float block = _share * (static_cast<float>(lines) * tallest + between * static_cast<float>(lines - 1));
    float across = StartOf(block, 1);
    for (std::size_t line = 0, first = 0; line < lines; first += InLine(count, lines, line), ++line) {
        const std::size_t inLine = InLine(count, lines, line);
        float along = StartOf(_share * LineWidth(members, first, inLine), 0);
        for (std::size_t index = first; index < first + inLine; ++index) {
            Engine::RectTransform& member = *members[index];
            const Vec2 size = member.Size();
            // The member is drawn smaller about its pivot: its drawn edge, not its rectangle's, starts at the place.
            if (axis == 0) {
                Place(member, 0, along + (_share - 1) * size.x * member.Pivot().x, size.x);
                member.Owner().SetLocalScale({_share, _share, 1});
            } else {
                // Centred in the height of its line.
                const float start = across + _share * (tallest - size.y) / 2;
                Place(member, 1, start + (_share - 1) * size.y * (1 - member.Pivot().y), size.y);
            }
            along += _share * (size.x + _spacing);
        }
        across += _share * (tallest + between);
    }
}

} // namespace Core::UI
