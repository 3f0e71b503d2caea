/*
 * Evaluates the logical requirements by handing what they contain back to the general checker, so
 * they can nest to any depth.
 */
#include "app/Core.Requirements/LogicRequirements.h"

namespace Core::Requirements {

LogicChecker::LogicChecker() {
    // Reads `_checker` only when called, since the constructor runs before `Inject` sets it.
    const auto holds = [this](const std::shared_ptr<IRequirement>& each) { return _checker->Check(each); };
    // Progress is a count: with two of three holding, current is 2, target is 3 and the check
    // fails.
    Handle<RequirementAND>([=](const auto& logic) { return int(std::ranges::count_if(Require(logic.All), holds)); },
                           [](const auto& logic) { return int(Require(logic.All).size()); },
                           [=](const auto& logic) { return std::ranges::all_of(Require(logic.All), holds); });

    const auto one = [](const auto&) { return 1; };
    const auto any = [=](const RequirementOR& logic) { return int(std::ranges::any_of(Require(logic.Any), holds)); };
    Handle<RequirementOR>(any, one, any);

    const auto fails = [=](const RequirementNOT& logic) { return int(!holds(logic.Inner)); };
    Handle<RequirementNOT>(fails, one, fails);

    // Current and target are equal here, so it is the separate check that makes the requirement
    // fail.
    const auto never = [](const auto&) { return false; };
    Handle<RequirementDISABLED>(never, never, never);
}

} // namespace Core::Requirements
