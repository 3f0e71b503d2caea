#pragma once

#include "foundation/Core.Common/Common.h"

// Not `Core::Lerp`, which would hide the function of that name from the whole game.
namespace Core::Lerping {

class LerpInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Core::Lerping
