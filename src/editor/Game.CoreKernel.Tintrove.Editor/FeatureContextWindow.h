#pragma once

#include "editor/Core.Interface.UISolution/Windows.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorStateSettings.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorViewManager.h"

namespace Game::LevelEditor {

/// The numbers of one block's mechanics: a freeze's count and a bomb's seconds. It takes any integer.
class FeatureContextWindow final : public UISolution::WidgetWindow {
public:
    static bool CanBeOpened(const BlockModel& block);

    explicit FeatureContextWindow(Toolkit::Element& root);

    void Inject(Injector& in) override { in(_viewManager); }
    void UpdateData(const BlockModel& block);

private:
    void AddRow(std::string name, std::string caption, int value, std::function<void(const int&)> onChange);
    void SetCount(FreezeFeatureModel& freeze, int count);
    void SetTimer(BombFeatureModel& bomb, int seconds);

    Ref<EditorViewManager> _viewManager;
    Ref<Toolkit::Element> _rows;
};

} // namespace Game::LevelEditor
