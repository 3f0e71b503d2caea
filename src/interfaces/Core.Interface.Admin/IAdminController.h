#pragma once

#include "interfaces/Core.Interface.UI/IUIModule.h"

namespace Core {

/// Bound by a game state that has admin controls of its own.
class IAdminController {
public:
    virtual ~IAdminController() = default;
    virtual std::shared_ptr<UI::IUIModuleInjection> GetInjection() = 0;
};

} // namespace Core
