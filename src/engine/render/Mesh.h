#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// Has a vertex read its single-channel texture as a signed-distance field. An outline or a shadow is the same quad
/// again with a lower edge, so it needs no material and batches with everything else.
struct DistanceField {
    /// How much the field (0 to 1) rises over one local unit. Zero for an ordinary picture.
    float Slope = 0;
    /// The field's value on the outline; lower is bolder.
    float Edge = 0.5f;
    /// Width of the blur in field values, on top of the one screen pixel that smooths every edge.
    float Softness = 0;
};

struct Vertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    /// Straight alpha.
    Engine::Color Color;
    DistanceField Field{};
};

/// A triangle list in local units. Both faces are drawn, in the order of the indices.
struct Mesh {
    static constexpr int MaxChannels = 4;

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Extra coordinates, which only a material's shader reads. Each is empty or has one entry a vertex.
    std::array<std::vector<Vec4>, MaxChannels> Channels;

    bool Empty() const { return Indices.empty(); }
    /// Keeps the memory, so that filling the mesh again allocates nothing.
    void Clear();
    /// Corners go round the quad: bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(Rect area, Rect uv, Color color = Color::White(), DistanceField field = {});
    Rect Bounds() const;
};

/// The upright rectangle around a transformed one.
Rect BoundsOf(Rect area, const Mat4& transform);
/// The part of `whole` that `fractions` marks in the unit square.
Rect PartOf(Rect whole, Rect fractions);

} // namespace Engine
