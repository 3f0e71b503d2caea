#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/AssetReference.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Settings {

class SettingsButton final : public Component {
    ENGINE_TYPE(SettingsButton, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    void OnClick();

private:
    Ref<UI::WindowManager> _windowManager;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<EventDispatcher> _dispatcher;
    TemplateReference _window;
    /// Whether a tutorial's lock refuses it.
    bool _canLocked = true;
};

} // namespace Game::Settings
