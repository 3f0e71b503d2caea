/*
 * Ties a manifest's sections to their field names, fills its gaps from a fallback and lets
 * campaigns be added to it. An absent section differs from an empty one throughout: only the
 * absent is filled.
 */
#include "liveops/Core.Tovarin/Manifest.h"

namespace Core::Tovarin {
namespace {

void Insert(Manifest::Section<Campaign>& section, Campaign campaign) {
    // Inserting makes an absent section present, after which Validate no longer fills it from the
    // fallback.
    std::vector<Campaign>& campaigns = section ? *section : section.emplace();
    // Compared by content and not by ID: the first campaign for a pack stays.
    if (std::ranges::find(campaigns, campaign.Content, &Campaign::Content) == campaigns.end()) {
        campaigns.push_back(std::move(campaign));
    }
}

template <class T>
void Complete(std::optional<T>& section, const std::optional<T>& fallback) {
    // Sections are never merged: one that holds A does not gain B from a fallback with A and B.
    if (!section) {
        section = fallback;
    }
}

} // namespace

void ABTest::Describe(Fields& field) {
    field("id", ID);
    field("cohort", Cohort);
    field("cohorts", Cohorts);
    field("status", Status);
}

void Manifest::Describe(Fields& field) {
    field("campaigns", LoadableCampaigns);
    field("extendedCampaigns", ExtendedCampaigns);
    field("abtests", ABTests);
    field("parameters", Parameters);
}

bool Manifest::Validate(const Manifest* fallback) {
    // Checked before filling, so that a manifest without sections is refused and does not pass as
    // a copy of the fallback.
    if (!LoadableCampaigns && !ExtendedCampaigns && !ABTests && !Parameters) {
        return false;
    }
    if (fallback) {
        Complete(LoadableCampaigns, fallback->LoadableCampaigns);
        Complete(ExtendedCampaigns, fallback->ExtendedCampaigns);
        Complete(ABTests, fallback->ABTests);
        Complete(Parameters, fallback->Parameters);
    }
    return true;
}

void Manifest::InsertExtendedCampaign(Campaign campaign) {
    Insert(ExtendedCampaigns, std::move(campaign));
}

void Manifest::InsertLoadableCampaign(Campaign campaign) {
    Insert(LoadableCampaigns, std::move(campaign));
}

const JsonValue* Manifest::TryGetParameter(const std::string& key) const {
    return Parameters ? Parameters->Find(key) : nullptr;
}

} // namespace Core::Tovarin
