#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Its names are the states of a button's `StateViewContainer`.
BOOST_DEFINE_ENUM_CLASS(ButtonMode, Positive, Negative, Disabled)

} // namespace Core::UI
