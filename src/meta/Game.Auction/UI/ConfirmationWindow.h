#pragma once

#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Auction {

BOOST_DEFINE_ENUM_CLASS(WindowConfirmationResult, Confirm, Cancel)

class ConfirmationWindowModel : public UI::WindowModel {
public:
    /// Read it when the window begins to hide.
    WindowConfirmationResult Result = WindowConfirmationResult::Confirm;

protected:
    explicit ConfirmationWindowModel(std::string address) : WindowModel(std::move(address), UI::UILayer::Overlay) {}
};

/// Asks before something is paid for. The button wired to "OnConfirmed" says yes, and every other way out no.
class ConfirmationWindow : public UI::Window {
    ENGINE_TYPE(ConfirmationWindow, UI::Window)

    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

protected:
    virtual bool CanCancel() const { return true; }

private:
    void OnConfirmed() { CloseInternal(true); }
    void OnBackButton() override;
    void OnVeilClick() override { CloseInternal(false); }
    void OnCloseClick() override { CloseInternal(false); }
    void CloseInternal(bool confirmed);

    Ref<UI::UITutorialLocker> _tutorialLocker;
};

} // namespace Game::Auction
