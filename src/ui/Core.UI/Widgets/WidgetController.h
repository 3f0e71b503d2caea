#pragma once

#include "ui/Core.UI/Widgets/Widget.h"

namespace Core::UI {

class IWidgetSettings {
public:
    virtual ~IWidgetSettings() = default;

    virtual std::string ID() const = 0;
    virtual WidgetState State() const = 0;
};

class WidgetSettings final : public Object, public IWidgetSettings {
    ENGINE_TYPE(WidgetSettings, Object)

    void Describe(Fields& field) override;

    std::string ID() const override { return _id; }
    WidgetState State() const override { return _state; }

private:
    std::string _id;
    WidgetState _state = WidgetState::Hidden;
};

/// Rules the widgets while it is enabled. One that it does not list stays as it is.
class WidgetController final : public Component, public IWidgetController {
    ENGINE_TYPE(WidgetController, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void UpdateWidget(Widget& widget) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<WidgetManager> _widgetManager;
    std::vector<std::shared_ptr<IWidgetSettings>> _settings;
};

} // namespace Core::UI
