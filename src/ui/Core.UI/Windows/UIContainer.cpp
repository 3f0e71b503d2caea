#include "ui/Core.UI/Windows/UIContainer.h"

#include "CLICKHANDLER.h"
#include "UIANIMATOR.h"
#include "ui/Core.UI/Veils/UIVeil.h"

namespace Core::UI {

void UIContainer::Describe(Fields& field) {
    field("_root", Root);
    field("_veil", Veil);
    field("_animator", Animator);
    field("_close", Close);
}

} // namespace Core::UI
