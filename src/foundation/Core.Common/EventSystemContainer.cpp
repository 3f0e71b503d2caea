/*
 * Switches player input off while anything blocks it, and passes the Escape key to the latest back
 * button listener. Blockers are counted: each change goes through Adjust, which enables input only
 * at zero. InputBlocker holds one such count and gives it back on Release, unless a reset has come
 * between. The static methods work on the single instance and do nothing when there is none.
 */
#include "foundation/Core.Common/EventSystemContainer.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/RawInput.h"

namespace Core {

void EventSystemContainer::Describe(Fields& field) {
    field("_eventSystem", _eventSystem);
    field("_logging", _logging);
}

EventSystem* EventSystemContainer::GetEventSystem() {
    return Instance() ? Instance()->_eventSystem.Get() : nullptr;
}

void EventSystemContainer::IncreaseBlockerCount(std::string_view context, int count) {
    if (Instance()) {
        Instance()->Adjust(count, context);
    }
}

void EventSystemContainer::DecreaseBlockerCount(std::string_view context, int count) {
    IncreaseBlockerCount(context, -count);
}

void EventSystemContainer::ResetBlockers(std::string_view context) {
    if (EventSystemContainer* container = Instance()) {
        // Outdates each InputBlocker taken so far, so that a later Release does not subtract a
        // count already cleared here. It comes before Adjust, whose signal may run code that
        // releases one.
        ++container->_resets;
        if (container->_counter > 0) {
            container->Adjust(-container->_counter, context);
        }
        container->_listeners.clear();
    }
}

void EventSystemContainer::SetInputEnabled(bool enabled) {
    if (EventSystem* eventSystem = GetEventSystem()) {
        eventSystem->SetEnabled(enabled);
    }
    if (Instance()) {
        Instance()->OnCounter.EmitGuarded(enabled);
    }
}

void EventSystemContainer::RegisterBackButtonListener(const Ref<IBackButtonListener>& listener) {
    if (Instance() && listener && !listener->Skip()) {
        Instance()->_listeners.push_back(listener);
    }
}

void EventSystemContainer::UnregisterBackButtonListener(const Ref<IBackButtonListener>& listener) {
    if (Instance() && listener && !listener->Skip()) {
        auto& listeners = Instance()->_listeners;
        // Searches from the back, so a listener registered twice loses its latest entry: A, B, A
        // becomes A, B.
        if (const auto top = std::find(listeners.rbegin(), listeners.rend(), listener); top != listeners.rend()) {
            listeners.erase(std::next(top).base());
        }
    }
}

void EventSystemContainer::Initialize() {
    SetInputEnabled(true);
    FrameLoop::On(Phase::Routines).Connect(this, &EventSystemContainer::CheckBackButton);
    // Puts right whatever has switched the event system behind the container's back.
    FrameLoop::On(Phase::EndOfFrame).Connect(this, [this] { SetInputEnabled(_counter <= 0); });
}

void EventSystemContainer::Adjust(int change, std::string_view context) {
    if (_logging) {
        Log::Info("[EventSystem] Blocker count changed {} -> {} | {}", _counter, _counter + change,
                  context.empty() ? "null" : context);
    }
    _counter += change;
    if (_counter < 0) {
        // Logs the negative count and puts back zero, so that the next blocker still disables
        // input: 1 changed by -3 logs -2 and leaves 0.
        Log::Warning("[EventSystem] Blocker count < 0! ({})", std::exchange(_counter, 0));
    }
    SetInputEnabled(_counter < 1);
}

void EventSystemContainer::CheckBackButton() {
    if (_counter > 0 || !RawInput::Current().WasPressed(Key::Escape)) {
        return;
    }
    // Drops references that have become null, so that the last entry is a listener that still
    // exists.
    std::erase_if(_listeners, std::logical_not());
    if (_listeners.empty()) {
        return;
    }
    // A copy, because OnBackButton may unregister the listener and so change the list during the
    // call.
    const Ref<IBackButtonListener> top = _listeners.back();
    const auto alive = top.Lock();
    // A listener that is no component is called regardless. An inactive component on top uses up
    // the press; the one below is not tried.
    if (const auto component = top.As<Component>(); !component || component->IsActiveAndEnabled()) {
        top->OnBackButton();
    }
}

InputBlocker::InputBlocker(std::string_view context) : _container(EventSystemContainer::Instance()), _context(context) {
    if (_container) {
        _resets = _container->_resets;
        _container->Adjust(1, _context);
    }
}

InputBlocker& InputBlocker::operator=(InputBlocker other) noexcept {
    std::swap(_container, other._container);
    std::swap(_context, other._context);
    // The reset number has meaning only with the container it was read from, so they move
    // together.
    std::swap(_resets, other._resets);
    return *this;
}

bool InputBlocker::IsHeld() const {
    return _container && _container->_resets == _resets;
}

void InputBlocker::Release() {
    if (IsHeld()) {
        // The pointer is cleared before the count changes, so a second Release, even one made from
        // within Adjust, does nothing.
        std::exchange(_container, nullptr)->Adjust(-1, _context);
    }
}

} // namespace Core
