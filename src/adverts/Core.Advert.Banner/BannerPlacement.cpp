/*
 * Ties the banner to scene transitions and windows. Its strip is reserved when a transition starts
 * to hide, the banner is shown once that has finished, hidden when the next transition begins, and
 * detached when that one is complete. `_visible` makes showing and hiding harmless to repeat.
 */
#include "adverts/Core.Advert.Banner/BannerPlacement.h"

#include "interfaces/Core.Interface.Advert.Banner/IHideBanner.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Core::Advert {

void BannerPlacement::Subscribe(Handlers& on) {
    on(TransitionEvent::HIDE_INITIATION, &BannerPlacement::PrepareBanner);
    on(TransitionEvent::HIDE_COMPLETION, &BannerPlacement::ShowBanner);
    on(TransitionEvent::SHOW_INITIATION, &BannerPlacement::HideBanner);
    on(TransitionEvent::SHOW_COMPLETION, &BannerPlacement::DisposeBanner);
    on(UI::WindowEvent::SHOW_INITIATION, &BannerPlacement::OnWindowShow);
    on(UI::WindowEvent::HIDE_COMPLETION, &BannerPlacement::ShowBanner);
}

void BannerPlacement::PrepareBanner() {
    // When attaching fails, no strip is reserved either, so the interface keeps that space.
    if (!_visible && Provider().AttachBanner(this)) {
        UI::SafeArea::RegisterUnsafeArea(ID(), Provider().BannerPosition(), Provider().BannerDimension());
    }
}

void BannerPlacement::ShowBanner() {
    // Each window that closes leads here too, mostly with the banner still up; without this, every
    // such close would announce another display.
    if (_visible) {
        return;
    }
    // Hiding has detached it, and its revenue would go unheard.
    Provider().AttachBanner(this);
    Display(AdvertStatus::Ready);
    AnnounceDisplay();
    Provider().ShowBanner(Unit());
    _visible = true;
}

void BannerPlacement::HideBanner() {
    // The flag is cleared as it is read, so disposal after a transition has hidden the banner does
    // nothing more.
    if (std::exchange(_visible, false)) {
        Provider().HideBanner(Unit());
    }
}

void BannerPlacement::DisposeBanner() {
    Provider().DetachBanner(this);
    UI::SafeArea::UnregisterUnsafeArea(ID());
}

void BannerPlacement::OnWindowShow(const UI::WindowEvent& event) {
    if (Is<IHideBanner>(*event.Model)) {
        HideBanner();
    }
}

} // namespace Core::Advert
