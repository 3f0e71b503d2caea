/*
 * Evaluates a path through keyframed vectors. The positions here run parallel to the times kept by
 * the base class, index for index. To read the path, `KnotsAt` picks the four keyframes around a
 * time, and their positions are blended by `Evaluate`.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Spline/CatmullRomSpline.h"

namespace Game::CoreKernel {

namespace {

Vec3 Evaluate(const Knots& knots, const std::array<Vec3, 4>& positions) {
    return knots.Evaluate(positions, LerpUnclamped<Vec3>, LerpUnclamped<Vec3>);
}

} // namespace

CatmullRomSpline::CatmullRomSpline(const std::vector<Vec3>& points, bool loop, float duration, float start, bool is2d,
                                   bool linearZ)
    : SplineTiming(loop), _linearZ(linearZ) {
    // A zero drops z from the distance: (0, 0, 0) and (3, 4, 12) are 5 apart in the plane and 13
    // in space.
    const Vec3 axes(1, 1, is2d ? 0 : 1);
    _positions = TimeBySpacing(points, duration, start, [&](Vec3 a, Vec3 b) { return glm::length((b - a) * axes); });
}

CatmullRomSpline::CatmullRomSpline(const std::vector<Point>& points, bool loop, bool linearZ)
    : SplineTiming(loop), _linearZ(linearZ) {
    for (const Point& point : points) {
        _positions.push_back(point.Position);
        Append(point.Time);
    }
}

Vec3 CatmullRomSpline::Get(float time) const {
    // `KnotsAt` needs at least one keyframe to index.
    if (_positions.empty()) {
        return {};
    }
    const Knots knots = KnotsAt(time);
    const auto at = [&](int knot) { return _positions[knots.Indices[knot]]; };
    Vec3 position = Evaluate(knots, {at(0), at(1), at(2), at(3)});
    if (_linearZ) {
        // Knots 1 and 2 are the keyframes on either side of the time. Blending just these two
        // keeps the outer neighbours from bending z.
        position.z = LerpUnclamped(at(1).z, at(2).z, knots.Ratio(1, 2));
    }
    return position;
}

void CatmullRomSpline::SetPosition(int keyframe, Vec3 position) {
    if (Has(keyframe)) {
        _positions[keyframe] = position;
    }
}

// The times must stay ascending, because `KnotsAt` finds its place in them by binary search.
void CatmullRomSpline::SetTime(int keyframe, float time) {
    if (Has(keyframe)) {
        _times[keyframe] = time;
    }
}

void CatmullRomSpline::SetKeyframe(int keyframe, Vec3 position, float time) {
    SetPosition(keyframe, position);
    SetTime(keyframe, time);
}

// Bypasses `KnotsAt`, so the time is neither clamped nor wrapped.
Vec3 CatmullRomSpline::Get(const Point& a, const Point& b, const Point& c, const Point& d, float time) {
    return Evaluate({.Times = {a.Time, b.Time, c.Time, d.Time}, .Time = time},
                    {a.Position, b.Position, c.Position, d.Position});
}

Vec3 CatmullRomSpline::Interpolate(Vec3 a, Vec3 b, float time, float from, float to) {
    return LerpUnclamped(a, b, Knots::Ratio(time, from, to));
}

Vec3 CatmullRomSpline::InterpolateXY(Vec3 a, Vec3 b, float time, float from, float to) {
    return {Vec2(Interpolate(a, b, time, from, to)), a.z};
}

} // namespace Game::CoreKernel
