/*
 * Declares an installer that overrides only the step that registers types.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

class TextEffectsInstaller final : public Installer {
    ENGINE_TYPE(TextEffectsInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Core::UI
