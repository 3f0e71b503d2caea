#pragma once

#include "shop/Game.Bank/BankConfig.h"

namespace Game::Bank {

/// The shops' configurations, by id and by the GUID of their item. Those keys are also the remote ones.
class BankRepository final : public Object {
public:
    void Inject(Injector& in) override;
    void OnInjected() override;
    void Subscribe(Handlers& on) override;

    /// A key that is taken stays with its first owner.
    void Register(const Ref<BankSettings>& settings);
    void Unregister(const BankSettings& settings);
    /// The one in force, or null.
    std::shared_ptr<BankConfig> Get(const std::string& key) const;

private:
    void OnRemoteConfigUpdate();

    Ref<IRemoteConfigRepository> _repository;
    std::vector<Ref<BankSettings>> _designed;
    OrderedMap<std::string, Ref<BankSettings>> _settings;
};

} // namespace Game::Bank
