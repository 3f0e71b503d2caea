/*
 * Turns a component's settings into tooltip parameters, with the owning entity as target when none
 * is set.
 */
#include "ui/Core.UI/Tooltips/TooltipParameters.h"

namespace Core::UI {

void TooltipParametersProvider::Describe(Fields& field) {
    field("_target", _target);
    field("_position", _position);
    field("_maxWidth", _maxWidth);
    field("_maxHeight", _maxHeight);
    field("_timeout", _timeout);
}

TooltipParameters TooltipParametersProvider::Parameters() const {
    TooltipParameters parameters(_target ? _target : Ref(&Owner()), _position);
    parameters.MaxWidth = _maxWidth;
    parameters.MaxHeight = _maxHeight;
    // A timeout of 5 stays 5 seconds; 0 or less becomes nullopt, for which
    // TooltipController::Watch takes the default of 3.
    parameters.Timeout = _timeout > 0 ? std::optional(_timeout) : std::nullopt;
    return parameters;
}

} // namespace Core::UI
