/*
 * Cuts triangles along straight lines and interpolates new corners where an edge crosses. AddSide
 * does each cut by appending to a target, so KeepSector can chain cuts and join two pieces in one
 * mesh. Both public functions first move the caller's mesh out and then write the result into it.
 */
#include "engine/canvas/MeshCutting.h"

#include <numbers>

namespace Engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Color, to.Color, t), from.Field};
}

/// Appends the part of `source` on the normal's side to `target`.
void AddSide(const Mesh& source, Vec2 point, Vec2 normal, Mesh& target) {
    for (std::size_t triangle = 0; triangle + 2 < source.Indices.size(); triangle += 3) {
        const auto first = static_cast<std::uint32_t>(target.Vertices.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = source.Vertices[source.Indices[triangle + corner]];
            const Vertex& to = source.Vertices[source.Indices[triangle + (corner + 1) % 3]];
            const float fromSide = glm::dot(Vec2(from.Position) - point, normal);
            const float toSide = glm::dot(Vec2(to.Position) - point, normal);
            // A corner on the line counts as kept. An edge is cut only if its ends differ in this
            // test, so the divisor below is never zero: distances of 3 and -1 give a cut at 0.75.
            if (fromSide >= 0) {
                target.Vertices.push_back(from);
            }
            if ((fromSide >= 0) != (toSide >= 0)) {
                target.Vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
            }
        }
        // A cut triangle leaves no corners, three or four. The fan around the first corner makes
        // zero, one or two triangles of them.
        for (std::uint32_t last = first + 2; last < target.Vertices.size(); ++last) {
            target.Indices.insert(target.Indices.end(), {first, last - 1, last});
        }
    }
}

} // namespace

void KeepSide(Mesh& mesh, Vec2 point, Vec2 normal) {
    const Mesh whole = std::exchange(mesh, {});
    AddSide(whole, point, normal, mesh);
}

void KeepSector(Mesh& mesh, Vec2 center, float turns) {
    const float direction = turns < 0 ? -1 : 1;
    const float angle = std::abs(turns) * 2 * std::numbers::pi_v<float>;
    const Vec2 firstHalf(direction, 0);
    // The normal of the sector's closing edge. A quarter turn clockwise gives (0, 1), which keeps
    // what is above the centre; with the right half that leaves the top right quarter.
    const Vec2 beforeEnd(-std::cos(angle) * direction, std::sin(angle));

    // Up to half a turn the sector is convex; beyond that it is a half and a convex rest.
    const bool overHalf = std::abs(turns) > 0.5f;
    const Mesh whole = std::exchange(mesh, {});
    Mesh lastHalf;
    // For 0.75 turns this takes the left half, the next cut keeps its lower part, and the whole
    // right half is added at the end.
    AddSide(whole, center, overHalf ? -firstHalf : firstHalf, lastHalf);
    AddSide(lastHalf, center, beforeEnd, mesh);
    if (overHalf) {
        AddSide(whole, center, firstHalf, mesh);
    }
}

} // namespace Engine
