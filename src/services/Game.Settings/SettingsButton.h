#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/AssetReference.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Settings {

class SettingsButton : public Component {
    ENGINE_TYPE(SettingsButton, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    void OnClick();

protected:
    virtual bool OpensOnOverlay() const { return _tutorialLocker->Locked(); }

private:
    Ref<UI::WindowManager> _windowManager;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<EventDispatcher> _dispatcher;
    TemplateReference _window;
    /// Whether a tutorial's lock refuses it.
    bool _canLocked = true;
};

/// The saleroom fills the screen, so its settings open above every other window.
class AuctionSettingsButton final : public SettingsButton {
    ENGINE_TYPE(AuctionSettingsButton, SettingsButton)

private:
    bool OpensOnOverlay() const override { return true; }
};

} // namespace Game::Settings
