/*
 * Ties each style property to its key in one table, which serves both to describe a style's fields
 * and to lay one style over another.
 */
#include "engine/toolkit/Stylesheet.h"

namespace Engine::Toolkit {
namespace {

// A property missing here would be neither described nor overlaid.
template <class Visit>
void ForEachProperty(Visit visit) {
    visit("hidden", &Style::Hidden);
    visit("row", &Style::Row);
    visit("wrap", &Style::Wrap);
    visit("gap", &Style::Gap);
    visit("padding", &Style::Padding);
    visit("align", &Style::Align);
    visit("justify", &Style::Justify);
    visit("absolute", &Style::Absolute);
    visit("fill", &Style::Fill);
    visit("grow", &Style::Grow);
    visit("width", &Style::Width);
    visit("relativeWidth", &Style::RelativeWidth);
    visit("minWidth", &Style::MinWidth);
    visit("height", &Style::Height);
    visit("maxHeight", &Style::MaxHeight);
    visit("background", &Style::Background);
    visit("shape", &Style::Shape);
    visit("icon", &Style::Icon);
    visit("color", &Style::TextColor);
    visit("fontSize", &Style::FontSize);
    visit("textAlign", &Style::TextAlign);
}

} // namespace

void Style::Describe(Fields& field) {
    ForEachProperty([&](const char* key, auto property) { field(key, this->*property); });
}

// Unset properties leave the present value alone. An optional holding zero or false counts as set,
// so a gap of 0 replaces one of 10; a null icon does not clear an earlier one.
void Style::Overlay(const Style& other) {
    ForEachProperty([&](const char*, auto property) {
        if (other.*property) {
            this->*property = other.*property;
        }
    });
}

} // namespace Engine::Toolkit
