/*
 * Gives puzzle tests a loaded level and a gameplay rule processor for it, built from a drawn
 * picture or from level data. Load must come before the helpers, which read the level it makes,
 * and each call replaces both level and rules.
 */
#pragma once

#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/FeatureSetup.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/puzzle/LevelPicture.h"

namespace Game::CoreKernel::TintroveCore {

/// A level's model and rules, with no board.
class PuzzleTest : public Kit::EngineTest {
protected:
    Runtime::Installers Installers() override { return {std::make_shared<FeatureSetup>()}; }

    static std::shared_ptr<GameplayConfig> Config() {
        return Assets::Load<GameplayConfig>(GameplayConfig::DefaultAddress);
    }

    void Load(std::shared_ptr<LevelData> data, int spend = 100) {
        _level = std::make_shared<LevelModel>();
        _level->SetData(std::move(data), spend);
        _level->SetConfig(Config());
        _level->LoadLayers();
        _level->Layer().Switch();
        _rules = ProcessorFactory::Create(Mode::Gameplay, nullptr, *_level, nullptr);
    }

    void Load(const std::vector<Kit::LayerPicture>& layers) { Load(Kit::DrawLevel(layers)); }

    LayerModel& Layer() const { return _level->Layer(); }
    // A block's id is the character code of its letter, so 'A' is looked up as 65.
    std::shared_ptr<BlockModel> Block(char letter) const { return Layer().TryGetBlock(int(letter)); }

    std::shared_ptr<LevelModel> _level;
    // Declared after _level, so it is destroyed first, while the level it was created for is still
    // held.
    std::unique_ptr<FeatureProcessor> _rules;
};

} // namespace Game::CoreKernel::TintroveCore
