#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

class ITrigger {
public:
    virtual ~ITrigger() = default;

    virtual const std::string& ID() const = 0;
    /// The target only names the binding, for `Unbind`; an action that may outlive its object is made with `Weakly`.
    virtual void Bind(Ref<Object> target, std::function<void()> action) = 0;
    virtual void Unbind(const Ref<Object>& target) = 0;
};

/// A moment of the game that settings can name, by the `ENGINE_TYPE` of its class. Binding it in the project container
/// is enough.
class Trigger : public Object, public ITrigger {
    ENGINE_TYPE(Trigger, Object)

    const std::string& ID() const final { return GetType().Name(); }
    void Bind(Ref<Object> target, std::function<void()> action) final;
    void Unbind(const Ref<Object>& target) final { _actions.erase(target); }

    /// Runs the actions that are bound as it begins, target by target.
    void Fire();
    void FireFor(const Ref<Object>& target);

protected:
    virtual void Execute(const std::function<void()>& action) { action(); }

private:
    using Actions = std::vector<std::function<void()>>;

    void ExecuteAll(Actions actions);

    OrderedMap<Ref<Object>, Actions> _actions;
};

} // namespace Core
