#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Gives one thing the look that belongs to a state. The nearest `StateViewContainer` on or above it drives it.
class StateView : public Component {
    ENGINE_TYPE(StateView, Component)

    virtual void Invalidate(std::string_view state) = 0;

protected:
    /// Whether `state` is among names that are separated by "|".
    static bool Lists(std::string_view names, std::string_view state);
};

/// In a template: `{"target": "Icon", "states": {"On": entry, "Off|Locked": entry}, "default": entry}`. The first entry
/// that lists the state is applied, or else the default. The target is by default on the view's own entity.
template <class TTarget, class TData>
class StateViewOf : public StateView {
public:
    void Describe(Fields& field) override {
        field("target", _target);
        field("states", _data);
        field("default", _default);
    }

    void Invalidate(std::string_view state) final {
        if (TTarget* target = _target.Identity() ? _target.Get() : OwnTarget()) {
            const auto found =
                std::ranges::find_if(_data, [&](const auto& entry) { return Lists(entry.first, state); });
            Apply(*target, found == _data.end() ? _default : found->second);
        }
    }

protected:
    explicit StateViewOf(TData initial = {}) : _default(std::move(initial)) {}

    virtual void Apply(TTarget& target, const TData& data) = 0;

private:
    TTarget* OwnTarget() const {
        if constexpr (std::is_same_v<TTarget, Entity>) {
            return &Owner();
        } else {
            return Owner().template GetComponent<TTarget>();
        }
    }

    Ref<TTarget> _target;
    OrderedMap<std::string, TData> _data;
    TData _default;
};

} // namespace Core::UI
