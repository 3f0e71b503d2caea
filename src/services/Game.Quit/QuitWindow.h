#pragma once

#include "engine/platform/Application.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Quit {

class QuitWindowModel final : public UI::WindowModel {
public:
    QuitWindowModel(std::string source, UI::UILayer layer, bool inLevel = false)
        : WindowModel("templates/services/QuitWindow", layer), Source(std::move(source)), InLevel(inLevel) {}

    void Exit() const { Application::Current().Quit(); }

    /// Who asked.
    const std::string Source;
    /// Asked in a level, whose run would be lost with its entry price: a level is never resumed.
    const bool InLevel;
};

class QuitWindow final : public UI::WindowOf<QuitWindowModel> {
    ENGINE_TYPE(QuitWindow, UI::WindowOf<QuitWindowModel>)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    Task<> ShowInitiation(CancellationToken token) override;

    void Exit() { Model().Exit(); }
    void Stay() { Hide().Forget(); }

    Ref<Localization::LocalizationModule> _message;
};

} // namespace Game::Quit
