/*
 * Wraps a text as a parameter, reading its key before the text is moved.
 */
#include "interfaces/Core.Interface.Localization/LocalizationText.h"

namespace Core::Localization {

TextParameter::TextParameter(LocalizationText text)
    : _value(text.Key()), _nested(std::make_shared<LocalizationText>(std::move(text))) {}

} // namespace Core::Localization
