/*
 * Declares the installer that gives a container the bindings for analytics.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Analytics {

class AnalyticsInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core::Analytics
