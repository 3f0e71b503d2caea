#pragma once

#include "engine/scene/RectTransform.h"
#include "tests/kit/EngineTest.h"
#include "ui/Core.Localization/LocalizationInstaller.h"
#include "ui/Core.UI/UIInstaller.h"

namespace Core::UI {

/// A screen of 540 x 960 with the game's canvas of 1440 x 2560 on it.
class WidgetKitTest : public Kit::EngineTest {
protected:
    /// The kit's window turns its corner for Arabic.
    Runtime::Installers Installers() override {
        return {std::make_shared<Localization::LocalizationInstaller>(), std::make_shared<UIInstaller>()};
    }

    void SetUp() override {
        Start();
        Build(R"({"Camera": {"background": "#2F2562"}, "EventSystem": {}})");
        _canvas = Build(R"({"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}})");
    }

    Entity& Show(std::string_view json) {
        Entity& entity = Build(json, _canvas.Get());
        Step();
        return entity;
    }

    template <class T>
    T& Show(std::string_view json) {
        return Require(Show(json).GetComponent<T>());
    }

private:
    Ref<Entity> _canvas;
};

} // namespace Core::UI
