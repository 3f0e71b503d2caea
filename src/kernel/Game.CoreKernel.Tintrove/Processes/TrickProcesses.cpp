/*
 * Applies the hover and timer boosters to the level.
 */
#include "kernel/Game.CoreKernel.Tintrove/Processes/TrickProcesses.h"

namespace Game::CoreKernel::TintroveCore {

void HoverDataProcess::Process(ProcessingContext&) {
    Blocks.clear();
    for (const auto& [id, block] : Level().Layer().Blocks()) {
        if (block->Data().Skin() == Block->Data().Skin() && HoverModel::Takes(*block)) {
            Blocks.push_back(block);
        }
    }
    // Collecting waits until the search is over, as it takes blocks off the layer whose list the
    // loop above walks.
    for (const auto& block : Blocks) {
        Collect(*block);
    }
}

void TimerTrickDataProcess::Process(ProcessingContext&) {
    LevelModel& level = Level();
    // Both values grow, so repeated uses add up: with a Duration of 10, a freeze of 4 with a
    // maximum of 10 becomes 14 with a maximum of 20.
    level.SetTimerFreeze(level.TimerFreeze() + float(Duration));
    level.SetMaxTimerFreeze(level.MaxTimerFreeze() + float(Duration));
}

bool TimerTrickProcessBuilder::PrepareForBuild(ILevelObject& levelObject) {
    const auto* trick = dynamic_cast<TimerTrickModel*>(&levelObject);
    _duration = trick ? TimerTrickParams::Of(trick->Info()).Duration() : 0;
    return trick != nullptr;
}

} // namespace Game::CoreKernel::TintroveCore
