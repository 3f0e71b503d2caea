#pragma once

#include "economy/Core.Items.UI/PackDisplay.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::Items {

/// A pack in a list, whose look also follows the pack's kind: the state is the name of its class.
class ListedPackDisplay : public PackDisplay {
public:
    void Describe(Fields& field);

    void Show(const PackPtr& pack, const std::shared_ptr<Item>& item,
              Localization::Locale locale = Localization::Locale::EN) const;

private:
    Ref<UI::StateViewContainer> _container;
};

class PackView : public UI::ListViewComponentOf<PackPtr> {
    ENGINE_TYPE(PackView, UI::ListViewComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override {
        in.Optional(_localization);
        Super::Inject(in);
    }

protected:
    Task<> OnInitialize(CancellationToken token) override;
    /// `item` is null if it has not loaded.
    virtual void OnInitialized(const std::shared_ptr<Item>& /*item*/) {}

private:
    ListedPackDisplay _display;
    Ref<Localization::ILocalizationManager> _localization;
};

struct ItemStatePair {
    void Describe(Fields& field);

    ItemReference Item;
    std::optional<std::string> StateName;
};

/// Also takes a state that depends on which item it shows.
class ItemDependantPackView final : public PackView {
    ENGINE_TYPE(ItemDependantPackView, PackView)

    void Describe(Fields& field) override;

private:
    void OnInitialized(const std::shared_ptr<Item>& item) override;

    std::vector<ItemStatePair> _mapping;
    Ref<UI::StateViewContainer> _dependantStateView;
};

/// Another template for the packs of one item.
struct PackViewOverride {
    void Describe(Fields& field);

    /// The first one's for the pack's item; empty when there is none.
    static TemplateReference Find(const std::vector<PackViewOverride>& overrides, const PackPtr& pack);

    Items::ItemReference ItemReference;
    TemplateReference ViewReference;
};

class PackListView final : public UI::ListView {
    ENGINE_TYPE(PackListView, UI::ListView)

    void Describe(Fields& field) override;

private:
    TemplateReference TemplateFor(const UI::ListModel& model) const override;

    std::vector<PackViewOverride> _overrides;
};

} // namespace Core::Items
