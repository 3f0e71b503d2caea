#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

BOOST_DEFINE_ENUM_CLASS(DurationDefine, Seconds, Minutes, Hours, Days)

/// Tells a tool in which unit a number holds a duration.
struct DurationAttribute {
    DurationDefine Define = DurationDefine::Seconds;
};

} // namespace Core::UI
