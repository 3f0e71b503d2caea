/*
 * Fixture that runs each test on an engine started in a chosen device language, English at first,
 * with the localisation manager's setup awaited before the test body.
 */
#pragma once

#include "tests/kit/EngineTest.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyInstaller.h"
#include "ui/Core.Localization/LocalizationInstaller.h"
#include "ui/Core.Localization/LocalizationManager.h"

namespace Core::Localization {

/// The game's localisation with its own assets, on the bare engine.
class LocalizationTest : public Kit::EngineTest {
protected:
    void Configure(Platform& platform) override { platform.Language = DeviceLanguage; }

    Runtime::Installers Installers() override {
        return {std::make_shared<LocalizationInstaller>(), std::make_shared<LocalizationBalancyInstaller>()};
    }

    void SetUp() override { StartIn("en"); }

    void StartIn(std::string language) {
        // Stored before the restart, since Configure copies it into the platform's settings.
        DeviceLanguage = std::move(language);
        Kill();
        Start();
        Await(Manager().Setup());
    }

    // Resolved afresh on each call, so a call after StartIn asks the current container.
    LocalizationManager& Manager() { return *ProjectContainer().Resolve<LocalizationManager>(); }

    std::string DeviceLanguage;
};

} // namespace Core::Localization
