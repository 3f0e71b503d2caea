#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Spline/SplineTiming.h"

namespace Game::CoreKernel {

/// A smooth path through positions or scales.
class CatmullRomSpline : public SplineTiming {
public:
    struct Point {
        Vec3 Position;
        float Time = 0;
    };

    /// Walked at an even speed. `is2d` leaves z out of the distances; with `linearZ` it runs straight between
    /// keyframes.
    CatmullRomSpline(const std::vector<Vec3>& points, bool loop, float duration, float start = 0, bool is2d = true,
                     bool linearZ = false);
    /// In ascending time.
    explicit CatmullRomSpline(const std::vector<Point>& points, bool loop = false, bool linearZ = false);

    /// Zero without keyframes.
    Vec3 Get(float time) const;

    // These ignore a keyframe that is not there, and leave the duration as it was.
    void SetPosition(int keyframe, Vec3 position);
    void SetTime(int keyframe, float time);
    void SetKeyframe(int keyframe, Vec3 position, float time);

    static Vec3 Get(const Point& a, const Point& b, const Point& c, const Point& d, float time);
    static Vec3 Interpolate(Vec3 a, Vec3 b, float time, float from, float to);
    /// Keeps the z of `a`.
    static Vec3 InterpolateXY(Vec3 a, Vec3 b, float time, float from, float to);

private:
    std::vector<Vec3> _positions;
    bool _linearZ;
};

} // namespace Game::CoreKernel
