#pragma once

#include "SourceError.h"
#include "Xml.h"

#include <cstdint>
#include <vector>

namespace AssetBuild {

/// A rendered drawing. Size and border are in design pixels; width and height in texels.
struct Sprite {
    std::string Name;
    std::vector<double> Size;
    std::vector<double> Pivot;
    std::vector<double> Border;
    double PixelsPerUnit = 0;
    int Width = 0;
    int Height = 0;
    /// Premultiplied 0xAARRGGBB, rows from the top.
    std::vector<uint32_t> Texels;
};

/// Renders the plain SVG `root`, which came from `file`, no larger than `maxSide` texels.
Sprite RenderSprite(std::string name, const Element& root, const Path& file, int maxSide);

} // namespace AssetBuild
