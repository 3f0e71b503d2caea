#pragma once

#include "engine/core/Math.h"

namespace Tools::VFX::Runtime {

/// Whether two vectors are too close for the difference to be worth rebuilding anything.
template <class Vector>
bool IsSame(Vector a, Vector b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

inline bool IsSame(Engine::Color a, Engine::Color b) {
    return IsSame(Engine::Vec4(a.r, a.g, a.b, a.a), Engine::Vec4(b.r, b.g, b.b, b.a));
}

} // namespace Tools::VFX::Runtime
