#pragma once

#include "board/Game.CoreKernel.Tintrove/Config/ViewConfig.h"
#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"

namespace Game::CoreKernel::TintroveCore {

/// The services of the level's scene.
class TintroveCoreInstaller final : public Installer {
    ENGINE_TYPE(TintroveCoreInstaller, Installer)

    void Install(Container& container) override;
};

/// The settings of the level's scene.
class TintroveCoreSettingsInstaller final : public Installer {
    ENGINE_TYPE(TintroveCoreSettingsInstaller, Installer)

    void Describe(Fields& field) override;
    void Install(Container& container) override;

private:
    std::shared_ptr<ViewConfig> _viewConfig;
    std::shared_ptr<GameplayConfig> _gameplayConfig;
};

} // namespace Game::CoreKernel::TintroveCore
