/*
 * Declares the window that asks the player to update the game, in a form that can be put off and
 * one that cannot. The model fixes the form and the text when it is made, and the back button and
 * a click on the veil share one path, so both treat a hard update alike.
 */
#pragma once

#include "foundation/Core.Common/StoreConfig.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core::HardSoftUpdate {

class HardSoftUpdateModel final : public UI::WindowModel {
public:
    // Both members are const, so going from soft to hard takes a new model.
    HardSoftUpdateModel(std::string address, bool hard, std::string locale)
        : WindowModel(std::move(address)), Hard(hard), Locale(std::move(locale)) {}

    /// It cannot be closed.
    const bool Hard;
    /// The description's key. Without one, the template's text stays.
    const std::string Locale;
};

class HardSoftUpdateWindow final : public UI::WindowOf<HardSoftUpdateModel> {
    ENGINE_TYPE(HardSoftUpdateWindow, UI::WindowOf<HardSoftUpdateModel>)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    void OnBackButton() override { HideIfSoft(); }
    void OnVeilClick() override { HideIfSoft(); }

    void HideIfSoft();
    void GoToStore();

    Ref<StoreConfig> _storeConfig;
    Ref<Entity> _closeButton;
    Ref<Localization::LocalizationModule> _localizationModule;
};

} // namespace Core::HardSoftUpdate
