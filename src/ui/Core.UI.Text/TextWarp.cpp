/*
 * Applies a warp to a label's letters by editing the quads whenever the label reports a new text
 * layout. A request for a new warp only sets a flag, which is acted on once a frame, before the
 * canvases.
 */
#include "ui/Core.UI.Text/TextWarp.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void TextWarp::Describe(Fields& field) {
    field("Text", _text);
    Super::Describe(field);
}

void TextWarp::OnCreate() {
    if (!_text) {
        _text = Owner().GetComponent<TextBlock>();
    }
}

void TextWarp::OnEnable() {
    _text->TextChanged.Connect(this, &TextWarp::OnTextChanged);
    FrameLoop::On(Phase::BeforeCanvases).Connect(this, &TextWarp::RebuildIfDirty);
    MarkDirty();
}

void TextWarp::OnDisable() {
    FrameLoop::On(Phase::BeforeCanvases).Disconnect(this);
    if (_text) {
        _text->TextChanged.Disconnect(this);
    }
}

Vec2 TextWarp::FootOf(const TextQuad& quad) {
    return {(quad.Corners[0].x + quad.Corners[2].x) / 2, quad.Baseline};
}

Vec2 TextWarp::Rotated(Vec2 vector, float radians) {
    // A quarter turn takes (1, 0) to (0, 1).
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

void TextWarp::RebuildIfDirty() {
    if (_dirty && _text) {
        _text->Rebuild();
    }
}

void TextWarp::OnTextChanged() {
    // Cleared here rather than in RebuildIfDirty, so a layout that the label did by itself also
    // settles a pending request.
    _dirty = false;
    for (TextQuad& quad : _text->EditQuads()) {
        Warp(quad);
    }
}

} // namespace Core::UI
