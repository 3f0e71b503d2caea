#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game {

/// Binds the frame to this game: its states, and what it adds to the frame's services.
class GameInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game
