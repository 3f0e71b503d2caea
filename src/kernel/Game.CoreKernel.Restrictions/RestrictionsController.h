/*
 * Declares the restrictions controller, an injected object that hands the level's data context to
 * each restriction it asks.
 */
#pragma once

#include "kernel/Game.CoreKernel.Restrictions/IRestrictionsController.h"

namespace Game::CoreKernel {

class RestrictionsController final : public Object, public IRestrictionsController {
    ENGINE_TYPE(RestrictionsController, Object)

    void Inject(Injector& in) override { in(_graphDataContext); }

    void SetRestrictions(const Restrictions& restrictions) override;
    void RemoveRestrictions(const Restrictions& restrictions) override;
    bool IsAvailable(const IRestrictionModel& model) const override;

private:
    Ref<IGraphDataContext> _graphDataContext;
    // May hold the same restriction more than once, with one entry for each time it was set.
    Restrictions _restrictions;
};

} // namespace Game::CoreKernel
