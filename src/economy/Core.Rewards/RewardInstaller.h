/*
 * Declares the installer through which the reward types and their manager join the application.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Rewards {

class RewardInstaller final : public Installer {
    ENGINE_TYPE(RewardInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Rewards
