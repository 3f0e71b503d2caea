/*
 * Keeps a list of registered tutorials and a map from unfinished ones to their scripts. OnInjected
 * registers the configurations; a script then starts from its Ready signal, from RunTutorials or
 * from OnTutorialCompleted. When a run ends, the script's Completed signal takes it out of the map
 * and dispatches COMPLETED, which the manager hears itself and uses to start what can follow.
 * Whether a tutorial is completed is read from the profile, not from the map.
 */
#include "tutorial/Game.Tutorial/TutorialManager.h"

#include "app/Core.ActionQueue/QueueAction.h"
#include "engine/core/PerRun.h"

namespace Game::Tutorial {

namespace {

struct Switch {
    bool On = true;
};

class TutorialQueueAction final : public QueueAction, public IQueueActionSingleton {
    ENGINE_TYPE(TutorialQueueAction, QueueAction)

    explicit TutorialQueueAction(std::shared_ptr<ITutorialScript> tutorial) : _tutorial(std::move(tutorial)) {}

private:
    Task<> Execute(CancellationToken token) override { return _tutorial->Run(token); }

    // Shared ownership keeps the script alive while it waits in the queue; if it is disposed
    // before its turn, Run ends at once as cancelled.
    std::shared_ptr<ITutorialScript> _tutorial;
};

} // namespace

bool TutorialManager::IsEnabled() {
    return PerRun<Switch>().On;
}

void TutorialManager::SetEnabled(bool enabled) {
    PerRun<Switch>().On = enabled;
}

void TutorialManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_profileManager);
    in(_container);
    in(_actionQueue);
    in.Optional(_presenceManager);
    in.All(_configs);
}

void TutorialManager::OnInjected() {
    if (IsEnabled() && (!_presenceManager || _presenceManager->IsAllowed())) {
        for (const Ref<TutorialsConfig>& config : _configs) {
            Register(*config);
        }
    }
}

void TutorialManager::Subscribe(Handlers& on) {
    on(TutorialEvent::COMPLETED, &TutorialManager::OnTutorialCompleted);
}

void TutorialManager::Dispose() {
    _disposed = true;
    // The loop walks a copy, so a disposal may change the map. Each script drops its Completed
    // handlers before it cancels, so closing the state dispatches no COMPLETED.
    for (const auto& [descriptor, script] : OrderedMap(_models)) {
        script->Dispose();
    }
    _cancellation.Cancel();
}

void TutorialManager::Register(const TutorialsConfig& config) {
    for (const DescriptorPtr& descriptor : config.Tutorials) {
        _tutorials.push_back(descriptor);
        if (!IsCompleted(descriptor)) {
            CreateTutorial(descriptor);
        }
    }
}

void TutorialManager::Unregister(const TutorialsConfig& config) {
    for (const DescriptorPtr& descriptor : config.Tutorials) {
        std::erase(_tutorials, descriptor);
        _models.erase(descriptor);
    }
}

Task<> TutorialManager::RunTutorials(CancellationToken token) {
    // Set before the loop, so that a run which ends during its own start already lets
    // OnTutorialCompleted move on.
    _nonTriggerTutorials = true;
    for (const DescriptorPtr& descriptor : std::vector(_tutorials)) {
        const ScriptPtr script = PendingScriptOf(descriptor);
        if (!script) {
            continue;
        }
        if (!script->CanRun()) {
            script->Dispose();
            continue;
        }
        script->Run(token).Forget();
        // With background A, foreground B that cannot run, and foreground C and D that can, A
        // starts, B is disposed, C starts and its preparation is returned; this call does not look
        // at D. The caller waits for C's setup, not for its last step.
        if (!descriptor->IsBackground) {
            return script->PrepareCompleted.GetTask();
        }
    }
    return {};
}

// Counts running scripts only, while GetActiveTutorials also lists those that still wait.
bool TutorialManager::IsAnyActive() const {
    return std::ranges::any_of(_models, [](const auto& entry) { return entry.second->IsRunning(); });
}

std::vector<DescriptorPtr> TutorialManager::GetActiveTutorials() const {
    std::vector<DescriptorPtr> active;
    std::ranges::transform(_models, std::back_inserter(active), [](const auto& entry) { return entry.first; });
    return active;
}

std::vector<DescriptorPtr> TutorialManager::GetCompletedTutorials() const {
    std::vector<DescriptorPtr> completed = _tutorials;
    std::erase_if(completed, [this](const DescriptorPtr& descriptor) { return !IsCompleted(descriptor); });
    return completed;
}

void TutorialManager::TerminateAll() {
    for (const DescriptorPtr& descriptor : GetActiveTutorials()) {
        Terminate(descriptor);
    }
}

void TutorialManager::CompleteAll() {
    // With the map emptied first, the events below find no old script to start.
    TerminateAll();
    for (const DescriptorPtr& descriptor : std::vector(_tutorials)) {
        GetProfile().CompleteTutorial(descriptor->Reference());
        _dispatcher->Dispatch(TutorialEvent(TutorialEvent::COMPLETED, descriptor));
    }
}

