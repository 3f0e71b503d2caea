/*
 * Puts one editor through a chain of edits, each starting from the text and caret the step before
 * left.
 */
#include "engine/text/LineEditor.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LineEditor, EditsWholeCharactersAtTheCaretWithinTheLimit) {
    LineEditor editor;
    editor.SetCharacterLimit(4);
    editor.SetText("яб");
    EXPECT_FALSE(editor.EraseAfter());
    editor.SetCaret(1);
    // Two places are left, so the break is dropped and only 語 and x go in.
    EXPECT_TRUE(editor.Insert("語\nxyz"));
    EXPECT_EQ(editor.Text(), "я語xб");
    EXPECT_FALSE(editor.Insert("!"));

    EXPECT_TRUE(editor.EraseBefore() && editor.EraseBefore() && editor.EraseAfter());
    EXPECT_EQ(editor.Text(), "я");
    editor.SetCaret(-3);
    EXPECT_FALSE(editor.EraseBefore());
}

} // namespace
} // namespace Engine
