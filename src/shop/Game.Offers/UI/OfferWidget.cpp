/*
 * Runs the HUD button of a live offer and sorts such buttons by order, then by time of production.
 */
#include "shop/Game.Offers/UI/OfferWidget.h"

#include "shop/Game.Offers/UI/OfferCountdown.h"

namespace Game::Offers {

namespace {

template <class T>
int Descending(const T& x, const T& y) {
    // Compares instead of subtracting, since a difference of 64-bit timestamps need not fit an
    // `int`: 5 against 3 gives -1, so the larger goes first.
    return y < x ? -1 : (x < y ? 1 : 0);
}

} // namespace

void OfferWidget::Describe(Fields& field) {
    field("_timer", _timer);
    Super::Describe(field);
}

std::int64_t OfferWidget::Timestamp() const {
    return Injection().Offer()->Record()->ProduceTimestamp();
}

Task<> OfferWidget::OnInitialize(CancellationToken) {
    if (_timer) {
        CountDown(*_timer, Injection().Offer());
    }
    return {};
}

void OfferWidget::OnClick() {
    // A true result means that the tap is dropped.
    if (_tutorialLocker->Check()) {
        return;
    }
    Injection().Offer()->Display("Widget");
}

int OfferWidgetSorter::Compare(const UI::UIModule* x, const UI::UIModule* y) {
    if (!x || !y) {
        return 0;
    }
    const int byOrder = Descending(x->Order(), y->Order());
    const auto* first = dynamic_cast<const OfferWidget*>(x);
    const auto* second = dynamic_cast<const OfferWidget*>(y);
    // Time breaks a tie only between two offer widgets; any other pair of equal order stays at 0.
    if (byOrder == 0 && first && second) {
        return Descending(first->Timestamp(), second->Timestamp());
    }
    return byOrder;
}

} // namespace Game::Offers
