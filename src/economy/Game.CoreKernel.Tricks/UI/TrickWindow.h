#pragma once

#include "economy/Game.CoreKernel.Tricks/TricksManager.h"
#include "engine/text/Label.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Tricks {

/// A window about one booster: its name, its picture and a few words.
class TrickWindow : public UI::Window {
    ENGINE_TYPE(TrickWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

protected:
    /// Gives the picture.
    Entity& Present(const TrickConfig& config, const Localization::LocalizationText& description);
    /// As "x3". Either may be absent.
    static void ShowAmount(const Ref<Label>& label, const TrickConfig::PackPtr& pack);

    Ref<TricksManager> _tricksManager;
    Ref<EventDispatcher> _dispatcher;

private:
    Ref<Localization::LocalizationModule> _headerText;
    Ref<Localization::LocalizationModule> _descriptionText;
    Ref<Entity> _iconContainer;
    Ref<Entity> _icon;
};

} // namespace Game::Tricks
