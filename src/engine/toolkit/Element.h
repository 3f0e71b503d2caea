#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Entity.h"
#include "engine/toolkit/Stylesheet.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Engine::Toolkit {

class Document;
class Element;

struct PointerEvent {
    enum class Kinds { Down, Move, Up, Wheel };

    Kinds Kind;
    Vec2 Position;
    /// In notches; positive is away from the user.
    float Wheel = 0;
    /// The element under the pointer, or the one that has captured it.
    Ref<Element> Target;
    /// A handler sets this to keep the event from the remaining elements.
    bool Stopped = false;
};

/// A node of the tree. It lives on an entity of its own, which bears its name.
class Element : public Component {
    ENGINE_TYPE(Element, Component)

    using Classes = std::initializer_list<std::string_view>;

    /// Appends a new child: `row.Add<Button>("Save").AddClasses({"button-primary"})`.
    template <class T = Element, class... Args>
    T& Add(Args&&... args) {
        T& child =
            Entity::Create(std::string(T::TypeName), &Owner()).template AddComponent<T>(std::forward<Args>(args)...);
        Adopt(child);
        return child;
    }
    /// Takes it out of the tree for good. A handler may remove its own element.
    void Remove();
    void Clear();

    Element* Parent() const;
    std::vector<Ref<Element>> Children() const;
    Document& GetDocument() const { return *_document; }
    /// The shallowest element of that name below this one, or null.
    Element* Query(std::string_view name) const;

    const std::string& Name() const { return Owner().Name(); }
    Element& SetName(std::string name);

    /// In the order they were added; each once.
    const OrderedSet<std::string>& ClassList() const { return _classes; }
    Element& AddClasses(Classes classes);
    void SetClass(std::string_view name, bool present);

    /// Its own style, which beats the sheet's.
    Style& Inline();
    /// The style in force, as of the last layout.
    const Style& Resolved() const { return _resolved; }

    /// A detached element keeps its content, but is not shown. Attaching puts it above its siblings.
    void SetAttached(bool attached);
    bool IsAttached() const { return _attached; }

    /// Where it is, after laying out whatever has changed.
    Rect PanelRect() const;
    /// Its offset from where the layout puts it.
    Vec2 Translation() const { return _translation; }
    void SetTranslation(Vec2 translation);

    /// While an element has the capture, it is the target of every pointer event. A release ends that.
    void CapturePointer();
    void ReleasePointer();
    bool HasPointerCapture() const;

    /// An event first passes the target's ancestors from the root down, and then rises from the target to the root.
    Signal<PointerEvent&> PointerDescending;
    Signal<PointerEvent&> Pointer;

protected:
    /// Runs once it is in the tree: where a control makes its parts.
    virtual void Build() {}
    /// What it shows itself, beside its children, when it may be this wide.
    virtual Vec2 ContentSize(float /*width*/) { return {}; }
    virtual void OnStyled() {}
    virtual void OnLaidOut() {}

    void Invalidate() const;

private:
    friend class Document;
    friend class FlexLayout;

    void Adopt(Element& child);
    bool Matches(std::string_view selector) const;
    void Restyle(const Stylesheet& sheet, const Style& above);
    void Paint();

    Ref<Document> _document;
    OrderedSet<std::string> _classes;
    Style _inline;
    Style _resolved;
    Ref<Image> _background;
    Ref<Image> _icon;
    Vec2 _translation;
    bool _attached = true;
};

} // namespace Engine::Toolkit
