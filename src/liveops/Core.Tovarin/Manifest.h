#pragma once

#include "liveops/Core.Tovarin/Campaign.h"

namespace Core::Tovarin {

struct ManifestEventSignal {
    static constexpr std::string_view UPDATE = "ManifestEventSignal.UPDATE";
};

struct ABTest {
    void Describe(Fields& field);
    /// "id:cohort"
    std::string ToString() const { return ID + ":" + Cohort.value_or(""); }

    std::string ID;
    std::optional<std::string> Cohort;
    std::optional<std::vector<std::string>> Cohorts;
    TovarinStatus Status = TovarinStatus::ACTIVE;
};

/// The campaigns and A/B tests that apply to the player. In one that was read, only the parameters can be absent.
struct Manifest {
    template <class T>
    using Section = std::optional<std::vector<T>>;

    void Describe(Fields& field);

    /// False when every section is absent. Otherwise the absent ones are taken from `fallback`, if there is one.
    bool Validate(const Manifest* fallback);

    // A campaign whose content is in the section already is dropped.
    void InsertExtendedCampaign(Campaign campaign);
    void InsertLoadableCampaign(Campaign campaign);

    // Copies, since whoever walks them may cause a new manifest.
    std::vector<Campaign> GetExtendedCampaigns() const { return ExtendedCampaigns.value_or(std::vector<Campaign>()); }
    std::vector<Campaign> GetLoadableCampaigns() const { return LoadableCampaigns.value_or(std::vector<Campaign>()); }
    std::vector<ABTest> GetABTests() const { return ABTests.value_or(std::vector<ABTest>()); }

    /// Null when there is none.
    const JsonValue* TryGetParameter(const std::string& key) const;

    Section<Campaign> LoadableCampaigns = std::vector<Campaign>();
    Section<Campaign> ExtendedCampaigns = std::vector<Campaign>();
    Section<ABTest> ABTests = std::vector<ABTest>();
    std::optional<OrderedMap<std::string, JsonValue>> Parameters;
};

/// Contributes campaigns to a manifest. It is given those that are there, and returns those to add.
class IManifestModifier {
public:
    virtual ~IManifestModifier() = default;

    virtual std::vector<Campaign> GetExtendedCampaigns(const std::vector<Campaign>& campaigns) = 0;
    virtual std::vector<Campaign> GetLoadableCampaigns(const std::vector<Campaign>& campaigns) = 0;
};

} // namespace Core::Tovarin
