/*
 * Declares a window and the model it is shown with. The model carries the source that the window's
 * tracked events report, and an action wired by name leads to the help desk.
 */
#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.HelpDesk/IZendeskManager.h"
#include "services/Game.RateUs/RateUsTracker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::RateUs {

class TechSupportWindowModel final : public UI::WindowModel {
public:
    TechSupportWindowModel(const TemplateReference& window, std::string source)
        : WindowModel(window.Guid()), Source(std::move(source)) {}

    // Const, so the show event and the contact event of one window carry the same source.
    const std::string Source;
};

/// Offers the help desk to a player who would rather not rate the game.
class TechSupportWindow final : public UI::WindowOf<TechSupportWindowModel> {
    ENGINE_TYPE(TechSupportWindow, UI::WindowOf<TechSupportWindowModel>)

    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> ShowCompletion(CancellationToken token) override;
    void ConnectToSupport();

    Ref<IZendeskManager> _helpDesk;
    Ref<RateUsTracker> _tracker;
};

} // namespace Game::RateUs
