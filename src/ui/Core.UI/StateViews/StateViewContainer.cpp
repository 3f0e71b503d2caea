/*
 * Passes a state on to the views that belong to this container. The views are gathered once, on
 * first use, so one that is added later is not driven. The state comes from a caller, from the
 * template on creation, or from a random pick on enabling.
 */
#include "ui/Core.UI/StateViews/StateViewContainer.h"

#include "engine/platform/Random.h"
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

void StateViewContainer::Describe(Fields& field) {
    field("states", _states);
    field("state", _state);
    field("randomize", _randomize);
}

void StateViewContainer::SetState(std::string_view state) {
    _state = state;
    for (const Ref<StateView>& view : Views()) {
        if (view) {
            view->Invalidate(_state);
        }
    }
}

void StateViewContainer::OnCreate() {
    // Views that are already gathered mean that a state was set before creation, and it has been
    // applied.
    if (!_views && !_state.empty()) {
        SetState(_state);
    }
}

void StateViewContainer::OnEnable() {
    if (_randomize) {
        SetState(_states.empty() ? "" : _states[Random::Shared().Range(0, static_cast<int>(_states.size()))]);
    }
}

const std::vector<Ref<StateView>>& StateViewContainer::Views() {
    if (!_views) {
        _views = Owner().GetComponentsInChildren<StateView>(Search::IncludeInactive);
        // Each view answers to its nearest container, so those under a nested one are dropped.
        std::erase_if(*_views, [this](const Ref<StateView>& view) {
            return view->Owner().GetComponentInParents<StateViewContainer>() != this;
        });
    }
    return *_views;
}

} // namespace Core::UI
