#include "app/Core.Requirements/SegmentCalculator.h"

namespace Core::Requirements {
namespace {

const IRequirementT* FirstComparison(const RequirementList* list) {
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        if (const auto* comparison = dynamic_cast<const IRequirementT*>((*list)[i].get())) {
            return comparison;
        }
    }
    return nullptr;
}

bool HasOperator(const IRequirementT* requirement, std::initializer_list<Operator> operators) {
    return requirement && std::ranges::count(operators, requirement->GetOperator()) > 0;
}

bool IncludesItsBound(const IRequirementT* requirement) {
    return HasOperator(requirement, {Operator::EQ, Operator::LE, Operator::GE});
}

std::string Bound(const IRequirementT* requirement) {
    return requirement ? requirement->ValueText() : "Infinity";
}

} // namespace

std::string SegmentCalculator::Calculate(const RequirementList* prev, const RequirementList* curr,
                                         const RequirementList* next) {
    if (!prev && !next) {
        return std::string(DEFAULT_SEGMENT_ID);
    }
    return Calculate(FirstComparison(prev), FirstComparison(curr), FirstComparison(next));
}

std::string SegmentCalculator::Calculate(const IRequirementT* prev, const IRequirementT* curr,
                                         const IRequirementT* next) {
    if (!prev && !curr && !next) {
        return std::string(DEFAULT_SEGMENT_ID);
    }
    const IRequirementT* named = curr ? curr : prev;
    const auto interval = [&](char open, const IRequirementT* low, const IRequirementT* high, char close) {
        return fmt::format("{}_{}{}{}{}{}", named ? named->Parameter() : "", open, Bound(low), SEPARATOR, Bound(high),
                           close);
    };

    if (HasOperator(curr, {Operator::NE})) {
        return interval(']', curr, curr, '[');
    }
    if (HasOperator(curr, {Operator::EQ})) {
        return interval('[', curr, curr, ']');
    }
    // What the segment before includes, this one does not.
    if (HasOperator(named ? named : next, {Operator::GT, Operator::GE})) {
        return interval(IncludesItsBound(curr) ? '[' : '(', curr, prev, IncludesItsBound(prev) ? ')' : ']');
    }
    return interval(IncludesItsBound(prev) ? '(' : '[', prev, curr, IncludesItsBound(curr) ? ']' : ')');
}

} // namespace Core::Requirements
