#pragma once

#include <string>
#include <string_view>

namespace Engine {

class RawInput;

/// The text and caret of a one-line field, whatever draws it. Positions count characters.
class LineEditor {
public:
    std::string Text() const;
    /// Puts the caret at the end. The limit does not apply.
    void SetText(std::string_view text);

    /// Zero for no limit.
    void SetCharacterLimit(int limit) { _limit = limit; }

    int Length() const { return static_cast<int>(_characters.size()); }
    int Caret() const { return _caret; }
    /// Stops at the ends of the text.
    void SetCaret(int position);

    /// Control characters and whatever exceeds the limit are dropped. These four tell whether the text changed.
    bool Insert(std::string_view typed);
    bool EraseBefore();
    bool EraseAfter();
    /// Does what this frame's typing, editing keys and paste ask for.
    bool Apply(const RawInput& input);

private:
    std::u32string _characters;
    int _caret = 0;
    int _limit = 0;
};

} // namespace Engine
