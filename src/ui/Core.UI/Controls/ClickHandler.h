#pragma once

#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/EventSystemContainer.h"

namespace Core::UI {

/// A click that the back key can also give. The button beside it is wired to "OnClickHandler".
class ClickHandler final : public Component, public IBackButtonListener {
    ENGINE_TYPE(ClickHandler, Component)

    void Expose(Actions& action) override { action("OnClickHandler", &ClickHandler::OnClickHandler); }

    void OnClickHandler() { OnClick.Emit(); }

    bool Skip() const override { return false; }
    void OnBackButton() override { OnClick.Emit(); }

    Signal<> OnClick;
};

} // namespace Core::UI
