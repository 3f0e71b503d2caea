/*
 * Ties the generic content classes to the extended kind: its settings, profile, loader and
 * manager. The manager's template arguments join them, and its own code only chooses which
 * campaigns of the manifest it runs.
 */
#pragma once

#include "liveops/Game.ExportedContent/ContentManagerOf.h"
#include "liveops/Game.ExtendedContent/ECModel.h"

namespace Game::ExtendedContent {

class ECSettings final : public ContentSettings {
    ENGINE_TYPE(ECSettings, ContentSettings)
};

// The interface argument acts as a filter: `Add` drops a record profile that does not implement
// `IECRecordProfile`.
class ECProfile final : public ContentProfileOf<IECRecordProfile> {
    ENGINE_TYPE(ECProfile, ContentProfileOf<IECRecordProfile>)
};

class ECLoader final : public ContentLoaderOf<ECTracker> {
public:
    std::string_view Type() const override { return "EC"; }
    std::string_view Root() const override { return "ExtendedContent"; }
};

/// Runs the manifest's extended campaigns.
class ECManager final : public ContentManagerOf<ECConfig, ECSettings, ECLoader, ECProfile> {
    std::vector<Campaign> Campaigns() const override { return GetManifest().GetExtendedCampaigns(); }
};

} // namespace Game::ExtendedContent
