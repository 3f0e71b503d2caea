/*
 * Makes the puzzle's types known to the serializer and its process builders known to the processor
 * factory. The first two calls fill the registry that is passed in, while the builders go to
 * ProcessorFactory through a static call.
 */
#include "kernel/Game.CoreKernel.Tintrove/FeatureSetup.h"

#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/BombExplodeProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/ExitProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/LevelCompleteProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/MechanicProcesses.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/TrickProcesses.h"

namespace Game::CoreKernel::TintroveCore {

void FeatureSetup::RegisterTypes(TypeRegistry& types) {
    types.Add<FigureSet, GameplayConfig, HammerTrickParams, HoverTrickParams, TimerTrickParams>();
    // LayerData describes its blocks and features as polymorphic, so a new kind of either belongs
    // in this list as well. Exits are not polymorphic and are absent from it.
    types.AddPolymorphs<BlockData, SafeData, LockFeatureData, KeyFeatureData, GumFeatureData, FreezeFeatureData,
                        FreeExitFeatureData, BombFeatureData>();

    ProcessorFactory::Initialize<ExitProcessBuilder, TimerTrickProcessBuilder, HammerProcessBuilder,
                                 HoverProcessBuilder, BombExplodeProcessBuilder, KeyDestroyProcessBuilder,
                                 FreezeDestroyProcessBuilder, LockDestroyProcessBuilder, GumDestroyProcessBuilder,
                                 BombDestroyProcessBuilder, LevelCompleteProcessBuilder>();
}

} // namespace Game::CoreKernel::TintroveCore
