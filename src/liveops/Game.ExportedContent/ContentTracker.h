#pragma once

#include "liveops/Game.ExportedContent/IContentModel.h"

namespace Game::ExportedContent {

/// Is told every step in the life of a kind's packs. None of them goes to analytics.
class ContentTracker : public Object {
public:
    /// The name that a step would have there.
    virtual std::string GetEvent(std::string_view step) const = 0;

    virtual void Track(std::string_view /*step*/, const Campaign&) {}

    void Track(std::string_view step, const IContentModel& model) { Track(step, model.GetCampaign()); }
};

/// "[LC] 31_10_2025_halloween (v1) - text"
inline void LogContent(LogLevel level, std::string_view tag, const Campaign& campaign, std::string_view text) {
    Log::Write(level, "[{}] {} (v{}) - {}", tag, campaign.ID, campaign.Version, text);
}

} // namespace Game::ExportedContent
