#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte to a pixel, top row first.
struct GreyImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// Turns an antialiased shape into the distance to its edge, in an image that is `spread` pixels larger on each side.
/// The edge is mid-grey; black is `spread` pixels outside it, and white as far inside.
GreyImage DistanceTransform(const GreyImage& coverage, int spread);

} // namespace Engine
