/*
 * Builds the list of engine installers that Host::Start puts ahead of the game's before it hands
 * both to the runtime.
 */
#include "engine/host/EngineInstallers.h"

#include "engine/animation/AnimationInstaller.h"
#include "engine/audio/SoundInstaller.h"
#include "engine/canvas/CanvasInstaller.h"
#include "engine/particles/ParticleInstaller.h"
#include "engine/physics/PhysicsInstaller.h"
#include "engine/render/RenderInstaller.h"
#include "engine/text/TextInstaller.h"

namespace Engine {

// Each call makes new installers, so two runs in one process do not share these objects.
Runtime::Installers EngineInstallers() {
    return {
        std::make_shared<RenderInstaller>(),    std::make_shared<TextInstaller>(),
        std::make_shared<ParticleInstaller>(),  std::make_shared<PhysicsInstaller>(),
        std::make_shared<AnimationInstaller>(), std::make_shared<SoundInstaller>(),
        std::make_shared<CanvasInstaller>(),
    };
}

} // namespace Engine
