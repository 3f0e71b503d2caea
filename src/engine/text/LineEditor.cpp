/*
 * Edits a one-line text held as decoded characters, with a caret that stays between 0 and the
 * length. Apply passes one frame of input through the other methods, which move the caret along as
 * the text grows or shrinks.
 */
#include "engine/text/LineEditor.h"

#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RawInput.h"

#include <algorithm>

namespace Engine {

std::string LineEditor::Text() const {
    return EncodeUtf8(_characters);
}

void LineEditor::SetText(std::string_view text) {
    _characters = DecodeUtf8(text);
    _caret = Length();
}

void LineEditor::SetCaret(int position) {
    _caret = std::clamp(position, 0, Length());
}

bool LineEditor::Insert(std::string_view typed) {
    const int before = Length();
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool isControl = character < U' ' || character == U'\x7F';
        // Tested anew for each character, so a long paste is cut rather than refused: with a limit
        // of 5 and 3 characters present, "abcd" adds "ab".
        if (!isControl && (_limit <= 0 || Length() < _limit)) {
            _characters.insert(_characters.begin() + _caret++, character);
        }
    }
    return Length() != before;
}

bool LineEditor::EraseBefore() {
    if (_caret == 0) {
        return false;
    }
    --_caret;
    return EraseAfter();
}

bool LineEditor::EraseAfter() {
    if (_caret == Length()) {
        return false;
    }
    _characters.erase(_caret, 1);
    return true;
}

bool LineEditor::Apply(const RawInput& input) {
    bool changed = Insert(input.TypedText());
    // The |= does not short-circuit, so an edit runs even if an earlier one changed the text,
    // while && leaves the clipboard unread without Control+V.
    changed |= input.IsHeld(Key::Control) && input.WasTyped(Key::V) && Insert(Platform::Current().ReadClipboard());
    changed |= input.WasTyped(Key::Backspace) && EraseBefore();
    changed |= input.WasTyped(Key::Delete) && EraseAfter();
    SetCaret(_caret + int{input.WasTyped(Key::Right)} - int{input.WasTyped(Key::Left)});
    // Home wins if both were typed.
    if (input.WasTyped(Key::Home) || input.WasTyped(Key::End)) {
        SetCaret(input.WasTyped(Key::Home) ? 0 : Length());
    }
    return changed;
}

} // namespace Engine
