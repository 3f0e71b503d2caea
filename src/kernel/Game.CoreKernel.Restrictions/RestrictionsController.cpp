/*
 * Holds the active restrictions in one flat list that setting appends to, removing shrinks and
 * IsAvailable asks.
 */
#include "kernel/Game.CoreKernel.Restrictions/RestrictionsController.h"

namespace Game::CoreKernel {

void RestrictionsController::SetRestrictions(const Restrictions& restrictions) {
    _restrictions.insert(_restrictions.end(), restrictions.begin(), restrictions.end());
}

void RestrictionsController::RemoveRestrictions(const Restrictions& restrictions) {
    for (const auto& restriction : restrictions) {
        // Compares pointers and erases one entry for each one passed, so a restriction set twice
        // still holds after one removal. Unknown ones are ignored.
        if (const auto held = std::ranges::find(_restrictions, restriction); held != _restrictions.end()) {
            _restrictions.erase(held);
        }
    }
}

bool RestrictionsController::IsAvailable(const IRestrictionModel& model) const {
    return _restrictions.empty() || std::ranges::any_of(_restrictions, [&](const auto& restriction) {
               return Require(restriction).IsAvailable(*_graphDataContext, model);
           });
}

} // namespace Game::CoreKernel
