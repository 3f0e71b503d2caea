#include "app/Core.Setup/SetupManager.h"

#include "app/Core.Setup/SetupEvent.h"
#include "engine/platform/Clock.h"

namespace Core {
namespace {

bool GrantsRequired(const SetupAttribute& attribute) {
    return std::ranges::find_first_of(attribute.Grant, RequiredSetup::ID_LIST) != attribute.Grant.end();
}

} // namespace

void SetupManager::Inject(Injector& in) {
    in(_dispatcher);

    std::vector<Ref<ISetupable>> bound;
    in.All(bound);
    for (const Ref<ISetupable>& service : bound) {
        Register(service);
    }
}

Task<> SetupManager::Setup(std::vector<SetupID> ids, Scope scope) {
    _initialized = true;
    _scope = std::move(scope);
    const Finally endTrace([this] { _scope = nullptr; });
    StartReadyServices();
    co_await Until([&] { return IsReady(ids); });
}

bool SetupManager::IsReady(SetupID id) const {
    return std::ranges::any_of(_services, [id](const auto& data) {
        return data->status == SetupStatus::Success && std::ranges::count(data->attribute.Grant, id) > 0;
    });
}

bool SetupManager::IsReady(const std::vector<SetupID>& ids) const {
    return std::ranges::all_of(ids, [this](SetupID id) { return IsReady(id); });
}

float SetupManager::Progress(const std::vector<SetupID>& ids) const {
    const auto ready = std::ranges::count_if(ids, [this](SetupID id) { return IsReady(id); });
    return ids.empty() ? 1 : float(ready) / float(ids.size());
}

void SetupManager::Register(Ref<ISetupable> setupable) {
    const auto data = std::make_shared<SetupData>(SetupData{setupable, setupable->Attribute()});
    _services.push_back(data);
    if (_initialized && IsReady(data->attribute.Dependency)) {
        Run(data).Forget();
    }
}

void SetupManager::StartReadyServices() {
    // A copy, since a service that succeeds at once starts a pass of its own, and may register others.
    for (const auto& data : std::vector(_services)) {
        if (data->status == SetupStatus::Waiting && IsReady(data->attribute.Dependency)) {
            Run(data).Forget();
        }
    }
}

Task<> SetupManager::Run(std::shared_ptr<SetupData> data) {
    data->status = SetupStatus::Loading;
    const std::string& name = data->service.As<Object>()->GetType().Name();
    const Scope step = GrantsRequired(data->attribute) ? StartChild(_scope, name) : nullptr;
    const Stopwatch stopwatch;

    bool succeeded = false;
    try {
        succeeded = co_await data->service->Setup();
        Log::Info("[Loading] {}: {} ({}ms)", name, succeeded ? "success!" : "failure!",
                  NumberText(stopwatch.ElapsedSeconds() * 1000));
    } catch (const Cancelled&) {
        // The game is shutting down, or the service has given up: neither is worth an error.
    } catch (...) {
        Log::Error("[Loading] {}: {}", name, MessageOf(std::current_exception()));
    }

    data->status = succeeded ? SetupStatus::Success : SetupStatus::Failure;
    _dispatcher->Dispatch(SetupEvent(succeeded ? SetupEvent::SUCCESS : SetupEvent::FAILURE, data->attribute.Grant));
    if (succeeded) {
        StartReadyServices();
    }
}

} // namespace Core
