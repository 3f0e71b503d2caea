/*
 * Registers the tutorial types and decides what is bound in which container. TutorialInstaller
 * binds a scene installer, which gives the container it is handed a manager, display, tracker and
 * notices. TutorialSettingsInstaller adds a scene's configuration, which the manager collects when
 * it is injected.
 */
#include "tutorial/Game.Tutorial/TutorialInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "foundation/Core.Common/Constants.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "tutorial/Game.Tutorial/TutorialCheatsProvider.h"
#include "tutorial/Game.Tutorial/TutorialRequirements.h"
#include "tutorial/Game.Tutorial/UI/TutorialDisplayManager.h"
#include "tutorial/Game.Tutorial/UI/TutorialNotice.h"
#include "tutorial/Game.Tutorial/UI/TutorialWindow.h"

namespace Game::Tutorial {

namespace {

class TutorialTracker final : public Object, public ITutorialTracker {
public:
    void Inject(Injector& in) override { in(_analytics); }

    void Track(std::string_view stepId) override {
        // Step ids are empty unless a script overrides GetStepAnalyticsId, so by default a step
        // logs no event.
        if (!IsBlank(stepId)) {
            _analytics->LogEvent("tutorial", {{"param_str_a", std::string(stepId)}});
        }
    }

private:
    Ref<Analytics::IAnalytics> _analytics;
};

class TutorialSceneInstaller final : public Object, public ISceneInstaller {
public:
    void InstallScene(Container& container) override {
        container.Bind<TutorialManager>();
        container.Bind<TutorialDisplayManager>();
        container.Bind<TutorialTracker>();
        container.Bind<TutorialNoticeController>();
        if (Constants::Admin()) {
            container.Bind<TutorialCheatsProvider>();
        }
    }
};

} // namespace

/// Only the first of its configurations counts.
class TutorialSettingsInstaller final : public Installer {
    ENGINE_TYPE(TutorialSettingsInstaller, Installer)

    void Describe(Fields& field) override { field("_configs", _configs); }

    void Install(Container& container) override {
        if (!_configs.empty()) {
            // The factory reads the list when it is called, so this installer must still exist
            // then. An empty list binds nothing, which keeps front from being called on it.
            container.BindDefault<TutorialsConfig>([this] { return _configs.front(); });
        }
    }

private:
    std::vector<std::shared_ptr<TutorialsConfig>> _configs;
};

void TutorialInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<TutorialSettingsInstaller, TutorialsConfig, TutorialScriptDescriptor>();
    types.Add<TutorialNotice, TutorialTextTooltip, TutorialWindow, TutorialDisplayElement>();
    types.AddPolymorphs<TutorialProfile, TutorialRecord, RequirementTutorialCompleted>();
}

// The manager is not bound here because it belongs to one scene; the checker and the trigger keep
// nothing of a scene.
void TutorialInstaller::Install(Container& container) {
    container.Bind<TutorialSceneInstaller>();
    container.Bind<TutorialRequirementChecker>();
    container.Bind<TutorialCompleteTrigger>();
}

} // namespace Game::Tutorial
