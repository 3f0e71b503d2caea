#pragma once

#include "engine/platform/Application.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Quit {

class QuitWindowModel final : public UI::WindowModel {
public:
    QuitWindowModel(std::string source, UI::UILayer layer)
        : WindowModel("templates/services/QuitWindow", layer), Source(std::move(source)) {}

    void Exit() const { Application::Current().Quit(); }

    /// Who asked.
    const std::string Source;
};

class QuitWindow final : public UI::WindowOf<QuitWindowModel> {
    ENGINE_TYPE(QuitWindow, UI::WindowOf<QuitWindowModel>)

    void Expose(Actions& action) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;

    void Exit() { Model().Exit(); }
    void Stay() { Hide().Forget(); }
};

} // namespace Game::Quit
