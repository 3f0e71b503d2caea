/*
 * Fills in the services that ContentManager asks for, using the settings, loader, profile and
 * configuration classes given as template arguments. A concrete manager still supplies Campaigns,
 * and can read the manifest through GetManifest.
 */
#pragma once

#include "liveops/Core.Tovarin/TovarinManager.h"
#include "liveops/Game.ExportedContent/ContentManager.h"

namespace Game::ExportedContent {

/// A manager whose services are those of one kind.
template <class TConfig, class TSettings, class TLoader, class TProfile>
class ContentManagerOf : public ContentManager {
public:
    // An override has to call this one, or the accessors below have nothing to return.
    void Inject(Injector& in) override {
        ContentManager::Inject(in);
        in(_profileManager);
        in(_tovarinManager);
        in(_settings);
        in(_loader);
    }

protected:
    ContentSettings& Settings() const final { return *_settings; }
    ContentLoader& Loader() const final { return *_loader; }
    // Asked for anew on each call, so a profile that was replaced is not held here.
    ContentProfile& GetProfile() const final { return *_profileManager->template Get<TProfile>(); }
    const TypeInfo& ConfigType() const final { return TypeOf<TConfig>(); }
    const Tovarin::Manifest& GetManifest() const { return _tovarinManager->GetManifest(); }

private:
    Ref<IProfileManager> _profileManager;
    Ref<Tovarin::TovarinManager> _tovarinManager;
    Ref<TSettings> _settings;
    Ref<TLoader> _loader;
};

} // namespace Game::ExportedContent
