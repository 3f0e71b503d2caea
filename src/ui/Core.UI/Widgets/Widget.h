#pragma once

#include "ui/Core.UI/UIBase.h"

namespace Core::UI {

class WidgetManager;

/// A widget in the background is drawn with the HUD, one in the foreground above the windows. Only a "full" one can be
/// used.
BOOST_DEFINE_ENUM_CLASS(WidgetState, Hidden, BackgroundFull, BackgroundPart, ForegroundFull, ForegroundPart, Highlight)

/// An element of the HUD whose state an open window may decide, such as a counter of coins.
class Widget : public UIBase {
    ENGINE_TYPE(Widget, UIBase)

    void Inject(Injector& in) override;

    virtual std::string ID() const = 0;
    WidgetState State() const { return _state; }
    /// An inactive widget takes the state without showing it.
    void UpdateState(WidgetState state, bool instant = false);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnUpdateState(bool /*instant*/) {}

private:
    Ref<WidgetManager> _widgetManager;
    WidgetState _state = WidgetState::BackgroundFull;
};

/// A window that implements this rules the widgets while it is the last such window open.
class IWidgetController {
public:
    virtual ~IWidgetController() = default;

    virtual void UpdateWidget(Widget& widget) = 0;
};

} // namespace Core::UI
