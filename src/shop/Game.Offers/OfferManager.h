#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.RemoteConfig/IRemoteConfigRepository.h"
#include "shop/Game.Offers/OfferController.h"

namespace Core {
class GameStateEvent;
}

namespace Game::Offers {

/// The registry of offers. At the first change of state after start, and at the first after a restart, it registers
/// the catalogue's offers, one controller each; a registration asked for earlier waits until then. It applies remote
/// overrides, and registers an offer again when its remote parts change.
class OfferManager final : public Object, public ICheatProvider {
    ENGINE_TYPE(OfferManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// Under the definition's GUID.
    Task<bool> Register(const std::shared_ptr<OfferConfig>& config, std::shared_ptr<OfferParams> params = nullptr);
    /// False for a null definition, or an id that is taken. Before the manager is ready, the task waits.
    Task<bool> Register(const std::string& id, const std::shared_ptr<OfferConfig>& config,
                        std::shared_ptr<OfferParams> params = nullptr);
    void Unregister(const OfferConfig& config);
    void Unregister(const std::string& id);
    /// Once no window or shop holds its offer: unregisters, applies the remote parts, registers again.
    Task<> Reregister(OfferControllerPtr controller);
    /// Reads the four remote parts and offers them to the definition. True when a change waits to be applied.
    bool TryAlterConfig(OfferConfig& config);
    /// Asks the controllers in order of their priority, until one acts.
    bool TryProduce(const std::string& context);

    std::vector<OfferControllerPtr> Controllers() const;
    /// The model of the controller under `id`, if it is a `T`.
    template <class T>
    bool TryGet(const std::string& id, std::shared_ptr<T>& offer) const {
        offer = _controllers.contains(id) ? std::dynamic_pointer_cast<T>(_controllers.at(id)->Model()) : nullptr;
        return offer != nullptr;
    }
    /// The first live model that is a `T` and passes the predicate.
    template <class T = OfferModel>
    std::shared_ptr<T> GetModel(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& [id, controller] : _controllers) {
            if (auto model = std::dynamic_pointer_cast<T>(controller->Model());
                model && (!predicate || predicate(*model))) {
                return model;
            }
        }
        return nullptr;
    }
    template <class T = OfferModel>
    bool TryGetModel(const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& model) const {
        model = GetModel<T>(predicate);
        return model != nullptr;
    }
    /// The first controller of that definition.
    bool TryGetController(const OfferReference& reference, OfferControllerPtr& controller) const;

    OfferProfile& Profile() const;

    std::vector<CheatList> Cheats() override;

private:
    struct Queued {
        std::shared_ptr<OfferConfig> config;
        std::shared_ptr<OfferParams> params;
        CompletionSource<bool> completion;
    };

    void Initialize(const GameStateEvent& event);
    void Cleanup();
    void Restart();
    void OnRemoteConfigUpdate();
    static std::string Describe(const std::string& id, const OfferConfig& config);
    CheatItems CheatsOf(const std::string& type);

    Ref<IProfileManager> _profileManager;
    Ref<IRemoteConfigRepository> _repository;
    Ref<OfferCatalog> _catalog;
    Ref<OfferFactory> _factory;
    OrderedMap<std::string, OfferControllerPtr> _controllers;
    OrderedMap<std::string, Queued> _queue;
    bool _ready = false;
    /// Since a restart, any change of state makes it ready.
    bool _restarted = false;
    /// The type whose items the cheat list shows.
    std::string _cheatType;
};

} // namespace Game::Offers
