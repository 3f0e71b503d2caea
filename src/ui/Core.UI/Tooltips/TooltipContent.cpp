/*
 * Chooses a template for a tooltip line and fills its controls from the injection. The injection
 * constructors put the usual template address in place of an empty key and hand the rest to the
 * base. On initialisation a module passes the injected text to its label, and the button module
 * also wires its click handler.
 */
#include "ui/Core.UI/Tooltips/TooltipContent.h"

#include "ui/Core.UI/Controls/ClickHandler.h"

namespace Core::UI {

TooltipContentTextInjection::TooltipContentTextInjection(Localization::LocalizationText text, std::string key,
                                                         std::string instanceID, int order)
    : UIModuleInjection(key.empty() ? "templates/tooltips/TextContent" : std::move(key), "root", std::move(instanceID),
                        order),
      Text(std::move(text)) {}

TooltipContentButtonInjection::TooltipContentButtonInjection(Localization::LocalizationText text,
                                                             std::function<void()> callback, std::string key, int order)
    : UIModuleInjection(key.empty() ? "templates/tooltips/ButtonContent" : std::move(key), "root", "button", order),
      Text(std::move(text)),
      Callback(std::move(callback)) {}

void TooltipContentText::Describe(Fields& field) {
    field("_text", _text);
    Super::Describe(field);
}

Task<> TooltipContentText::OnInitialize(CancellationToken) {
    _text->UpdateKey(Injection().Text);
    return {};
}

void TooltipContentButton::Describe(Fields& field) {
    field("_label", _label);
    field("_clickHandler", _clickHandler);
    Super::Describe(field);
}

Task<> TooltipContentButton::OnInitialize(CancellationToken) {
    _label->UpdateKey(Injection().Text);
    // Handlers connected by an earlier initialisation would otherwise stay, and one press would
    // run the old callback along with the new.
    _clickHandler->OnClick.Clear();
    // Calling an empty std::function throws std::bad_function_call, so without a callback nothing
    // is connected.
    if (Injection().Callback) {
        _clickHandler->OnClick.Connect(Injection().Callback);
    }
    return {};
}

} // namespace Core::UI
