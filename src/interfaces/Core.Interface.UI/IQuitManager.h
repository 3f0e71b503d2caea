#pragma once

#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Core::UI {

class IQuitManager {
public:
    virtual ~IQuitManager() = default;

    /// Asks the player whether to leave the game, and ends when the prompt begins to hide. `source` is for the log.
    virtual Task<> Show(std::string source, UILayer layer) = 0;
};

} // namespace Core::UI
