/*
 * Keeps the tree of elements and works out each one's style and background. Changes to names,
 * classes, inline styles or translation only mark the document dirty; their effect comes with its
 * next Refresh, which calls Restyle from the root down before the layout. Adopt must link a child
 * to the document before anything invalidates it.
 */
#include "engine/toolkit/Element.h"

#include "engine/canvas/Image.h"
#include "engine/toolkit/Document.h"

namespace Engine::Toolkit {

void Element::Remove() {
    SetAttached(false);
    Owner().Destroy();
}

// Children returns a list of its own, so removing entities does not disturb the loop. Child
// entities without an element, such as the icon, stay.
void Element::Clear() {
    for (const Ref<Element>& child : Children()) {
        child->Remove();
    }
}

Element* Element::Parent() const {
    return Owner().Parent() ? Owner().Parent()->GetComponent<Element>() : nullptr;
}

std::vector<Ref<Element>> Element::Children() const {
    std::vector<Ref<Element>> children;
    for (const auto& entity : Owner().Children()) {
        if (Element* child = entity->IsDoomed() ? nullptr : entity->GetComponent<Element>()) {
            children.emplace_back(child);
        }
    }
    return children;
}

Element* Element::Query(std::string_view name) const {
    const Entity* entity = Owner().FindDescendant(name);
    return entity ? entity->GetComponent<Element>() : nullptr;
}

// An empty name is ignored, so the entity keeps the type name that Add gave it.
Element& Element::SetName(std::string name) {
    if (!name.empty()) {
        Owner().SetName(std::move(name));
        Invalidate();
    }
    return *this;
}

Element& Element::AddClasses(Classes classes) {
    for (const std::string_view name : classes) {
        SetClass(name, true);
    }
    return *this;
}

void Element::SetClass(std::string_view name, bool present) {
    if (present ? _classes.insert(std::string(name)) : _classes.erase(std::string(name))) {
        Invalidate();
    }
}

// Marks the document dirty before the caller writes. Call it anew for each change: writing through
// a kept reference after a refresh would go unnoticed.
Style& Element::Inline() {
    Invalidate();
    return _inline;
}

void Element::SetAttached(bool attached) {
    _attached = attached;
    if (attached) {
        Owner().SetSiblingIndex(INT32_MAX);
    } else {
        // Hiding takes effect at once, while showing is left to Restyle, since the style may still
        // say hidden.
        Owner().SetActive(false);
    }
    Invalidate();
}

// Both corners are top left, as Place sets every pivot there. Canvas y runs up and panel y runs
// down, hence the sign.
Rect Element::PanelRect() const {
    _document->Refresh();
    const Entity& root = _document->Root().Owner();
    const Vec2 corner = root.InverseTransformPoint(Owner().Position());
    const Vec2 size = Owner().GetRect().Size();
    return {corner.x, -corner.y, size.x, size.y};
}

void Element::SetTranslation(Vec2 translation) {
    if (std::exchange(_translation, translation) != translation) {
        Invalidate();
    }
}

void Element::CapturePointer() {
    _document->_capturer = this;
}

void Element::ReleasePointer() {
    if (HasPointerCapture()) {
        _document->_capturer = nullptr;
    }
}

bool Element::HasPointerCapture() const {
    return _document->_capturer == this;
}

void Element::Invalidate() const {
    _document->_dirty = true;
}

void Element::Adopt(Element& child) {
    child._document = _document;
    child.Owner().GetRect();
    // Build may add parts and set names, which needs _document, so it comes after the link.
    child.Build();
    Invalidate();
}

bool Element::Matches(std::string_view selector) const {
    if (selector.starts_with('.')) {
        return std::ranges::find(_classes, selector.substr(1)) != _classes.end();
    }
    return selector.starts_with('#') ? selector.substr(1) == Name() : selector == GetType().Name();
}

// Starts afresh, with only the three text properties inherited. Matching rules apply in sheet
// order, so a later ".big" beats an earlier "#save"; the inline style comes last. A hidden
// element's subtree is skipped and keeps its old styles until shown.
void Element::Restyle(const Stylesheet& sheet, const Style& above) {
    _resolved = {.TextColor = above.TextColor, .FontSize = above.FontSize, .TextAlign = above.TextAlign};
    for (const auto& [selector, style] : sheet.Rules) {
        if (Matches(selector)) {
            _resolved.Overlay(style);
        }
    }
    _resolved.Overlay(_inline);

    Owner().SetActive(_attached && !_resolved.Hidden.value_or(false));
    if (Owner().IsActiveSelf()) {
        Paint();
        OnStyled();
        for (const Ref<Element>& child : Children()) {
            child->Restyle(sheet, _resolved);
        }
    }
}

// Images are made when first needed, then switched on and off. A fully clear background still
// counts as one and keeps its image enabled.
void Element::Paint() {
    if (_resolved.Background && !_background) {
        _background = Owner().AddComponent<Image>();
    }
    if (_background) {
        _background->SetEnabled(_resolved.Background.has_value());
        _background->SetColor(_resolved.Background.value_or(Color::Clear()));
        _background->SetSprite(_resolved.Shape);
    }
    if (_resolved.Icon && !_icon) {
        _icon = Entity::Create("Icon", &Owner()).AddComponent<Image>();
        _icon->SetKeepAspect(true);
        _icon->SetRaycastTarget(false);
        // Anchored from 20% to 80% of the element: at a width of 100, it spans 20 to 80.
        _icon->GetRect().Set(Vec2(0.2f), Vec2(0.8f), Vec2(0.5f), {}, {});
    }
    if (_icon) {
        _icon->SetEnabled(_resolved.Icon != nullptr);
        _icon->SetSprite(_resolved.Icon);
    }
}

} // namespace Engine::Toolkit
