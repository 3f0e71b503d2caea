/*
 * Turns a coverage image into a signed distance field held as grey levels. The constructor pads
 * the image, and FindEdge then seeds the pixels along the outline with an estimated edge point.
 * Two sweeps pass those points on to the remaining pixels, so they must follow the seeding. Encode
 * only reads the finished cells.
 */
#include "engine/text/DistanceTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// FreeType can do this too, but takes 3 ms a glyph, which stalls the first frame of every new screen.
// Here each pixel on the edge finds where exactly the edge crosses it, and two sweeps hand those points on.
class EdgeSweep {
public:
    // The margin must be at least 1, since FindEdge reads all eight neighbours of the shape's
    // outermost pixels.
    EdgeSweep(const GreyImage& coverage, int margin)
        : _width(coverage.Width + 2 * margin), _height(coverage.Height + 2 * margin), _cells(_width * _height) {
        for (int y = 0; y < coverage.Height; ++y) {
            for (int x = 0; x < coverage.Width; ++x) {
                At(x + margin, y + margin).coverage = coverage.Pixels[y * coverage.Width + x] / 255.0f;
            }
        }
        for (int y = margin; y < _height - margin; ++y) {
            for (int x = margin; x < _width - margin; ++x) {
                FindEdge(x, y);
            }
        }
        Sweep(1);
        Sweep(-1);
    }

    GreyImage Encode(int spread) const {
        GreyImage field{_width, _height, {}};
        field.Pixels.reserve(_cells.size());
        for (const Cell& cell : _cells) {
            // The squared distance has no sign, so coverage supplies it: over half covered counts
            // as inside.
            const float inside = std::copysign(std::sqrt(cell.squaredDistance), cell.coverage - 0.5f);
            // With a spread of 16, a pixel 8 inside gives 0.75 and is stored as 191; one 8 outside
            // gives 0.25, stored as 64.
            const float level = std::clamp(0.5f + 0.5f * inside / spread, 0.0f, 1.0f);
            field.Pixels.push_back(static_cast<std::uint8_t>(level * 255 + 0.5f));
        }
        return field;
    }

private:
    // Stands for "no edge known yet". In a glyph-sized image an unseeded neighbour lies about 2e8
    // away when squared, more than the initial 1e8, so Adopt passes it over.
    static constexpr float Far = 1e4f;

    struct Cell {
        float coverage = 0;
        float edgeX = Far;
        float edgeY = Far;
        float squaredDistance = Far * Far;
    };

    Cell& At(int x, int y) { return _cells[y * _width + x]; }

    void FindEdge(int x, int y) {
        Cell& cell = At(x, y);
        if (cell.coverage == 0) {
            return;
        }
        const float left = At(x - 1, y).coverage;
        const float right = At(x + 1, y).coverage;
        const float above = At(x, y - 1).coverage;
        const float below = At(x, y + 1).coverage;
        // A full pixel still holds an edge if one of its four direct neighbours is empty, as where
        // a shape ends exactly between two pixels.
        if (cell.coverage == 1 && left * right * above * below > 0) {
            return;
        }
        const float rising = At(x + 1, y - 1).coverage - At(x - 1, y + 1).coverage;
        const float falling = At(x + 1, y + 1).coverage - At(x - 1, y - 1).coverage;
        // The gradient points towards more coverage, with direct neighbours weighted double. A
        // full pixel on a straight left side gets (4, 0) and a gap of -0.5, which puts the edge at
        // x - 0.5.
        const float inwardX = 2 * (right - left) + falling + rising;
        const float inwardY = 2 * (below - above) + falling - rising;
        // A lone dot has no gradient; the minimum avoids dividing by zero and leaves its edge
        // point at the pixel's centre.
        const float length = std::max(std::hypot(inwardX, inwardY), 1e-6f);
        const float gap = 0.5f - cell.coverage;
        cell.edgeX = x + inwardX / length * gap;
        cell.edgeY = y + inwardY / length * gap;
        cell.squaredDistance = gap * gap;
    }

    void Sweep(int step) {
        const int last = _width - 1;
        // Starts one row in, because the row behind is read. The outermost columns are only read,
        // never updated.
        for (int y = step > 0 ? 1 : _height - 2; y >= 0 && y < _height; y += step) {
            Cell* row = &At(0, y);
            const Cell* previous = &At(0, y - step);
            for (int x = 1; x < last; ++x) {
                Adopt(row[x], x, y, previous[x - 1]);
                Adopt(row[x], x, y, previous[x]);
                Adopt(row[x], x, y, previous[x + 1]);
                Adopt(row[x], x, y, row[x - 1]);
            }
            // The way back carries points leftwards, which the first pass along the row cannot do.
            for (int x = last - 1; x > 0; --x) {
                Adopt(row[x], x, y, row[x + 1]);
            }
        }
    }

    static void Adopt(Cell& cell, int x, int y, const Cell& neighbour) {
        const float dx = neighbour.edgeX - x;
        const float dy = neighbour.edgeY - y;
        if (const float squared = dx * dx + dy * dy; squared < cell.squaredDistance) {
            // Hands on the edge point rather than a running length, so the distance is measured
            // afresh from each pixel and step errors do not add up.
            cell = {cell.coverage, neighbour.edgeX, neighbour.edgeY, squared};
        }
    }

    int _width;
    int _height;
    std::vector<Cell> _cells;
};

} // namespace

GreyImage DistanceTransform(const GreyImage& coverage, int spread) {
    return EdgeSweep(coverage, spread).Encode(spread);
}

} // namespace Engine
