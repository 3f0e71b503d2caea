#pragma once

#include "interfaces/Core.Interface.UI/IUIComponent.h"

namespace Core::UI {

class IHUD : public virtual IUIComponent {};

/// Owns the one HUD of the current game state. It is visible while more calls of `Show` than of `Hide` were made.
class IHUDManager {
public:
    virtual ~IHUDManager() = default;

    virtual bool IsVisible() const = 0;
    /// Whether it has come in wholly, and has not begun to go; what the map pays on its arrival is paid by then.
    virtual bool IsShown() const = 0;
    /// It begins hidden.
    virtual Task<> CreateHUD(std::string address) = 0;
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
    virtual void RemoveHUD() = 0;
};

struct HUDEvent {
    static constexpr std::string_view SHOW_INITIATION = "HUDEvent.SHOW_INITIATION";
    static constexpr std::string_view SHOW_COMPLETION = "HUDEvent.SHOW_COMPLETION";
    static constexpr std::string_view HIDE_INITIATION = "HUDEvent.HIDE_INITIATION";
    static constexpr std::string_view HIDE_COMPLETION = "HUDEvent.HIDE_COMPLETION";
};

} // namespace Core::UI
