#pragma once

#include "app/Core.Requirements/Requirement.h"

namespace Core::Requirements {

/// Names a segment of players by the interval that its requirement cuts out between those of its neighbours, such as
/// "InstallRealtime_[86400;172800)". A null is a neighbour that is not there.
struct SegmentCalculator {
    static constexpr std::string_view SEPARATOR = ";";
    static constexpr std::string_view DEFAULT_SEGMENT_ID = "None";

    /// By the first comparison in each list.
    static std::string Calculate(const RequirementList* prev, const RequirementList* curr, const RequirementList* next);
    static std::string Calculate(const IRequirementT* prev, const IRequirementT* curr, const IRequirementT* next);
};

} // namespace Core::Requirements
