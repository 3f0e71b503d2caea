/*
 * Supplies the manifest's loadable campaigns to the generic manager, and gathers the UI modules
 * that the running models add to a screen.
 */
#include "liveops/Game.LoadableContent/LCManager.h"

namespace Game::LoadableContent {

void LCManager::Inject(Injector& in) {
    ContentManagerOf::Inject(in);
    in.Optional(_environment);
}

UI::Injections LCManager::GetInjections(std::string_view context) {
    UI::Injections injections;
    for (const auto& model : GetModels<UI::IInjectionProvider>()) {
        std::ranges::move(model->GetInjections(context), std::back_inserter(injections));
    }
    return injections;
}

std::vector<Campaign> LCManager::Campaigns() const {
    // Without an environment the campaigns stay on; with `NO_LIVEOPS` set, the list is empty.
    const bool isOff = _environment && _environment->GetBool(AutomationParameters::NO_LIVEOPS);
    return isOff ? std::vector<Campaign>() : GetManifest().GetLoadableCampaigns();
}

} // namespace Game::LoadableContent
