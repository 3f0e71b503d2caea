#pragma once

#include "economy/Core.Items.UI/PackView.h"
#include "economy/Core.Rewards/Reward.h"

namespace Core::Rewards {

/// One line of a reward. The owner of the list calls the four stages; while it is shown, its item flies from its icon.
class RewardEntryView : public UI::ListViewComponentOf<std::shared_ptr<RewardEntry>> {
    ENGINE_TYPE(RewardEntryView, UI::ListViewComponent)

    void Describe(Fields& field) override;

    virtual void ShowInitiation();
    virtual void ShowCompletion() {}
    virtual void HideInitiation() {}
    virtual void HideCompletion();

protected:
    Task<> OnInitialize(CancellationToken token) override;
    /// The item is null if it has not loaded.
    virtual Task<> OnInitialized(std::shared_ptr<Items::Item>, CancellationToken) { return {}; }

private:
    Items::ListedPackDisplay _display;
    std::string _anchor;
};

class RewardListView final : public UI::ListView {
    ENGINE_TYPE(RewardListView, UI::ListView)

    void Describe(Fields& field) override;

    Task<> Spawn(Reward::EntryList entries, CancellationToken token = {});

private:
    /// The item's override, the entry's own view, the special element, or else the default one.
    TemplateReference TemplateFor(const UI::ListModel& model) const override;

    TemplateReference _specialElement;
    std::vector<Items::PackViewOverride> _overrides;
    bool _hideHidden = false;
};

} // namespace Core::Rewards
