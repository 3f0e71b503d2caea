#pragma once

#include "liveops/Game.ExportedContent/ContentManagerOf.h"
#include "liveops/Game.LoadableContent/LCModel.h"

namespace Game::LoadableContent {

class LCSettings final : public ContentSettings {
    ENGINE_TYPE(LCSettings, ContentSettings)
};

class LCLoader final : public ContentLoaderOf<LCTracker> {
public:
    std::string_view Type() const override { return "LC"; }
    std::string_view Root() const override { return "LoadableContent"; }
};

/// Runs the manifest's loadable campaigns, which are those of the calendar.
class LCManager final : public ContentManagerOf<LCConfig, LCSettings, LCLoader, LCProfile>,
                        public UI::IInjectionProvider {
public:
    void Inject(Injector& in) override;

    /// Those of all running packs.
    UI::Injections GetInjections(std::string_view context) override;

private:
    std::vector<Campaign> Campaigns() const override;

    Ref<IAutomationEnvironment> _environment;
};

} // namespace Game::LoadableContent
