/*
 * Connects a widget to its content model: the campaign's id goes to the anchor, the remaining time
 * to the timer, and taps to the model if it handles them.
 */
#include "liveops/Game.ExportedContent/ContentWidget.h"

#include "foundation/Core.Common/TimeText.h"

namespace Game::ExportedContent {

void ContentWidget::Describe(Fields& field) {
    field("_timer", _timer);
    field("_anchor", _anchor);
    Super::Describe(field);
}

Task<> ContentWidget::OnInitialize(CancellationToken) {
    const Ref<IContentModel> model = Injection().ContentModel;
    _anchor->SetId(model->ID());
    // The timer is optional, but the anchor is not.
    if (_timer) {
        _timer->Countdown([model] { return model ? model->Countdown() : 0; }, TimeText::WidgetFormat);
    }
    return {};
}

void ContentWidget::OnClick() {
    // `Check` runs first, even when the model has no handler, so an override must not count on
    // one.
    if (const auto handler = Injection().ContentModel.As<IContentWidgetHandler>(); Check() && handler) {
        handler->Click();
    }
}

} // namespace Game::ExportedContent
