/*
 * Builds triangle lists out of quads and measures rectangles. The rectangle form of `AddQuad`
 * makes four corners and hands them to the other, which appends them with their indices.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    for (auto& channel : Channels) {
        channel.clear();
    }
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the insertion, as indices count from the start of the mesh: with 4 vertices
    // present, the new quad gets 4, 5, 6 and 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(Rect area, Rect uv, Color color, DistanceField field) {
    const auto corner = [&](float right, float up) {
        return Vertex{{area.x + area.width * right, area.y + area.height * up, 0},
                      {uv.x + uv.width * right, uv.y + uv.height * up},
                      color,
                      field};
    };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

Rect Mesh::Bounds() const {
    if (Vertices.empty()) {
        return {};
    }
    // Starting from a vertex rather than zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec2 min(Vertices.front().Position);
    Vec2 max = min;
    for (const Vertex& vertex : Vertices) {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
    }
    return Rect::FromCorners(min, max);
}

Rect BoundsOf(Rect area, const Mat4& transform) {
    // The transformed sides' absolute extents add up: a 2 by 1 area turned by 90 degrees has sides
    // (0, 2) and (-1, 0), so its size is (1, 2).
    const Vec2 size = glm::abs(Vec2(transform[0]) * area.width) + glm::abs(Vec2(transform[1]) * area.height);
    return Rect::FromCenter(transform * Vec4(area.Center(), 0, 1), size);
}

Rect PartOf(Rect whole, Rect fractions) {
    return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y, whole.width * fractions.width,
            whole.height * fractions.height};
}

} // namespace Engine
