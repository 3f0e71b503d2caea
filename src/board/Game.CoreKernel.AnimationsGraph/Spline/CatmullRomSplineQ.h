#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Spline/SplineTiming.h"

namespace Game::CoreKernel {

/// A smooth turn through rotations.
class CatmullRomSplineQ : public SplineTiming {
public:
    struct Point {
        /// Normalises the rotation.
        Point(Quat rotation, float time);

        Quat Rotation;
        float Time;
    };

    /// Turned at an even speed, which is measured on the up direction; with `is2d`, on its part in the plane.
    CatmullRomSplineQ(const std::vector<Quat>& points, bool loop, float duration, float start = 0, bool is2d = true);
    /// In ascending time.
    explicit CatmullRomSplineQ(const std::vector<Point>& points, bool loop = false);

    /// All zeros without keyframes.
    Quat Get(float time) const;
    static Quat Get(const Point& a, const Point& b, const Point& c, const Point& d, float time);

private:
    std::vector<Quat> _rotations;
};

} // namespace Game::CoreKernel
