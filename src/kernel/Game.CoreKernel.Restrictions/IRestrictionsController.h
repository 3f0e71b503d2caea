#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"

namespace Game::CoreKernel {

/// A request to select something.
class IRestrictionModel {
public:
    virtual ~IRestrictionModel() = default;
};

class IRestriction {
public:
    virtual ~IRestriction() = default;
    virtual bool IsAvailable(const IGraphDataContext& context, const IRestrictionModel& model) const = 0;
};

/// Allows nothing.
class FullRestriction final : public IRestriction {
public:
    bool IsAvailable(const IGraphDataContext&, const IRestrictionModel&) const override { return false; }
};

using Restrictions = std::vector<std::shared_ptr<const IRestriction>>;

/// Narrows what the player may pick up. Whoever sets a restriction removes it, once for each time it was set.
class IRestrictionsController {
public:
    virtual ~IRestrictionsController() = default;

    virtual void SetRestrictions(const Restrictions& restrictions) = 0;
    virtual void RemoveRestrictions(const Restrictions& restrictions) = 0;
    /// Restrictions widen each other: a request passes when there are none, or when any one of them allows it.
    virtual bool IsAvailable(const IRestrictionModel& model) const = 0;
};

} // namespace Game::CoreKernel
