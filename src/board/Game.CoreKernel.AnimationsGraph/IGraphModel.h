#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// A model object that a view can show. Whatever implements this is an `Object`.
class IGraphModel {
public:
    virtual ~IGraphModel() = default;

    /// Unique only among models of one kind.
    virtual int ID() const = 0;
};

/// What the rules of a level work on.
class IGraphDataContext {
public:
    virtual ~IGraphDataContext() = default;
};

} // namespace Game::CoreKernel
