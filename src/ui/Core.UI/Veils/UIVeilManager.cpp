#include "ui/Core.UI/Veils/UIVeilManager.h"

namespace Core::UI {

Task<> UIVeilManager::Show(Ref<UIVeil> veil, bool instant) {
    if (!veil || std::ranges::find(_list, veil) != _list.end()) {
        return {};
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
