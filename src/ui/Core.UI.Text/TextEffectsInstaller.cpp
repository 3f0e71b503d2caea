/*
 * Registers this namespace's text components by type in a single call, so a component added to the
 * list needs its header included here too.
 */
#include "ui/Core.UI.Text/TextEffectsInstaller.h"

#include "ui/Core.UI.Text/AutoResizeTextWidth.h"
#include "ui/Core.UI.Text/TextAnimator.h"
#include "ui/Core.UI.Text/TextCircleCurve.h"
#include "ui/Core.UI.Text/TextCurve.h"
#include "ui/Core.UI.Text/TextSizeGroup.h"
#include "ui/Core.UI.Text/TextSkew.h"

namespace Core::UI {

void TextEffectsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AutoResizeTextWidth, TextAnimator, TextSizeGroup, TextCircleCurve, TextCurve, TextSkew>();
}

} // namespace Core::UI
