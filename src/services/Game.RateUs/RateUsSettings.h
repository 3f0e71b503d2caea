/*
 * Describes what can be configured about the rating prompt: when it may appear, which can change
 * remotely, and the window templates, which belong to the settings asset.
 */
#pragma once

#include "app/Core.Triggers/TriggerData.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"

namespace Game::RateUs {

class RateUsConfig final : public RemoteConfig<RateUsConfig> {
    ENGINE_TYPE(RateUsConfig, RemoteConfig<RateUsConfig>)

    void Describe(Fields& field) override {
        field("Triggers", Triggers);
        // The list mixes requirement types, among them the two for shows, which RateUsInstaller
        // registers as polymorphs for this.
        field("Requirements", Requirements).Polymorphic();
        Super::Describe(field);
    }

    std::vector<TriggerData> Triggers;
    /// They hold for every trigger, beside its own.
    RequirementList Requirements;
};

class RateUsSettings final : public RemoteConfigSettings<RateUsConfig> {
    ENGINE_TYPE(RateUsSettings, RemoteConfigSettings<RateUsConfig>)

    void Describe(Fields& field) override {
        field("_rateUsWindow", RateUsWindow);
        field("_techSupportWindow", TechSupportWindow);
        Super::Describe(field);
    }

    // Extends the base key with the name of this configuration, so changing the suffix changes the
    // key under which it is looked up.
    std::string Key() const override { return Super::Key() + ":RateUsConfig"; }

    TemplateReference RateUsWindow;
    /// Offered to a player who declines; it may be left out.
    TemplateReference TechSupportWindow;
};

} // namespace Game::RateUs
