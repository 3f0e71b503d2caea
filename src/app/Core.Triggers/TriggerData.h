#pragma once

#include "app/Core.Requirements/Requirement.h"

namespace Core {

/// How settings name a trigger, with the conditions under which to react to it.
struct TriggerData {
    void Describe(Fields& field) {
        field("Trigger", Trigger);
        field("Requirements", Requirements).Polymorphic();
    }

    std::string Trigger;
    RequirementList Requirements;
};

} // namespace Core
