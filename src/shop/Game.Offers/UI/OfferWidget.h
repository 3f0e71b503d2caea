#pragma once

#include "shop/Game.Offers/UI/OfferWidgetModel.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Modules/UIModule.h"
#include "ui/Core.UI/Modules/UIModuleRoot.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::Offers {

/// A live offer's button on the map's HUD, with the time it has left. A tap shows the offer's window.
class OfferWidget final : public UI::UIModuleOf<OfferWidgetModel> {
    ENGINE_TYPE(OfferWidget, UI::UIModule)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_tutorialLocker); }
    void Expose(Actions& action) override { action("OnClick", &OfferWidget::OnClick); }

    /// When its offer was produced, in Unix seconds.
    std::int64_t Timestamp() const;
    void OnClick();

private:
    Task<> OnInitialize(CancellationToken token) override;

    Ref<UI::Timer> _timer;
    Ref<UI::UITutorialLocker> _tutorialLocker;
};

/// Beside a HUD root: higher `Order` first and, among offer widgets of equal order, the offer produced last.
class OfferWidgetSorter final : public Component, public UI::IUIModuleComparer {
    ENGINE_TYPE(OfferWidgetSorter, Component)

    /// Below 0 when `x` goes first.
    static int Compare(const UI::UIModule* x, const UI::UIModule* y);

    bool Precedes(const UI::UIModule& first, const UI::UIModule& second) const override {
        return Compare(&first, &second) < 0;
    }
};

} // namespace Game::Offers
