/*
 * Gives a group of labels the font size to which the longest one is fitted. Before the canvases of
 * each frame, RebuildPass has Execute choose the driver; if that changed, it settles the layout
 * and copies the driver's size to the others. OnCreate gathers the size limits that Execute gives
 * the driver.
 */
#include "ui/Core.UI.Text/TextSizeGroup.h"

#include "engine/canvas/Layout.h"

namespace Core::UI {

void TextSizeGroup::Describe(Fields& field) {
    field("ResizePattern", _resizePattern);
    field("Labels", _labels);
}

void TextSizeGroup::CollectChildComponents() {
    _labels = Owner().GetComponentsInChildren<TextBlock>(Search::IncludeInactive);
}

void TextSizeGroup::Execute() {
    const auto longest = std::ranges::max_element(_labels, {}, [this](const auto& label) { return LengthOf(*label); });
    // An empty group has no longest label. Among equal lengths the first listed wins, so ties do
    // not make the driver alternate.
    if (longest == _labels.end() || *longest == _driver) {
        return;
    }
    if (_driver) {
        _driver->SetAutoSize(false);
    }
    _driver = *longest;
    TextFormat format = _driver->Format();
    format.AutoSize = true;
    format.MinFontSize = _minSize;
    format.MaxFontSize = _maxSize;
    _driver->SetFormat(format);
    _dirty = true;
}

void TextSizeGroup::OnCreate() {
    _minSize = std::numeric_limits<float>::max();
    for (const auto& label : _labels) {
        const TextFormat& format = label->Format();
        _minSize = std::min(_minSize, format.MinFontSize);
        // A label without a maximum counts with its font size: no maximum at size 30 beside a
        // maximum of 24 gives 30.
        _maxSize = std::max(_maxSize, format.MaxFontSize.value_or(format.FontSize));
    }
}

void TextSizeGroup::OnEnable() {
    FrameLoop::On(Phase::BeforeCanvases).Connect(this, &TextSizeGroup::RebuildPass);
}

void TextSizeGroup::OnDisable() {
    FrameLoop::On(Phase::BeforeCanvases).Disconnect(this);
}

void TextSizeGroup::RebuildPass() {
    Execute();
    // An Execute called from elsewhere leaves the flag set, so its change is still carried out
    // here.
    if (!std::exchange(_dirty, false)) {
        return;
    }
    Layout::Settle(); // The driver is fitted to the room that it will really get.
    for (const auto& label : _labels) {
        if (label != _driver) {
            label->SetAutoSize(false);
            label->SetFontSize(_driver->FontSize());
        }
    }
}

std::size_t TextSizeGroup::LengthOf(TextBlock& label) const {
    switch (_resizePattern) {
    case ResizePattern::IgnoreRichText: return label.CharacterCount();
    case ResizePattern::AllCharacters: return DecodeUtf8(label.Text()).size();
    }
    throw RangeError("Unknown resize pattern {}", EnumName(_resizePattern));
}

} // namespace Core::UI
