/*
 * Opens the first scene when the container initialises its services, and from there loads the
 * bootstrapper's scene. The launcher outlives its own scene just long enough to see the next one
 * through a frame.
 */
#include "app/Core.Launcher/Launcher.h"

#include "app/Core.Launcher/Bootstrapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/Device.h"

namespace Core {
namespace {

class FirstScene final : public Object, public IInitializable {
public:
    void Initialize() override { Scene::Current().Load(_scene->Address()); }

private:
    // Loaded with the bindings, where a missing or broken file keeps the program from starting at all.
    std::shared_ptr<Template> _scene = Assets::Load<Template>("scenes/First");
};

} // namespace

Task<> Launcher::Launch() {
    co_await EndOfFrame();
    Log::Info("[Launcher] Start! Version: {}, UserID: {}, VendorID: {}", Device::Version(), Device::UserID(),
              Device::VendorID());
    // Without this, loading the next scene would take the launcher away while its task still runs.
    Owner().KeepAcrossScenes();

    const Scope scope = DiagnosticsAPI::StartScope("Launcher", "Launcher");
    {
        const Scope step = StartChild(scope, "Bootstrapper.LoadScene");
        co_await Scene::LoadAsync(_bootstrapper.Guid());
    }
    const Scope step = StartChild(scope, "SplashScreen.EndOfFrame");
    // The new scene gets to the end of a frame before the launcher goes.
    co_await EndOfFrame();
    Owner().Destroy();
}

void LauncherInstaller::RegisterTypes(TypeRegistry& types) {
    // Both are components that scene files refer to, so their types are registered.
    types.Add<Launcher, Bootstrapper>();
}

void LauncherInstaller::Install(Container& container) {
    container.Bind<FirstScene>();
}

} // namespace Core
