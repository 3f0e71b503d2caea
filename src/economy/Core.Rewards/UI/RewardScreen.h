#pragma once

#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Core::UI {
class DynamicLayout;
class UIModuleInjector;
} // namespace Core::UI

namespace Core::Rewards {

class IRewardIconView;
class RewardEntryView;
class RewardListView;

/// Shows what the player receives, one group to a tap. It grants nothing: the reward manager does, as it begins to
/// hide.
class RewardScreen final : public UI::WindowOf<RewardScreenModel> {
    ENGINE_TYPE(RewardScreen, UI::Window)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

    void Take();

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    void OnReleased() override;
    void OnBackButton() override { Take(); }

    Task<> OpenRewards(CancellationToken token);
    Task<> InternalTake(CancellationToken token);
    Task<> ShowRewards(std::string trigger, CancellationToken token);
    Task<> HideRewards(std::string trigger, CancellationToken token);
    void OnGroupShown();

    std::vector<Ref<RewardEntryView>> Views() const;
    UI::DynamicLayout& LayoutFor(const RewardEntry& entry) const;
    Task<> AnimateIcons(Task<> (IRewardIconView::*animation)(CancellationToken), const CancellationToken& token) const;

    Ref<Localization::LocalizationModule> _header;
    Ref<Localization::LocalizationModule> _description;
    Ref<Localization::LocalizationModule> _footer;
    Ref<UI::UIModuleInjector> _injector;
    Ref<RewardListView> _elements;
    Ref<UI::DynamicLayout> _currencyLayout;
    Ref<UI::DynamicLayout> _defaultLayout;
    Ref<UI::DynamicLayout> _specialLayout;
    Ref<Entity> _particles;

    /// The first group has been asked for.
    bool _ready = false;
    /// A group is in place, and may be taken.
    bool _shown = false;
};

} // namespace Core::Rewards
