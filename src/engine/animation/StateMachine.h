#pragma once

#include "engine/animation/AnimatorController.h"

#include <set>

namespace Engine {

/// An animator's triggers and bools. One that was never set is off.
class AnimatorParameters {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _bools.contains(name); }
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    bool IsTriggered(std::string_view name) const { return _triggers.contains(name); }
    void ResetTrigger(std::string_view name);
    void ResetTriggers() { _triggers.clear(); }

    bool Holds(const Condition& condition) const;
    /// Resets the triggers that `condition` names.
    void Consume(const Condition& condition);

private:
    std::set<std::string, std::less<>> _bools;
    std::set<std::string, std::less<>> _triggers;
};

struct StateChange {
    const AnimatorState* State = nullptr; ///< Null to stay.
    Condition Cause;
};

/// Where a layer goes from `current`, which it has been in for `time` seconds.
StateChange NextState(const AnimatorLayer& layer, const AnimatorState& current, float time,
                      const AnimatorParameters& parameters);

} // namespace Engine
