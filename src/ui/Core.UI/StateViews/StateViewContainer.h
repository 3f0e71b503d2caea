#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

class StateView;

/// Changes the look of a piece of interface by naming a state. It drives the state views on and below its entity,
/// except those of a container further down. A template's "state" is shown from the start.
class StateViewContainer : public Component {
    ENGINE_TYPE(StateViewContainer, Component)

    void Describe(Fields& field) override;

    /// The states from which "randomize" picks one at every enabling.
    const std::vector<std::string>& States() const { return _states; }

    const std::string& State() const { return _state; }
    /// Applies it even if it is the present one.
    void SetState(std::string_view state);
    template <NamedEnum E>
    void SetState(E state) {
        SetState(EnumName(state));
    }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    const std::vector<Ref<StateView>>& Views();

    std::vector<std::string> _states;
    /// Gathered when the first state is set.
    std::optional<std::vector<Ref<StateView>>> _views;
    std::string _state;
    bool _randomize = false;
};

} // namespace Core::UI
