#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

// These cut a plain picture's triangles; extra coordinates are dropped.

/// Keeps what lies on the side of a line through `point` that `normal` points to.
void KeepSide(Mesh& mesh, Vec2 point, Vec2 normal);
/// Keeps a sector that starts at twelve o'clock. `turns` runs from -1 to 1, and is clockwise when positive.
void KeepSector(Mesh& mesh, Vec2 center, float turns);

} // namespace Engine
