/*
 * Turns pointer input into events sent through a tree of elements, then restyles and lays that
 * tree out in the late update. Handlers thus run before the frame's layout, which picks up their
 * changes. Elements write two fields here directly: _dirty asks for a new layout, and _capturer
 * redirects pointer events.
 */
#include "engine/toolkit/Document.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/RawInput.h"
#include "engine/toolkit/FlexLayout.h"

#include <ranges>

namespace Engine::Toolkit {

void Document::Describe(Fields& field) {
    field("stylesheet", _stylesheet);
}

// Made on first use. No parent adopts the root, so its document is set here, and Build is not run
// for it.
Element& Document::Root() {
    if (!_root) {
        _root = Entity::Create("root", &Owner()).AddComponent<Element>();
        _root->_document = this;
    }
    return *_root;
}

void Document::Refresh() {
    // A scroll view that finds itself beyond its range moves back, which takes a second pass.
    for (int pass = 0; pass < 2 && std::exchange(_dirty, false); ++pass) {
        Root().Restyle(*_stylesheet, {});
        FlexLayout::Place(Root(), Rect::FromCorners({}, Owner().GetRect().Size()));
    }
}

void Document::OnUpdate() {
    if (!EventSystem::Current() || !EventSystem::Current()->IsEnabled()) {
        _capturer = nullptr;
        return;
    }
    using enum PointerEvent::Kinds;
    const RawInput& input = RawInput::Current();
    if (std::exchange(_pointer, input.PointerPosition()) != _pointer) {
        Send({Move});
    }
    if (input.Wheel().y != 0) {
        Send({.Kind = Wheel, .Wheel = input.Wheel().y});
    }
    if (input.WasPressed(Key::PointerPrimary)) {
        Send({Down});
    }
    if (input.WasReleased(Key::PointerPrimary)) {
        // The capture ends only after Up is sent, so the capturing element still gets its release.
        Send({Up});
        _capturer = nullptr;
    }
}

void Document::Send(PointerEvent event) {
    const Vec2 local = ScreenToLocal(Root().Owner(), _pointer);
    event.Position = {local.x, -local.y};
    event.Target = _capturer ? _capturer.Get() : Pick(_pointer);

    // The path is fixed before any handler runs, and held in Refs because a handler may remove
    // elements on it. Stopping an event on the way down also cancels the way up.
    std::vector<Ref<Element>> path;
    for (Element* element = event.Target.Get(); element; element = element->Parent()) {
        path.emplace_back(element);
    }
    const auto pass = [&](auto&& elements, Signal<PointerEvent&> Element::* signal) {
        for (const Ref<Element>& element : elements) {
            if (element && !event.Stopped) {
                ((*element).*signal).EmitGuarded(event);
            }
        }
    };
    pass(path | std::views::reverse, &Element::PointerDescending);
    pass(path, &Element::Pointer);
}

// Only the first hit counts: if it leads to no element of this document, nothing behind it is
// tried.
Element* Document::Pick(Vec2 screenPoint) const {
    const std::vector<RaycastHit> hits = Raycaster::CastAll(screenPoint);
    Element* element = hits.empty() ? nullptr : hits.front().Target->GetComponentInParents<Element>();
    return element && element->_document == this ? element : nullptr;
}

} // namespace Engine::Toolkit
