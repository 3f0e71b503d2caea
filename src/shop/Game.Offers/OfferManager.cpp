/*
 * Keeps the registered offers, each as a controller under an id, and decides when they start,
 * restart and are asked to produce. Registrations that come before the game leaves its initial
 * state wait in _queue; Initialize then registers the catalogue and after it the queue. Register
 * brings in remote values, creates the controller and initialises it, and Unregister undoes that.
 * A remote update goes through Alter first, and only controllers whose definition has changed are
 * registered again, once their model is free.
 */
#include "shop/Game.Offers/OfferManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"

namespace Game::Offers {

void OfferManager::Inject(Injector& in) {
    in(_profileManager);
    in.Optional(_repository);
    in(_catalog);
    in(_factory);
}

void OfferManager::Subscribe(Handlers& on) {
    on(GameStateEvent::CHANGED, &OfferManager::Initialize);
    on(ApplicationEventSignal::STARTED, &OfferManager::Cleanup);
    on(ApplicationEventSignal::RESTART, &OfferManager::Restart);
    on(RemoteConfigEvent::UPDATE, &OfferManager::OnRemoteConfigUpdate);
}

OfferProfile& OfferManager::Profile() const {
    return *_profileManager->Get<OfferProfile>();
}

void OfferManager::Initialize(const GameStateEvent& event) {
    // The first change out of the initial state, and after a restart the next change of all.
    if (_ready || (!_restarted && StateName(event.PrevState) != GameStates::Init)) {
        return;
    }
    // Set before the loops, because Register would otherwise put each offer into the queue instead
    // of creating its controller.
    _ready = true;
    _restarted = false;
    // The catalogue goes first, so it wins over a queued registration with the same id, whose task
    // then completes with false.
    for (const OfferConfigPtr& config : _catalog->Offers) {
        Register(config).Forget();
    }
    // The exchange empties _queue before the loop. A failing Register calls Unregister, which
    // erases from _queue, and that must not touch the map being walked. Result() does not wait
    // here, since a ready manager returns finished tasks.
    for (auto& [id, queued] : std::exchange(_queue, {})) {
        queued.completion.TrySetResult(Register(id, queued.config, queued.params).Result());
    }
}

void OfferManager::Cleanup() {
    Profile().Clean();
}

void OfferManager::Restart() {
    // The ids are copied first because Unregister erases from _controllers, which would break a
    // loop running over it.
    std::vector<std::string> ids;
    for (const auto& [id, controller] : _controllers) {
        ids.push_back(id);
    }
    for (const std::string& id : ids) {
        Unregister(id);
    }
    // From here until the next state change, Register queues again. The catalogue's offers come
    // back with Initialize.
    _ready = false;
    _restarted = true;
}

std::string OfferManager::Describe(const std::string& id, const OfferConfig& config) {
    const std::string type = config.Type();
    return fmt::format("({}) {} ({})", id, IsBlank(type) ? "unknown" : type, config.Reference().Guid());
}

Task<bool> OfferManager::Register(const std::shared_ptr<OfferConfig>& config, std::shared_ptr<OfferParams> params) {
    // The definition's GUID is the id by default. A null config gives an empty id that is never
    // used, as the overload below returns false first.
    return Register(config ? config->Reference().Guid() : std::string(), config, std::move(params));
}

Task<bool> OfferManager::Register(const std::string& id, const std::shared_ptr<OfferConfig>& config,
                                  std::shared_ptr<OfferParams> params) {
    if (!config) {
        return Task<bool>::FromResult(false);
    }
    const std::string described = Describe(id, *config);
    // The first registration of an id holds its place and a repeat gets false at once. The queued
    // caller's task completes when Initialize reaches the entry.
    if (!_ready) {
        if (_queue.contains(id)) {
            Log::Warning("[Offer] {} is already queued to register!", described);
            return Task<bool>::FromResult(false);
        }
        Log::Info("[Offer] {} is queued to register!", described);
        Queued& queued = _queue[id];
        queued = {config, std::move(params), {}};
        return queued.completion.GetTask();
    }
    if (_controllers.contains(id)) {
        Log::Warning("[Offer] {} is already registered!", described);
        return Task<bool>::FromResult(false);
    }
    Log::Info("[Offer] {} is registered!", described);
    // One offer that a bad value breaks must not keep the others from registering. Its record stays, for a value
    // that mends it.
    try {
        // No controller for this id exists yet, so a remote change can be applied at once, without
        // the wait that Reregister needs.
        if (TryAlterConfig(*config)) {
            config->Apply();
        }
        const OfferControllerPtr controller = _factory->Create(config, std::move(params));
        // Stored before Initialize, so that Unregister in the handler below finds the controller
        // and disposes it if initialising throws. If the factory throws, nothing has been stored
        // and there is nothing to dispose.
        _controllers[id] = controller;
        controller->Initialize();
    } catch (const std::exception& error) {
        Log::Error("[Offer] {} failed to register: {}", described, error.what());
        Unregister(id);
        return Task<bool>::FromResult(false);
    }
    return Task<bool>::FromResult(true);
}

// Finds only an offer registered under its GUID. One registered under an id of its own has to be
// removed by that id.
void OfferManager::Unregister(const OfferConfig& config) {
    Unregister(config.Reference().Guid());
}

void OfferManager::Unregister(const std::string& id) {
    _queue.erase(id);
    if (_controllers.contains(id)) {
        const OfferControllerPtr controller = _controllers.at(id);
        // Taken out of the map before Dispose, so that whatever runs during disposal no longer
        // finds it among the registered offers. The local pointer keeps it alive until then.
        _controllers.erase(id);
        controller->Dispose();
    }
}

Task<> OfferManager::Reregister(OfferControllerPtr controller) {
    const auto isHeld = [controller] {
        const OfferModelPtr& model = controller->Model();
        return model && model->Mutex();
    };
    // While the model's Mutex() holds, the change stays pending and the offer runs on with the
    // values it has.
    if (isHeld()) {
        co_await Until([isHeld] { return !isHeld(); });
    }
    // Read after the wait, since the controller may have been disposed meanwhile. The search goes
    // by controller and not by id, because the id may by now belong to a newer controller, which
    // must be left alone.
    const std::shared_ptr<OfferConfig> config = controller->Config();
    const std::shared_ptr<OfferParams> params = controller->Params();
    const auto registered =
        std::ranges::find_if(_controllers, [&](const auto& entry) { return entry.second == controller; });
    if (!config || registered == _controllers.end()) {
        co_return;
    }
    // The old controller is disposed before the new values apply, so its model does not see them
    // change while it runs.
    Unregister(registered->first);
    config->Apply();
    Register(config, params).Forget();
}

// Hands the definition the remote value of each part, looked up by its key, and tells whether
// something is pending; nothing is in force until Apply. Without a repository the definition stays
// as it is.
bool OfferManager::TryAlterConfig(OfferConfig& config) {
    if (!_repository) {
        return false;
    }
    auto timing = _repository->TryGet<OfferTiming>(config.RemoteKey("timing"));
    auto settings = _repository->TryGet<OfferSettings>(config.RemoteKey("settings"));
    auto balance = _repository->TryGet<OfferBalance>(config.RemoteKey("balance"));
    auto visual = _repository->TryGet<OfferVisual>(config.RemoteKey("visual"));
    return config.Alter(std::move(timing), std::move(settings), std::move(balance), std::move(visual));
}

void OfferManager::OnRemoteConfigUpdate() {
    // Several controllers may share one definition under different ids. It is tested once and the
    // answer reused: with two controllers on a changed definition, the first visit stores true,
    // the second reads it, and both are collected.
    std::unordered_map<const OfferConfig*, bool> tested;
    std::vector<OfferControllerPtr> changed;
    for (const auto& [id, controller] : _controllers) {
        const std::shared_ptr<OfferConfig>& config = controller->Config();
        if (!config) {
            continue;
        }
        const auto [entry, isNew] = tested.try_emplace(config.get(), false);
        if (isNew) {
            entry->second = TryAlterConfig(*config);
        }
        if (entry->second) {
            changed.push_back(controller);
        }
    }
    // A separate pass, because Reregister erases from and adds to _controllers, which the loop
    // above is walking.
    for (const OfferControllerPtr& controller : changed) {
        Reregister(controller).Forget();
    }
}

bool OfferManager::TryProduce(const std::string& context) {
    std::vector<OfferControllerPtr> controllers = Controllers();
    // The sort is stable, so equal priorities keep the order of Controllers(). With priorities 5,
    // 0 and 5, the second is asked first, then the first, then the third. Asking stops at the
    // first that acts, so one call lets at most one controller report success. The list is a copy,
    // so a controller may register or unregister offers while it is asked.
    std::ranges::stable_sort(controllers, std::less<>(), [](const OfferControllerPtr& controller) {
        return controller->Config()->Settings()->Priority;
    });
    return std::ranges::any_of(controllers,
                               [&](const OfferControllerPtr& controller) { return controller->TryProduce(context); });
}

std::vector<OfferControllerPtr> OfferManager::Controllers() const {
    std::vector<OfferControllerPtr> controllers;
    for (const auto& [id, controller] : _controllers) {
        controllers.push_back(controller);
    }
    return controllers;
}

bool OfferManager::TryGetController(const OfferReference& reference, OfferControllerPtr& controller) const {
    // Cleared first, so a caller's old pointer does not survive a failed search.
    controller = nullptr;
    if (!reference.IsReferenceValid()) {
        return false;
    }
    for (const auto& [id, candidate] : _controllers) {
        if (candidate->Config() && candidate->Config()->Reference() == reference) {
            controller = candidate;
            return true;
        }
    }
    return false;
}

std::vector<CheatList> OfferManager::Cheats() {
    using namespace Core::Cheats;
    if (!Constants::Admin()) {
        return {};
    }
    std::vector<std::string> types;
    for (const auto& [id, controller] : _controllers) {
        if (controller->Config()) {
            types.push_back(controller->Config()->Type());
        }
    }
    // Keeps the chosen type across rebuilds of the panel while such an offer is registered;
    // otherwise it falls back to the first type, or to an empty string when there is none.
    if (std::ranges::find(types, _cheatType) == types.end()) {
        _cheatType = types.empty() ? std::string() : types.front();
    }
    auto items = Make<Cheats::Container>(CheatsOf(_cheatType));
    // Choosing a type refills the same container in place, which is why the callback captures it.
    auto choice = Make<Dropdown>(_cheatType, types, [this, items](std::string type) {
        _cheatType = type;
        items->Update(CheatsOf(type));
        return type;
    });
    return {{"Offers", {choice, items}, 1400}};
}

// Shows the first controller of the type. Without a live model the only item is "Produce"; with
// one, the model's own cheats come first and "Cleanup" last. An unknown type gives an empty list.
CheatItems OfferManager::CheatsOf(const std::string& type) {
    using namespace Core::Cheats;
    for (const auto& [id, controller] : _controllers) {
        if (!controller->Config() || controller->Config()->Type() != type) {
            continue;
        }
        // The buttons test this reference when they are pressed, not when the list is built.
        const Ref<OfferController> target = controller;
        if (!controller->Model()) {
            return {Hiding("Produce", [target] {
                if (target) {
                    target->Produce("Admin", nullptr);
                }
            })};
        }
        CheatItems items = controller->Model()->Cheats();
        items.push_back(Hiding("Cleanup", [target] {
            if (target) {
                target->Cleanup();
            }
        }));
        return items;
    }
    return {};
}

} // namespace Game::Offers
