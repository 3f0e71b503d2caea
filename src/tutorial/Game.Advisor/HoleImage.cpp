/*
 * Draws a rectangle with holes cut out of it and tells which screen points lie outside them. The
 * holes are kept in the rectangle's own local space, and both the mesh and the hit test count how
 * many of them contain a point. Overlapping holes therefore need no merging.
 */
#include "tutorial/Game.Advisor/HoleImage.h"

#include "engine/canvas/Canvas.h"

namespace Game::Advisor {

void HoleImage::Describe(Fields& field) {
    field("cornerRadius", _cornerRadius);
    Super::Describe(field);
}

void HoleImage::SetHoles(std::vector<Rect> holes) {
    _holes = std::move(holes);
    SetMeshDirty();
}

// Counts the holes as plain rectangles, so a point on the filled sliver of a rounded corner still
// answers false.
bool HoleImage::LetsHit(Vec2 screenPoint) const {
    return HolesAt(ScreenToLocal(Owner(), screenPoint)) == 0;
}

void HoleImage::BuildMesh(Mesh& mesh) {
    // The edges cut the area into cells, each of which is wholly in a hole or wholly outside.
    const std::vector<float> columns = Edges(0), rows = Edges(1);
    for (std::size_t x = 1; x < columns.size(); ++x) {
        for (std::size_t y = 1; y < rows.size(); ++y) {
            const Rect cell = Rect::FromCorners({columns[x - 1], rows[y - 1]}, {columns[x], rows[y]});
            // With an area from 0 to 100 and a hole from 40 to 60 on both axes, the edges 0, 40,
            // 60, 100 make nine cells, and only the middle one is left out.
            if (HolesAt(cell.Center()) == 0) {
                mesh.AddQuad(cell, {});
            }
        }
    }
    for (const Rect& hole : _holes) {
        RoundCorners(mesh, hole);
    }
}

std::vector<float> HoleImage::Edges(int axis) const {
    const Rect& area = GetRect().LocalRect();
    std::vector<float> edges{area.Min()[axis], area.Max()[axis]};
    for (const Rect& hole : _holes) {
        edges.insert(edges.end(), {hole.Min()[axis], hole.Max()[axis]});
    }
    // Neighbouring edges bound a cell, so they must be in order; equal edges only make cells with
    // no area.
    std::ranges::sort(edges);
    return edges;
}

void HoleImage::RoundCorners(Mesh& mesh, const Rect& hole) const {
    constexpr int Segments = 6;
    // Half the hole's shorter side is the limit, so that arcs never cross: 20 becomes 15 in a hole
    // 30 wide.
    const float radius = std::min({_cornerRadius, hole.width / 2, hole.height / 2});
    for (const Vec2& outwards : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec2 corner = hole.Center() + outwards * hole.Size() / 2.0f;
        // Only where the holes together turn outwards: a corner that another hole meets or overlaps stays square.
        if (HolesAt(corner - outwards) > 1 || HolesAt(corner + outwards * 0.5f) > 0 ||
            HolesAt(corner + Vec2(outwards.x, -outwards.y) * 0.5f) > 0 ||
            HolesAt(corner + Vec2(-outwards.x, outwards.y) * 0.5f) > 0) {
            continue;
        }
        const auto tip = std::uint32_t(mesh.Vertices.size());
        mesh.Vertices.push_back({Vec3(corner, 0), {}, Color::White()});
        for (std::uint32_t step = 0; step <= Segments; ++step) {
            const float angle = glm::radians(90.0f) * float(step) / Segments;
            // With radius 10 and `outwards` (1, 1), the arc runs from 10 below the corner to 10
            // left of it.
            const Vec2 onArc = corner + outwards * radius * (Vec2(std::cos(angle), std::sin(angle)) - 1.0f);
            mesh.Vertices.push_back({Vec3(onArc, 0), {}, Color::White()});
            if (step > 0) {
                mesh.Indices.insert(mesh.Indices.end(), {tip, tip + step, tip + step + 1});
            }
        }
    }
}

int HoleImage::HolesAt(Vec2 point) const {
    return int(std::ranges::count_if(_holes, [&](const Rect& hole) { return hole.Contains(point); }));
}

} // namespace Game::Advisor
