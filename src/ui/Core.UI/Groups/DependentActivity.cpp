/*
 * Passes its own enabling and disabling on to the targets, skipping empty entries; with Invert,
 * enabling switches them off.
 */
#include "ui/Core.UI/Groups/DependentActivity.h"

namespace Core::UI {

void DependentActivity::Describe(Fields& field) {
    field("targets", Targets);
    field("invert", Invert);
}

void DependentActivity::Switch(bool active) {
    for (const Ref<Entity>& target : Targets) {
        if (target) {
            target->SetActive(active);
        }
    }
}

} // namespace Core::UI
