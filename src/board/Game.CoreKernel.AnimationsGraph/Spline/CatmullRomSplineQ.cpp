/*
 * Evaluates a turn through keyframed rotations, with times from the base class and unit
 * quaternions kept in parallel here. Reading it takes the four keyframes that `KnotsAt` selects,
 * brings their signs into line and blends them.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Spline/CatmullRomSplineQ.h"

namespace Game::CoreKernel {

namespace {

// The angle between the two up directions, from 0 to 180. `atan2` needs no unit vectors, which
// matters once z has been dropped. A turn about the up direction itself counts as 0.
float DegreesBetween(Quat a, Quat b, bool is2d) {
    const Vec3 axes(1, 1, is2d ? 0 : 1);
    const Vec3 from = a * Vec3(0, 1, 0) * axes;
    const Vec3 to = b * Vec3(0, 1, 0) * axes;
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat Evaluate(const Knots& knots, std::array<Quat, 4> rotations) {
    for (Quat& rotation : rotations) {
        // A quaternion and its negative are the same rotation, but blending across the two signs
        // would go the long way round. All are matched to the second, which never flips itself.
        rotation = glm::dot(rotation, rotations[1]) < 0 ? -rotation : rotation;
    }
    return knots.Evaluate(
        rotations, [](Quat a, Quat b, float t) { return glm::normalize(LerpUnclamped(a, b, t)); },
        [](Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, t)); });
}

} // namespace

CatmullRomSplineQ::Point::Point(Quat rotation, float time) : Rotation(glm::normalize(rotation)), Time(time) {}

CatmullRomSplineQ::CatmullRomSplineQ(const std::vector<Quat>& points, bool loop, float duration, float start, bool is2d)
    : SplineTiming(loop) {
    _rotations = TimeBySpacing(points, duration, start, [&](Quat a, Quat b) { return DegreesBetween(a, b, is2d); });
    // Unlike a `Point`, these come in as the caller gave them.
    for (Quat& rotation : _rotations) {
        rotation = glm::normalize(rotation);
    }
}

CatmullRomSplineQ::CatmullRomSplineQ(const std::vector<Point>& points, bool loop) : SplineTiming(loop) {
    for (const Point& point : points) {
        _rotations.push_back(point.Rotation);
        Append(point.Time);
    }
}

Quat CatmullRomSplineQ::Get(float time) const {
    if (_rotations.empty()) {
        return {0, 0, 0, 0};
    }
    const Knots knots = KnotsAt(time);
    const auto at = [&](int knot) { return _rotations[knots.Indices[knot]]; };
    return Evaluate(knots, {at(0), at(1), at(2), at(3)});
}

// Takes the time as it is, with no clamping to the four points.
Quat CatmullRomSplineQ::Get(const Point& a, const Point& b, const Point& c, const Point& d, float time) {
    return Evaluate({.Times = {a.Time, b.Time, c.Time, d.Time}, .Time = time},
                    {a.Rotation, b.Rotation, c.Rotation, d.Rotation});
}

} // namespace Game::CoreKernel
