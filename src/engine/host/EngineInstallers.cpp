#include "engine/host/EngineInstallers.h"

#include "engine/render/RenderInstaller.h"

namespace Engine {

Runtime::Installers EngineInstallers() {
    return {
        std::make_shared<RenderInstaller>(),
    };
}

} // namespace Engine
