#include "ui/Core.UI/Veils/UIVeilManager.h"

#include "engine/canvas/Canvas.h"

namespace Core::UI {
namespace {

/// Where a veil's window is drawn: by its camera, then by the canvas that sorts it. Windows on one canvas tie, and keep
/// the order in which they opened, since each opens as its canvas's last child.
std::pair<float, SortKey> DrawingPlace(const UIVeil& veil) {
    const Canvas* canvas = veil.Owner().GetComponentInParents<Canvas>();
    if (!canvas) {
        return {};
    }
    const Canvas& root = canvas->Root();
    const Camera* camera = root.GetCamera();
    return {camera ? camera->Depth() : 0, root.GetSortKey()};
}

} // namespace

Task<> UIVeilManager::Show(Ref<UIVeil> veil, bool instant) {
    if (!veil || std::ranges::find(_list, veil) != _list.end()) {
        return {};
    }
    // A window can open beneath one that is up already, as one on the overlay: the dimming stays with the one on top,
    // unless that veil is see-through by its own colour, as a hint's that only catches taps.
    const auto place = DrawingPlace(*veil);
    const auto above = std::ranges::find_if(_list, [&](const Ref<UIVeil>& shown) {
        return shown && shown->GetColor().a > 0 && DrawingPlace(*shown) > place;
    });
    if (above != _list.end()) {
        _list.insert(above, veil);
        return veil->Hide({}, true);
    }
    std::optional<Color> from;
    if (const Ref<UIVeil> covered = Top()) {
        from = covered->GetColor();
        covered->Hide({}, true).Forget();
    }
    _list.push_back(veil);
    return veil->Show(from, instant);
}

Task<> UIVeilManager::Hide(Ref<UIVeil> veil, bool instant) {
    if (!veil || std::erase(_list, veil) == 0) {
        return {};
    }
    const Ref<UIVeil> top = Top();
    if (!top) {
        return veil->Hide({}, instant);
    }
    veil->Hide({}, true).Forget();
    return top->Show(top->GetColor(), instant);
}

Ref<UIVeil> UIVeilManager::Top() {
    std::erase_if(_list, [](const Ref<UIVeil>& veil) { return !veil; });
    return _list.empty() ? nullptr : _list.back();
}

} // namespace Core::UI
