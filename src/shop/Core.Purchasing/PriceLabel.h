#pragma once

#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI.Text/TextAnimator.h"

namespace Core::Purchasing {

/// A price on a view, with running dots while it is not known. Either part may be absent.
class PriceLabel {
public:
    void Describe(Fields& field);
    void Show(std::string_view price) const;

private:
    Ref<Localization::LocalizationModule> _price;
    Ref<UI::TextAnimator> _textAnimator;
};

} // namespace Core::Purchasing
