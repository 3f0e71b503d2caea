#include "shop/Core.Purchasing/PriceLabel.h"

namespace Core::Purchasing {

void PriceLabel::Describe(Fields& field) {
    field("_price", _price);
    field("_textAnimator", _textAnimator);
}

void PriceLabel::Show(std::string_view price) const {
    if (!_price) {
        return;
    }
    // The animator puts its text back as it stops, and takes the label's as it starts.
    if (_textAnimator) {
        _textAnimator->SetEnabled(false);
    }
    _price->UpdateText(price.empty() ? "..." : price);
    if (_textAnimator) {
        _textAnimator->SetEnabled(price.empty());
    }
}

} // namespace Core::Purchasing
