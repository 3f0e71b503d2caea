#pragma once

#include "adverts/Core.Advert/UI/AdvertBadge.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Notices/NoticeController.h"

namespace Core::Advert {

/// The look of a button that plays an advert. Its states are the names of `AdvertStatus`, and "Used".
class AdvertPlacementView final : public Component, public IEventListener {
    ENGINE_TYPE(AdvertPlacementView, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_noticeController); }
    void Subscribe(Handlers& on) override;

    void Initialize(Ref<IAdvertPlacement> placement);
    void Refresh();

    AdvertStatus Status() const { return _status; }
    bool Used() const { return _used; }
    void SetUsed(bool used);

    /// Records that the player has seen the button.
    void Display();
    Task<AdvertResult> Watch();

    void ShowUnreadyNotice();
    void ShowTimeoutNotice();

    bool IsListenerActive() const override { return IsActiveAndEnabled(); }
    bool IsListenerKilled() const override { return IsDestroyed(); }

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    Ref<UI::NoticeController> _noticeController;

    Ref<UI::StateViewContainer> _container;
    // Both may be absent.
    Ref<AdvertBadge> _advertBadge;
    Ref<UI::Timer> _timer;
    /// In unscaled seconds.
    float _refreshInterval = 2;

    Ref<IAdvertPlacement> _placement;
    AdvertStatus _status = AdvertStatus::Unknown;
    bool _used = false;
    double _refreshedAt = 0;
};

} // namespace Core::Advert
