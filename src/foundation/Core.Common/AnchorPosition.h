/*
 * Declares nine anchor positions as an enum whose names Boost.Describe can list.
 */
#pragma once

#include "engine/core/Enums.h"

namespace Core {

BOOST_DEFINE_ENUM_CLASS(AnchorPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                        BottomCenter, BottomRight)

} // namespace Core
