#pragma once

#include "economy/Core.Items.UI/PackDisplay.h"
#include "ui/Core.UI/Layout/Anchor.h"

namespace Core::Items {

/// One pack, such as a price. With an anchor, the item's gains fly from here.
class SinglePackView : public Component {
    ENGINE_TYPE(SinglePackView, Component)

    void Describe(Fields& field) override;

    /// Does nothing without a pack.
    Task<> Initialize(PackPtr pack, CancellationToken token = {});
    /// Shows the first.
    Task<> Initialize(const Packs& packs, CancellationToken token = {}) {
        return Initialize(First(packs), std::move(token));
    }

protected:
    static PackPtr First(const Packs& packs) { return packs.empty() ? nullptr : packs.front(); }
    virtual void ShowAmount(const PackPtr& pack) { _display.ShowAmount(pack); }

private:
    PackDisplay _display;
    Ref<UI::Anchor> _anchor;
};

} // namespace Core::Items
