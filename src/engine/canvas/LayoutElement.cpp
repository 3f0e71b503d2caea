/*
 * Holds explicit size wishes for an entity and marks its layout dirty when they are set from code.
 */
#include "engine/canvas/LayoutElement.h"

#include "engine/fields/Fields.h"

namespace Engine {

void LayoutElement::Describe(Fields& field) {
    field("min", _min);
    field("preferred", _preferred);
    field("flexible", _flexible);
    field("ignore", _ignoresLayout);
    field("priority", _priority);
}

void LayoutElement::SetIgnoreLayout(bool ignores) {
    _ignoresLayout = ignores;
    Layout::MarkDirty(Owner());
}

void LayoutElement::Change(Vec2& member, Vec2 value) {
    // Compares with the old value, so setting the same size again queues nothing.
    if (std::exchange(member, value) != value) {
        Layout::MarkDirty(Owner());
    }
}

} // namespace Engine
