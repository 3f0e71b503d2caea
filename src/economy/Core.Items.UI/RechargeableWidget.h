#pragma once

#include "economy/Core.Items.UI/ItemWidget.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::Items {

class RechargeManager;

/// A counter that also counts down, to the next unit or to the end of an unlimited period.
class RechargeableWidget final : public ItemWidget {
    ENGINE_TYPE(RechargeableWidget, ItemWidget)

    static constexpr std::string_view CONSUMABLE = "consumable";
    static constexpr std::string_view UNLIMITED = "unlimited";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    void OnStart() override;
    void OnUpdateCount(int) override { Refresh(); }
    void OnTimerComplete();
    void Refresh();
    std::int64_t UnlimitedSeconds() const { return _itemManager->Get<UnlimitedPack>(GetItem())->Period(); }

    Ref<RechargeManager> _rechargeManager;
    Ref<UI::Timer> _timer;
    Ref<UI::StateViewContainer> _stateContainer;
};

} // namespace Core::Items
