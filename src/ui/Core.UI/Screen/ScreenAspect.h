#pragma once

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// The screen's width over its height.
inline float ScreenAspect() {
    const Vec2 size = Platform::Current().Screen.Size;
    return size.x / std::max(size.y, 1.f);
}

} // namespace Core::UI
