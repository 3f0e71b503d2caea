#pragma once

#include "ui/Core.UI/Widgets/Widget.h"

namespace Core::UI {

class IWidgetSettings {
public:
    virtual ~IWidgetSettings() = default;

    virtual std::string ID() const = 0;
    virtual WidgetState State() const = 0;
};

using WidgetSettingsList = std::vector<std::shared_ptr<IWidgetSettings>>;

/// Gives the widget the state of the first entry with its id, if there is one.
void ApplySettings(const WidgetSettingsList& settings, Widget& widget);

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
    void UpdateWidget(Widget& widget) override { ApplySettings(_settings, widget); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<WidgetManager> _widgetManager;
    WidgetSettingsList _settings;
};

} // namespace Core::UI
