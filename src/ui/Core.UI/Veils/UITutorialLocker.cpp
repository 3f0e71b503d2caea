/*
 * Holds the tutorial lock, announces its changes and shows a notice when a press is refused.
 * Locking and unlocking both go through `Change`, and `Check` is the question that also informs
 * the player.
 */
#include "ui/Core.UI/Veils/UITutorialLocker.h"

#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Core::UI {

void UITutorialLocker::Inject(Injector& in) {
    in(_noticeController);
    in(_dispatcher);
}

void UITutorialLocker::SetLock(std::string message) {
    Change(true, std::move(message));
}

void UITutorialLocker::Unlock() {
    Change(false, {});
}

bool UITutorialLocker::Check() {
    if (_locked) {
        ShowTutorialAlert(Message());
    }
    return _locked;
}

void UITutorialLocker::ShowTutorialAlert(std::string_view message) {
    _noticeController->Show<TextNoticeModel>(message);
}

void UITutorialLocker::Change(bool locked, std::string message) {
    // Only a real change is announced: locking twice dispatches `LOCKED` once, though the second
    // call still replaces the message.
    if (std::exchange(_locked, locked) != locked) {
        _dispatcher->Dispatch(locked ? UITutorialEvent::LOCKED : UITutorialEvent::UNLOCKED);
    }
    _message = std::move(message);
}

} // namespace Core::UI
