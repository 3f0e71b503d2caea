/*
 * Makes the canvas components known to the type registry, names the properties that animations can
 * drive, and creates the canvas tree, whose constructor connects itself to the layout phase.
 */
#include "engine/canvas/CanvasInstaller.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Fitters.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/EventSystem.h"

namespace Engine {

void CanvasInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, EventSystem>();
    types.Add<Graphic, Image, RectMask, Mask, Button, Toggle, ScrollView>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
              AspectRatioFitter>();

    // A group's alpha and a graphic's are separate values that are multiplied as the tree draws,
    // so both can be animated at once.
    AnimatedProperties::Add<CanvasGroup>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    // This writes the alpha inside the same color that the next property replaces as a whole, so
    // of two animations on both, the later write wins.
    AnimatedProperties::Add<Graphic>("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    AnimatedProperties::Add<Graphic>("color", &Graphic::GetColor, &Graphic::SetColor);
    AnimatedProperties::Add<Image>("fill", &Image::FillAmount, &Image::SetFillAmount);

    // Hooks layout to the frame, also for a scene that has groups but no canvas.
    CanvasTree::Current();
}

} // namespace Engine
