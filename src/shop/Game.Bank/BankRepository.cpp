/*
 * Keeps the shops' settings under their keys and lets remote values replace the designed
 * configuration. The designed settings are registered once injection is done; from then on Get
 * reads the configuration through the settings, so it returns whatever is in force at that moment.
 */
#include "shop/Game.Bank/BankRepository.h"

namespace Game::Bank {

namespace {

std::vector<std::string> KeysOf(const BankSettings& settings) {
    std::vector<std::string> keys{settings.Config()->ID, settings.Config()->Reference.Guid()};
    // A shop without a reference item has just one key, and two such shops do not collide on a
    // blank one.
    std::erase_if(keys, IsBlank);
    return keys;
}

} // namespace

void BankRepository::Inject(Injector& in) {
    in.Optional(_repository);
    in.All(_designed);
}

void BankRepository::OnInjected() {
    for (const Ref<BankSettings>& settings : _designed) {
        // The order of injection decides a clash: of two shops with the id "Default", the first
        // keeps that key.
        Register(settings);
    }
}

void BankRepository::Subscribe(Handlers& on) {
    on(RemoteConfigEvent::UPDATE, &BankRepository::OnRemoteConfigUpdate);
}

void BankRepository::Register(const Ref<BankSettings>& settings) {
    for (const std::string& key : KeysOf(*settings)) {
        _settings.TryAdd(key, settings);
    }
}

void BankRepository::Unregister(const BankSettings& settings) {
    for (const std::string& key : KeysOf(settings)) {
        _settings.erase(key);
    }
}

std::shared_ptr<BankConfig> BankRepository::Get(const std::string& key) const {
    return _settings.contains(key) ? _settings.at(key)->Config() : nullptr;
}

void BankRepository::OnRemoteConfigUpdate() {
    for (const auto& [key, settings] : _settings) {
        // The remote repository is optional; without it Alter is given null. Apply runs only when
        // Alter returns true.
        if (settings->Alter(_repository ? _repository->TryGet<BankConfig>(key) : nullptr)) {
            settings->Apply();
        }
    }
}

} // namespace Game::Bank
