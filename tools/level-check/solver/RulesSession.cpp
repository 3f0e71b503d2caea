/*
 * Installs a single feature setup into the runtime over the source assets, and only then loads the
 * gameplay config from its default address.
 */
#include "tools/level-check/solver/RulesSession.h"

#include "engine/platform/BuildPaths.h"
#include "kernel/Game.CoreKernel.Tintrove/FeatureSetup.h"

namespace LevelCheck {

using namespace Game::CoreKernel::TintroveCore;

RulesSession::RulesSession() {
    _runtime.Install({std::make_shared<FeatureSetup>()}, {Engine::BuildPaths::SourceAssets});
    _config = Engine::Assets::Load<GameplayConfig>(GameplayConfig::DefaultAddress);
}

} // namespace LevelCheck
