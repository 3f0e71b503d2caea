#pragma once

#include "foundation/Core.Common/Common.h"
#include "engine/injection/Installer.h"

namespace Core::Analytics {

class AnalyticsInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core::Analytics
