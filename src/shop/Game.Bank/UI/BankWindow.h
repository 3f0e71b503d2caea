#pragma once

#include "engine/canvas/ScrollView.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "shop/Game.Bank/UI/BankItemContainer.h"
#include "shop/Game.Bank/UI/BankWindowModel.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Bank {

/// The section in which an item is sold.
struct ScrollMapItem {
    void Describe(Fields& field);

    Items::ItemReference ScrollTo;
    Ref<RectTransform> Content;
};

/// It never hides itself: it raises `BankEvent::HIDE`, so that the shop's tab hears of it too.
class BankWindow final : public UI::WindowOf<BankWindowModel> {
    ENGINE_TYPE(BankWindow, Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

private:
    void OnAwake() override;
    Task<> OnInitialize() override;
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    void OnBackButton() override { _dispatcher->Dispatch(BankEvent(BankEvent::HIDE, "OnBackButton")); }
    void OnCloseClick() override { _dispatcher->Dispatch(BankEvent(BankEvent::HIDE, "OnCloseClick")); }

    Task<> Spawn(CancellationToken token);
    /// Each section's cards, one section after the other.
    Task<> Enter(CancellationToken token);
    Task<> Refresh();
    Task<> ScrollTo(Items::ItemReference item, CancellationToken token);
    void ScrollToTop() { _scrollRect->SetNormalizedPosition(1, 1); }
    void OnShowRequest(const BankEvent& event);
    void UpdateFades();

    Ref<ScrollView> _scrollRect;
    /// From the top down.
    std::vector<Ref<BankItemContainer>> _containers;
    std::vector<ScrollMapItem> _scrollMap;
    /// Seconds.
    float _beforeScrollDelay = 0;
    /// How much must lie beyond an edge for its fade to show.
    float _minOffsetContent = 0;
    Ref<Entity> _headerMask;
    Ref<Entity> _footerMask;

    Ref<EventDispatcher> _dispatcher;
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game::Bank
