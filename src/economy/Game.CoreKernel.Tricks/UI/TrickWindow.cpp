/*
 * Fills the parts that booster windows share, namely header, description and icon, for the derived
 * windows to call while they are being shown.
 */
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindow.h"

#include "engine/scene/Template.h"

namespace Game::Tricks {

void TrickWindow::Describe(Fields& field) {
    field("_headerText", _headerText);
    field("_descriptionText", _descriptionText);
    field("_iconContainer", _iconContainer);
    Super::Describe(field);
}

void TrickWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_tricksManager);
    in(_dispatcher);
}

Entity& TrickWindow::Present(const TrickConfig& config, const Localization::LocalizationText& description) {
    _headerText->UpdateKey(config.WindowHeaderKey);
    _descriptionText->UpdateKey(description);
    // Removes the icon of an earlier presentation, so a window presented twice does not stack two
    // pictures in the container.
    if (_icon) {
        _icon->DestroyImmediately();
    }
    _icon = config.WindowIconTemplate.Load()->Instantiate(&*_iconContainer);
    return *_icon;
}

// Without a pack the label keeps its present text; it is not cleared.
void TrickWindow::ShowAmount(const Ref<Label>& label, const TrickConfig::PackPtr& pack) {
    if (label && pack) {
        label->SetText(fmt::format("x{0}", pack->Amount()));
    }
}

} // namespace Game::Tricks
