/*
 * Sets up, drives and tears down the state that the engine keeps in globals for one run.
 * Construction resets that state, installs the platform and creates an empty project container,
 * which `Install` fills and starts. After that each `RunFrame` hands the time since the last one
 * to the frame loop, until `Quit` stops it.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/PerRun.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/injection/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/RawInput.h"
#include "engine/scene/ComponentBinding.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"

namespace Engine {

Runtime::Runtime(Platform platform) {
    ResetRunState();
    // Read before the platform is moved away. The first frame's time thus counts from here, and
    // includes what `Install` took.
    _lastFrameAt = platform.StartTime = platform.Clock->MonotonicSeconds();
    Platform::Current() = std::move(platform);
    Scene::Current().ProjectContainer = std::make_shared<Container>();
    HookWaits();
    Application::Current().LowMemory.Connect([] {
        TemplateBuilder::ForgetResolved();
        Assets::ReleaseAllUnused();
    });
    TypeRegistry::Current().Add<ComponentBinding, SceneContext>();
    Template::AddLoaders();
}

Runtime::~Runtime() {
    // Tasks go first, while the services that their guards speak to are still there; then those that dying brings on.
    Scene& scene = Scene::Current();
    CancelAllTasks();
    scene.Clear();
    CancelAllTasks();
    scene.ProjectContainer->Dispose();
    CancelAllTasks();
    scene.Clear();
    FrameLoop::DropPosted();
    ResetRunState();
    FrameLoop::DropPosted(); // What threads have posted up to the moment they were joined.
}

void Runtime::Install(const Installers& installers, const std::vector<Path>& assetRoots) {
    for (const auto& installer : installers) {
        installer->RegisterTypes(TypeRegistry::Current());
    }
    Assets::AddLocator("built-in", assetRoots);
    Container& container = ProjectContainer();
    // A second pass, so that the types of all installers are registered and the assets listed
    // before the first one binds anything.
    for (const auto& installer : installers) {
        container.Install(installer);
    }
    container.Start();
    container.Initialize();
}

Container& Runtime::ProjectContainer() const {
    return *Scene::Current().ProjectContainer;
}

void Runtime::RunFrame() {
    if (_hasQuit) {
        return;
    }
    const double now = Platform::Current().Clock->MonotonicSeconds();
    RawInput::Current().BeginFrame();
    // The exchange stores the new time and gives the old: frames at 10.000 and 10.016 pass on
    // 0.016.
    FrameLoop::RunFrame(now - std::exchange(_lastFrameAt, now));
}

void Runtime::Quit() {
    // The flag is set before the signal goes out, so a listener that calls `Quit` again does not
    // repeat it.
    if (!std::exchange(_hasQuit, true)) {
        Application::Current().Quitting.EmitGuarded();
    }
}

} // namespace Engine
