/*
 * Turns the cell map of each figure's rotations into the values a drawing needs. ReadFigures
 * parses the JSON, ParseCells lists the set cells row by row, and Measure derives outline, emblem
 * point, canvas and pivot from that list. Outline depends on the order of the list and on its
 * having at least one cell.
 */
#include "Figures.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <numeric>

namespace AssetBuild {
namespace {

constexpr int Side = 3;
constexpr float Cell = 130;
constexpr float Raise = 37;  // how much taller than its cells a block is drawn
constexpr float Margin = 12; // room on every side for a glow or a shadow

using Point = glm::ivec2; // y runs down
using Cells = std::vector<Point>;

bool Has(const Cells& cells, Point cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// The stored map lists the cells backwards, from the bottom right.
Cells ParseCells(const boost::json::array& map) {
    Cells cells;
    for (int i = 0; i < Side * Side; ++i) {
        // Entry 8 becomes cell (0, 0) and entry 3 becomes (2, 1); at() throws when the map is too
        // short.
        if (map.at(static_cast<size_t>(Side * Side - 1 - i)).as_bool()) {
            cells.emplace_back(i % Side, i / Side);
        }
    }
    if (cells.empty()) {
        throw std::invalid_argument("no cell is set");
    }
    return cells;
}

/// Walks the boundary clockwise, and rounds each turn of it.
std::string Outline(const Cells& cells, float inset, float outerRadius, float innerRadius) {
    const auto right = [](Point heading) { return Point(-heading.y, heading.x); };
    // Looks at the cell that touches the corner in a diagonal direction: (1, 1) means the one
    // below and to the right.
    const auto filled = [&](Point corner, Point diagonal) { return Has(cells, corner + (diagonal - 1) / 2); };
    std::string path;
    // The first cell in row order has none above it or to its left, so its top left corner is a
    // turn of the boundary. The walk ends by rounding it.
    Point corner = cells.front();
    Point heading(1, 0);
    do {
        corner += heading;
        // No cell ahead on the right means a right turn, cells on both sides ahead a left turn,
        // and a cell on the right alone straight on.
        const bool convex = !filled(corner, heading + right(heading));
        if (!convex && !filled(corner, heading - right(heading))) {
            continue;
        }
        const Point next = convex ? right(heading) : -right(heading);
        const float radius = convex ? outerRadius : innerRadius;
        // Both right-hand directions point inwards. A single cell with inset 5 and radius 24 has
        // its first turn at (125, 5), with an arc from (101, 5) to (125, 29).
        const glm::vec2 turn = glm::vec2(corner) * Cell + glm::vec2(right(heading) + right(next)) * inset;
        const glm::vec2 from = turn - glm::vec2(heading) * radius;
        const glm::vec2 to = turn + glm::vec2(next) * radius;
        path += fmt::format("{}{} {}A{} {} 0 0 {:d} {} {}", path.empty() ? 'M' : 'L', from.x, from.y, radius, radius,
                            convex, to.x, to.y);
        heading = next;
    } while (corner != cells.front());
    return path + "Z";
}

/// The middle of a full rectangle; otherwise of the cell that is nearest to all the others, as for a block's icons.
glm::vec2 MarkPoint(const Cells& cells, Point size) {
    if (std::ssize(cells) == size.x * size.y) {
        return glm::vec2(size) * Cell / 2.0F;
    }
    // The distance to the farthest cell; the smallest wins, and the first on a tie. Cells (0, 0),
    // (0, 1) and (1, 1) give (0, 1), so the mark is at (65, 195).
    const auto reach = [&](Point from) {
        return std::accumulate(cells.begin(), cells.end(), 0.0F, [from](float most, Point to) {
            return std::max(most, glm::length(glm::vec2(to - from)));
        });
    };
    return (glm::vec2(std::ranges::min(cells, {}, reach)) + 0.5F) * Cell;
}

Values Measure(const Cells& cells) {
    Point size(0);
    for (const Point cell : cells) {
        size = glm::max(size, cell + 1);
    }
    const glm::vec2 canvas = glm::vec2(size) * Cell + glm::vec2(0, Raise) + 2 * Margin;
    // The middle of cell (0, 0), lowered by Raise, as a fraction of the canvas. A single cell
    // gives 77/154 and 114/191; the second is flipped below to run upwards.
    const glm::vec2 pivot = (glm::vec2(0, Raise) + Margin + Cell / 2) / canvas;
    const glm::vec2 mark = MarkPoint(cells, size);
    return {{"outline", Outline(cells, 5, 24, 10)},
            {"inner", Outline(cells, 19, 15, 20)},
            {"mark", fmt::format("{} {}", mark.x, mark.y)},
            {"margin", fmt::to_string(Margin)},
            {"width", fmt::to_string(canvas.x)},
            {"height", fmt::to_string(canvas.y)},
            {"pivot", fmt::format("{} {}", pivot.x, 1 - pivot.y)}};
}

} // namespace

std::vector<FigureForm> ReadFigures(const Path& file) {
    const std::string text = ReadText(file);
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;

    std::vector<FigureForm> forms;
    std::string place = "the list";
    try {
        const boost::json::value root = boost::json::parse(text, {}, options);
        const boost::json::array& figures = root.at("_figureConfigs").as_array();
        for (size_t figure = 0; figure < figures.size(); ++figure) {
            const boost::json::array& rotations = figures[figure].at("_rotations").as_array();
            for (size_t rotation = 0; rotation < rotations.size(); ++rotation) {
                place = fmt::format("figure {}, rotation {}", figure, rotation);
                const Cells cells = ParseCells(rotations[rotation].at("_linearMap").as_array());
                forms.push_back({fmt::format("{}-{}", figure, rotation), Measure(cells)});
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), place, error.what()));
    }
    return forms;
}

} // namespace AssetBuild
