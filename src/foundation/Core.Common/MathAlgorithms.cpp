/*
 * Easing curves, line intersections and small numeric helpers, all without state of their own.
 * Both intersections return none for parallel lines, where the division would have no usable
 * divisor.
 */
#include "foundation/Core.Common/MathAlgorithms.h"

namespace Core {

std::int64_t MathAlgorithms::Max(std::span<const std::int64_t> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

std::int64_t MathAlgorithms::NextInt64(Random& random) {
    return static_cast<std::int64_t>(random.Bits());
}

float MathAlgorithms::SmoothStep(float min, float max, float value) {
    // `min` and `max` must differ, as their distance is the divisor.
    const float t = Clamp01((value - min) / (max - min));
    return t * t * (3 - 2 * t);
}

float MathAlgorithms::InOutCubic(float value) {
    const float v = Clamp01(value);
    const float fromEnd = 2 * v - 2;
    // The two halves mirror each other and meet at 0.5: an input of 0.25 gives 0.0625, and 0.75
    // gives 0.9375.
    return v < 0.5f ? 4 * v * v * v : fromEnd * fromEnd * fromEnd / 2 + 1;
}

std::optional<Vec3> VectorUtilities::LineLineIntersection(Vec3 point1, Vec3 direction1, Vec3 point2, Vec3 direction2) {
    constexpr float tolerance = 0.0001f;
    const Vec3 between = point2 - point1;
    const Vec3 normal = glm::cross(direction1, direction2);
    const float normalSquared = glm::dot(normal, normal);
    // `between` has a part along the normal only if the lines pass each other without meeting; a
    // normal near zero means that they are parallel.
    if (std::abs(glm::dot(between, normal)) >= tolerance || normalSquared <= tolerance) {
        return std::nullopt;
    }
    return point1 + direction1 * (glm::dot(glm::cross(between, direction2), normal) / normalSquared);
}

std::optional<Vec2> VectorUtilities::LineLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float determinant = cross(p2 - p1, p4 - p3);
    if (determinant == 0) {
        return std::nullopt;
    }
    // `t` and `u` are the fractions along p1-p2 and p3-p4. For (0, 0)-(2, 2) and (0, 2)-(2, 0)
    // both are -4 / -8 = 0.5, which gives (1, 1).
    const float t = cross(p3 - p1, p4 - p3) / determinant;
    const float u = cross(p3 - p1, p2 - p1) / determinant;
    return t > 0 && t < 1 && u > 0 && u < 1 ? std::optional(p1 + (p2 - p1) * t) : std::nullopt;
}

} // namespace Core
