#pragma once

#include "Drawings.h"

namespace AssetBuild {

/// One rotation of one figure, as a drawing sees it.
struct FigureForm {
    /// "<figure>-<rotation>".
    std::string Name;
    /// `$outline` and `$inner` (paths around the cells), `$mark` (the point where an emblem sits), and the root's
    /// `$width`, `$height` and `$pivot`. The origin is the top left corner of cell (0, 0)'s top face.
    Values Measures;
};

std::vector<FigureForm> ReadFigures(const Path& file);

} // namespace AssetBuild
