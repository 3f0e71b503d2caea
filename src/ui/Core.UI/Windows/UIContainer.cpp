/*
 * Binds the field names of a window's shell to the references through which the window reaches its
 * parts.
 */
#include "ui/Core.UI/Windows/UIContainer.h"

#include "ui/Core.UI/Controls/ClickHandler.h"
#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Veils/UIVeil.h"

namespace Core::UI {

void UIContainer::Describe(Fields& field) {
    field("_root", Root);
    field("_veil", Veil);
    field("_animator", Animator);
    field("_close", Close);
}

} // namespace Core::UI
