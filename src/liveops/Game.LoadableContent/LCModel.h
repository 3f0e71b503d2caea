#pragma once

#include "liveops/Game.ExportedContent/ContentModel.h"
#include "liveops/Game.ExportedContent/ContentWidget.h"
#include "liveops/Game.LoadableContent/LCProfile.h"

namespace Game::LoadableContent {

class LCConfig;
using LCReference = AssetReference<LCConfig>;

class LCConfig : public ContentConfig {
    ENGINE_TYPE(LCConfig, ContentConfig)

    LCReference Reference() const { return LCReference(Guid()); }
};

class LCTracker : public ContentTracker {
public:
    std::string GetEvent(std::string_view step) const final { return fmt::format("lc_{}", step); }
};

class ILCModel : public UI::IInjectionProvider {
public:
    virtual LCReference Reference() const = 0;
};

/// Base of a pack type's model.
template <std::derived_from<LCConfig> TConfig, std::derived_from<LCRecord> TRecord>
class LCModel : public ContentModelOf<TConfig, TRecord, LCTracker>, public ILCModel {
public:
    LCReference Reference() const final { return this->Config().Reference(); }

    /// The modules, such as an `LCWidgetModel`, that the pack adds to the screen of this name.
    UI::Injections GetInjections(std::string_view /*context*/) override { return {}; }

protected:
    std::string_view Tag() const final { return "LC"; }
};

using LCWidgetModel = ContentWidgetModel;

class LCWidget : public ContentWidget {
    ENGINE_TYPE(LCWidget, ContentWidget)
};

} // namespace Game::LoadableContent
