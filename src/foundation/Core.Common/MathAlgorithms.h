#pragma once

#include "engine/platform/Random.h"
#include "foundation/Core.Common/Common.h"

#include <span>

namespace Core {

namespace MathAlgorithms {

/// 0 when there are none.
std::int64_t Max(std::span<const std::int64_t> values);
std::int64_t NextInt64(Random& random);
float SmoothStep(float min, float max, float value);
float InOutCubic(float value);

} // namespace MathAlgorithms

namespace VectorUtilities {

/// Of two endless lines in space, each a point and a direction.
std::optional<Vec3> LineLineIntersection(Vec3 point1, Vec3 direction1, Vec3 point2, Vec3 direction2);
/// Of the segments p1-p2 and p3-p4. Touching ends do not count.
std::optional<Vec2> LineLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

} // namespace VectorUtilities
} // namespace Core
