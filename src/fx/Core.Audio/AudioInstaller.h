/*
 * Declares the installer that brings the audio types and manager into the program.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Audio {

class AudioInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Audio
