#pragma once

#include "foundation/Core.Common/ComponentSingleton.h"

namespace Engine {
class EventSystem;
} // namespace Engine

namespace Core {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;

    /// True for one that must never be put on the stack.
    virtual bool Skip() const = 0;
    virtual void OnBackButton() = 0;
};

/// Counts who needs input to be off, and keeps the event system on only while nobody does. It also gives each press of
/// the back key to the listener that registered last. The static operations do nothing while there is no container.
class EventSystemContainer final : public ComponentSingleton<EventSystemContainer> {
    ENGINE_TYPE(EventSystemContainer, Component)

    void Describe(Fields& field) override;

    static EventSystem* GetEventSystem();

    // Flows hold an `InputBlocker` rather than call these. `context` names the caller in the log.
    static void IncreaseBlockerCount(std::string_view context, int count = 1);
    static void DecreaseBlockerCount(std::string_view context, int count = 1);
    /// Removes every blocker, and empties the back-button stack.
    static void ResetBlockers(std::string_view context);
    static void SetInputEnabled(bool enabled);

    /// A listener can be on the stack more than once; unregistering takes off its topmost entry.
    static void RegisterBackButtonListener(const Ref<IBackButtonListener>& listener);
    static void UnregisterBackButtonListener(const Ref<IBackButtonListener>& listener);

    int Counter() const { return _counter; }
    /// Whether input is on: after every change of the count, and at the end of every frame.
    Signal<bool> OnCounter;

protected:
    void Initialize() override;

private:
    friend class InputBlocker;

    void Adjust(int change, std::string_view context);
    void CheckBackButton();

    Ref<EventSystem> _eventSystem;
    bool _logging = false;
    std::vector<Ref<IBackButtonListener>> _listeners;
    int _counter = 0;
    int _resets = 0;
};

/// Keeps input off for as long as it lives: `const InputBlocker blocker("Window");`. After `ResetBlockers` it has
/// nothing left to give back, so it never takes a count that is someone else's.
class [[nodiscard]] InputBlocker {
public:
    /// Holds nothing.
    InputBlocker() = default;
    explicit InputBlocker(std::string_view context);
    InputBlocker(InputBlocker&& other) noexcept = default;
    InputBlocker& operator=(InputBlocker other) noexcept;
    ~InputBlocker() { Release(); }

    bool IsHeld() const;
    void Release();

private:
    Ref<EventSystemContainer> _container;
    std::string _context;
    int _resets = 0;
};

} // namespace Core
