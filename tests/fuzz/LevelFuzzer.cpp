// Any text is either refused with an error, or makes a level that the rules can run on and that can be written back.
// To fuzz by coverage, add "fuzzer-no-link" to TINTROVE_SANITIZE.

#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"
#include "tools/level-check/solver/RulesSession.h"

using namespace Game;
using namespace Game::CoreKernel;
using namespace Game::CoreKernel::TintroveCore;

namespace {

void Exercise(LevelModel& level) {
    LayerModel& layer = level.Layer();
    layer.Switch();
    const auto rules = ProcessorFactory::Create(Mode::Simulate, nullptr, level, nullptr);
    for (const auto& [id, block] : LayerModel::ById<BlockModel>(layer.Blocks())) {
        rules->Process(MoveBlockModel().UpdateBlock(block));
    }
    for (const auto& bomb : layer.GetFeatures<BombFeatureModel>()) {
        rules->Process(*bomb->TimerResult());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const auto* session = new LevelCheck::RulesSession();
    const auto level = std::make_shared<LevelModel>();
    try {
        level->SetData(LevelData::Parse({reinterpret_cast<const char*>(bytes), size}), 100);
        level->SetConfig(session->Config());
        level->LoadLayers();
        level->Layer();
    } catch (const Error&) {
        return 0;
    }
    Exercise(*level);
    LevelData::Parse(level->GetData()->ToJson());
    return 0;
}
