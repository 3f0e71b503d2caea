#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

class NoticeController;

struct UITutorialEvent {
    static constexpr std::string_view LOCKED = "UITutorialEvent.LOCKED";
    static constexpr std::string_view UNLOCKED = "UITutorialEvent.UNLOCKED";
};

/// Set while a tutorial runs; screens ask it before they act on a press. It does not count: one `Unlock` releases it.
class UITutorialLocker final : public Object {
    ENGINE_TYPE(UITutorialLocker, Object)

    static constexpr std::string_view DEFAULT_HINT = "alert.locked";

    void Inject(Injector& in) override;

    bool Locked() const { return _locked; }
    /// The key of the text that a refused press shows.
    std::string_view Message() const { return _message.empty() ? DEFAULT_HINT : _message; }
    void SetLock(std::string message = {});
    void Unlock();

    /// True, with a notice for the player, when the press must be refused.
    bool Check();
    void ShowTutorialAlert(std::string_view message);

private:
    void Change(bool locked, std::string message);

    Ref<NoticeController> _noticeController;
    Ref<EventDispatcher> _dispatcher;
    bool _locked = false;
    std::string _message;
};

} // namespace Core::UI