void TutorialManager::SkipRunning() {
    for (const DescriptorPtr& descriptor : GetActiveTutorials()) {
        if (IsRunning(descriptor)) {
            // Terminate silences the script before cancelling it, so a skip dispatches no
            // COMPLETED and does not start the next tutorial.
            Terminate(descriptor);
            GetProfile().CompleteTutorial(descriptor->Reference());
        }
    }
}

void TutorialManager::RestartTutorial(const DescriptorPtr& descriptor) {
    // Only a completed tutorial loses its record here. One stopped at its second step keeps it,
    // and the new script resumes from that step.
    if (IsCompleted(descriptor)) {
        GetProfile().Remove(descriptor->Reference());
    }
    // The old script must go first: merely replacing its map entry would leave it undisposed, with
    // its triggers still bound.
    Terminate(descriptor);
    CreateTutorial(descriptor);
}

DescriptorPtr TutorialManager::Find(const TypeInfo& script) const {
    const auto found =
        std::ranges::find_if(_tutorials, [&](const auto& each) { return each->Config->ScriptType() == script; });
    return found == _tutorials.end() ? nullptr : *found;
}

bool TutorialManager::IsCompleted(const TypeInfo& script) const {
    const DescriptorPtr descriptor = Find(script);
    if (!descriptor) {
        throw ArgumentError("[TutorialManager] IsCompleted: Tutorial of type '{}' is not registered", script.Name());
    }
    return IsCompleted(descriptor);
}

bool TutorialManager::IsRunning(const DescriptorPtr& descriptor) const {
    const ScriptPtr script = ScriptOf(descriptor);
    return script && script->IsRunning();
}

TutorialManager::ScriptPtr TutorialManager::ScriptOf(const DescriptorPtr& descriptor) const {
    const ScriptPtr* script = _models.Find(descriptor);
    return script ? *script : nullptr;
}

TutorialManager::ScriptPtr TutorialManager::PendingScriptOf(const DescriptorPtr& descriptor) const {
    return IsCompleted(descriptor) ? nullptr : ScriptOf(descriptor);
}

void TutorialManager::CreateTutorial(const DescriptorPtr& descriptor) {
    const std::shared_ptr<Object> object = Require(descriptor->Config).ScriptType().Create();
    _container->InjectInto(*object);
    const ScriptPtr script = Share(&dynamic_cast<ITutorialScript&>(*object));
    script->Ready.Connect(this, &TutorialManager::OnTutorialScriptReady);
    script->Completed.Connect(this, &TutorialManager::OnTutorialScriptCompleted);
    // The handlers and the map entry must be in place before Initialize, because a script may call
    // Trigger from OnInitialize. Otherwise Ready would go unheard, or its handler would find no
    // script.
    _models.Set(descriptor, script);
    script->Initialize(descriptor);
}

bool TutorialManager::Terminate(const DescriptorPtr& descriptor) {
    const ScriptPtr script = ScriptOf(descriptor);
    if (script) {
        _models.erase(descriptor);
        script->Dispose();
    }
    return script != nullptr;
}

void TutorialManager::OnTutorialScriptReady(const DescriptorPtr& descriptor) {
    const ScriptPtr script = ScriptOf(descriptor);
    if (!script) {
        Log::Error("[TutorialManager] OnTutorialScriptReady: Tutorial '{}' instance not found", descriptor->Name());
        return;
    }
    script->Ready.Disconnect(this);
    if (descriptor->IsBackground) {
        script->Run(_cancellation.Token()).Forget();
    } else {
        // A foreground tutorial runs under the queue's token, yet its own disposal still stops it,
        // since Run links both tokens.
        _actionQueue->Execute(TutorialActionPriorities::Tutorial, std::make_shared<TutorialQueueAction>(script));
    }
}

void TutorialManager::OnTutorialScriptCompleted(const DescriptorPtr& descriptor) {
    // The script must leave the map before the event goes out. It still reports IsRunning during
    // this signal, so after a failed run OnTutorialCompleted would take it for a tutorial in
    // progress and stop there.
    if (!Terminate(descriptor)) {
        Log::Error("[TutorialManager] OnTutorialScriptCompleted: Tutorial '{}' instance not found", descriptor->Name());
        return;
    }
    _dispatcher->Dispatch(TutorialEvent(TutorialEvent::COMPLETED, descriptor));
    Log::Info("[TutorialManager] Tutorial '{}' completed", descriptor->Name());
}

void TutorialManager::OnTutorialCompleted(const TutorialEvent& event) {
    // Until RunTutorials is called, only the end of a tutorial with Context set leads on to
    // others.
    if (!_nonTriggerTutorials && !event.Descriptor->Context) {
        return;
    }
    bool started = false;
    for (const DescriptorPtr& descriptor : std::vector(_tutorials)) {
        const ScriptPtr script = PendingScriptOf(descriptor);
        if (!script) {
            continue;
        }
        // A tutorial in progress ends the pass without COMPLETED_ALL, as the end of its run brings
        // the manager back here.
        if (script->IsRunning()) {
            return;
        }
        if (script->CanRun()) {
            script->Run(_cancellation.Token()).Forget();
            started = true;
        } else {
            script->Dispose();
        }
    }
    if (!started) {
        _dispatcher->Dispatch(TutorialEvent(TutorialEvent::COMPLETED_ALL));
    }
}

} // namespace Game::Tutorial
