#pragma once

#include "ui/Core.Localization/LocalizationConfig.h"

namespace Core::Localization {

/// Tables that were exported from the live-operations backend.
class LocalizationBalancyConfig final : public BaseLocalizationConfig {
    ENGINE_TYPE(LocalizationBalancyConfig, BaseLocalizationConfig)

    std::string ID() const override { return "Balancy"; }
};

} // namespace Core::Localization
