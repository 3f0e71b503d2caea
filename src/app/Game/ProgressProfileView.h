#pragma once

#include "economy/Core.Items/Item.h"
#include "engine/text/Label.h"
#include "liveops/Core.Profile.Sync/SynchroProfileView.h"
#include "ui/Core.Localization/LocalizationModule.h"

namespace Game {

/// Tells a profile by its level, its coins, and when it was saved.
class ProgressProfileView final : public Sync::SynchroProfileView {
    ENGINE_TYPE(ProgressProfileView, Sync::SynchroProfileView)

    void Describe(Fields& field) override;

    void Setup(Profile& profile, std::optional<std::int64_t> timestamp) override;

private:
    Items::ItemReference _currency;
    Ref<Localization::LocalizationModule> _level;
    Ref<Label> _balance;
    Ref<Label> _saved;
};

} // namespace Game
