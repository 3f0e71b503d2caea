#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Whatever the UI manager hands out. Neither operation fails.
class IUIComponent {
public:
    virtual ~IUIComponent() = default;

    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
};

} // namespace Core::UI
