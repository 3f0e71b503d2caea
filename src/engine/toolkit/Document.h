#pragma once

#include "engine/toolkit/Element.h"

namespace Engine::Toolkit {

/// Hosts a tree of elements in its rectangle on a canvas: `"Document": { "stylesheet": "settings/..." }`.
/// It takes the pointer while the event system is on, and text fields take the keyboard through that system.
class Document final : public Component {
    ENGINE_TYPE(Document, Component)

    void Describe(Fields& field) override;

    Element& Root();
    /// Styles and lays out the tree, if anything has changed.
    void Refresh();

protected:
    void OnRectResized() override { _dirty = true; }

private:
    friend class Element;

    void OnUpdate() override;
    void OnLateUpdate() override { Refresh(); }
    void Send(PointerEvent event);
    Element* Pick(Vec2 screenPoint) const;

    std::shared_ptr<Stylesheet> _stylesheet = std::make_shared<Stylesheet>();
    Ref<Element> _root;
    Ref<Element> _capturer;
    Vec2 _pointer;
    bool _dirty = true;
};

} // namespace Engine::Toolkit
