/*
 * Turns the pointer, wheel and Enter key into calls on the handler components of entities. In each
 * input phase Process sends the wheel, moves the current press, begins or ends one, and then
 * submits the selection. The optional `_press` carries state between frames: who was pressed, who
 * may be clicked and who drags. Receivers are found by climbing from the entity hit to the nearest
 * one with an active handler. Only the system created last acts.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RawInput.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {
namespace {

/// How far a press may wander before it is a drag.
constexpr float DragThresholdInches = 0.05f;
/// How long what lies under a finger must have stood still before its press, for a quick tap to count as aimed at it.
constexpr double StillSeconds = 0.4;

struct Newest {
    Ref<EventSystem> system;
};

// Inactive handlers are left out, so an entity whose handlers are all off counts as having none,
// and NearestWith climbs past it.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Entity& entity) {
    std::vector<Ref<Handler>> handlers = entity.GetComponents<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Entity* NearestWith(Entity* entity) {
    while (entity && HandlersOn<Handler>(*entity).empty()) {
        entity = entity->Parent();
    }
    return entity;
}

// Arguments are taken by value, so the event stays intact even if a handler clears `_press`. Each
// handler is locked anew, as an earlier one may have destroyed it.
template <class Handler, class... Parameters, class... Args>
void Send(const Ref<Entity>& entity, void (Handler::*method)(Parameters...), const Args... args) {
    if (!entity) {
        return;
    }
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*entity)) {
        if (const auto alive = handler.Lock()) {
            Guarded([&] { (*alive.*method)(args...); });
        }
    }
}

RaycastHit NearestHit(Vec2 position) {
    const std::vector<RaycastHit> hits = Raycaster::CastAll(position);
    return hits.empty() ? RaycastHit() : hits.front();
}

// An entity takes the drag only if all its drag handlers want this travel. If the nearest declines
// and an ancestor accepts, the ancestor gets it; if all decline, it falls back to the nearest.
Entity* FindDragTaker(Entity* nearest, Vec2 travel) {
    const auto wants = [&](const Ref<IDragHandler>& handler) { return handler->WantsDrag(travel); };
    for (Entity* entity = nearest; entity; entity = NearestWith<IDragHandler>(entity->Parent())) {
        if (std::ranges::all_of(HandlersOn<IDragHandler>(*entity), wants)) {
            return entity;
        }
    }
    return nearest;
}

/// Whether anything around the entity that holds it has moved since a moment before the press.
bool MovedUnder(const Entity* entity, double pressedAt) {
    for (; entity; entity = entity->Parent()) {
        for (const Ref<IMovesUnderTaps>& moving : HandlersOn<IMovesUnderTaps>(*entity)) {
            // For a press at 10.0 seconds the limit is 9.6: movement at 9.7 counts, at 9.5 it does
            // not. Movement after the press counts too.
            if (moving->LastMovedAt() > pressedAt - StillSeconds) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

EventSystem* EventSystem::Current() {
    return PerRun<Newest>().system.Get();
}

bool EventSystem::IsPointerOverEntity() {
    return !Raycaster::CastAll(RawInput::Current().PointerPosition()).empty();
}

void EventSystem::SetSelected(Entity* entity) {
    if (entity != Selected()) {
        // The selection is replaced before OnDeselect is sent, so that handler already sees the
        // new one.
        Send(std::exchange(_selected, entity), &ISelectHandler::OnDeselect);
        Send(_selected, &ISelectHandler::OnSelect);
    }
}

void EventSystem::OnCreate() {
    PerRun<Newest>().system = this;
    FrameLoop::On(Phase::Input).Connect(this, &EventSystem::Process);
}

void EventSystem::OnDisable() {
    // Switching off in mid-press still sends the pointer up and the end of a drag, but no click.
    EndPress(false);
}

void EventSystem::Process() {
    if (!IsActiveAndEnabled() || Current() != this) {
        return;
    }
    const RawInput& input = RawInput::Current();
    const Vec2 position = input.PointerPosition();
    if (input.Wheel() != Vec2(0)) {
        const PointerEvent event{.Position = position, .Wheel = input.Wheel(), .Hit = NearestHit(position)};
        Send(NearestWith<IWheelHandler>(event.Hit.Target.Get()), &IWheelHandler::OnWheel, event);
    }
    // Moved before it may end, so that a release is judged at the latest position.
    MovePress(position);
    if (input.WasPressed(Key::PointerPrimary)) {
        BeginPress(position);
    } else if (!input.IsHeld(Key::PointerPrimary)) {
        // Runs in every frame in which the button is up; without a press it does nothing.
        EndPress(true);
    }
    if (input.WasPressed(Key::Enter)) {
        Submit();
    }
}

void EventSystem::BeginPress(Vec2 position) {
    Press press{.event = {.Position = position, .PressPosition = position, .Hit = NearestHit(position)},
                .pressedAt = Time::UnscaledElapsed()};
    Entity* target = press.event.Hit.Target.Get();
    press.clickable = NearestWith<IPointerClickHandler>(target);
    press.dragged = NearestWith<IDragHandler>(target);
    press.pressed = NearestWith<IPointerDownHandler>(target);
    // The click target stands in where nothing handles the pointer going down, so BeginDrag and
    // EndPress have an entity to send the pointer up to.
    if (!press.pressed) {
        press.pressed = press.clickable;
    }
    // Stored before any event goes out, so that a handler that switches the system off ends this
    // very press.
    _press = press;
    SetSelected(NearestWith<ISelectHandler>(target));
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
    Send(press.dragged, &IDragHandler::OnDragPossible, press.event);
}

// Any handler may switch the system off, and so end the press: hence the tests of `_press` between the events.
void EventSystem::MovePress(Vec2 position) {
    if (!_press || position == _press->event.Position) {
        return;
    }
    PointerEvent& event = _press->event;
    event.Delta = position - std::exchange(event.Position, position);
    // At 160 dpi the threshold is 8, so a travel of exactly 8 is not yet a drag.
    const float threshold = DragThresholdInches * Platform::Current().Screen.Dpi;
    if (_press->dragged && !event.IsDragging && glm::distance(position, event.PressPosition) > threshold) {
        BeginDrag();
    }
    if (_press && _press->event.IsDragging) {
        Send(_press->dragged, &IDragHandler::OnDrag, _press->event);
    }
}

void EventSystem::BeginDrag() {
    _press->event.IsDragging = true;
    _press->dragged = FindDragTaker(_press->dragged.Get(), _press->event.Position - _press->event.PressPosition);
    const Press press = *_press;
    // When another entity takes the drag, the pressed one gets its pointer up now. Clearing both
    // fields keeps EndPress from sending a second one or a click. If they are the same entity, the
    // press stays and may still click.
    if (press.pressed != press.dragged) {
        _press->pressed = _press->clickable = nullptr;
        Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    }
    if (_press) {
        Send(press.dragged, &IDragHandler::OnBeginDrag, press.event);
    }
}

void EventSystem::EndPress(bool mayClick) {
    // Emptied first, so that a handler that ends the press again finds none and nothing is sent
    // twice.
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (!press) {
        return;
    }
    // Settled before the pointer up is sent, since its handlers may move or destroy what lies
    // under the pointer.
    const bool clicks =
        mayClick && press->clickable &&
        press->clickable == NearestWith<IPointerClickHandler>(NearestHit(press->event.Position).Target.Get()) &&
        !MovedUnder(press->clickable.Get(), press->pressedAt);
    Send(press->pressed, &IPointerUpHandler::OnPointerUp, press->event);
    if (clicks) {
        Send(press->clickable, &IPointerClickHandler::OnPointerClick, press->event);
    }
    if (press->event.IsDragging) {
        Send(press->dragged, &IDragHandler::OnEndDrag, press->event);
    }
}

void EventSystem::Submit() const {
    const Vec2 position = RawInput::Current().PointerPosition();
    // Enter submits only while the pointer is over the selection.
    if (_selected && _selected == NearestWith<ISelectHandler>(NearestHit(position).Target.Get())) {
        Send(_selected, &ISelectHandler::OnSubmit);
    }
}

} // namespace Engine
