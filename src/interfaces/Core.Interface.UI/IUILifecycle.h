#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// The four stages of one showing of a screen. They succeed in this order; those still pending are cancelled when the
/// showing is called off.
class IUILifecycle {
public:
    virtual ~IUILifecycle() = default;

    virtual Task<> ShowInitiation() const = 0;
    virtual Task<> ShowCompletion() const = 0;
    virtual Task<> HideInitiation() const = 0;
    virtual Task<> HideCompletion() const = 0;
};

} // namespace Core::UI
