/*
 * Turns clicks and submits into `Clicked`, unless the button accepts no input.
 */
#include "engine/canvas/Button.h"

namespace Engine {

void Button::Describe(Fields& field) {
    field("onClick", Clicked);
    Super::Describe(field);
}

void Button::Press() {
    if (AcceptsInput()) {
        Clicked.Emit();
    }
}

} // namespace Engine
