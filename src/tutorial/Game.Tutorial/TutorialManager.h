#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "interfaces/Game.Interface.Tutorial/ITutorialManager.h"
#include "tutorial/Game.Tutorial/TutorialScript.h"

namespace Game::Tutorial {

struct TutorialActionPriorities {
    static constexpr std::string_view Tutorial = "Tutorial";
};

/// Owns the scripts of one game state: one for each tutorial that is not completed. A script starts when its trigger
/// makes it ready, when the state calls `RunTutorials`, or after that when another one ends.
class TutorialManager final : public Object, public ITutorialManager, public IDisposable, public IEventListener {
    ENGINE_TYPE(TutorialManager, Object)

    /// While it is off, the manager of a new state registers nothing.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    void Inject(Injector& in) override;
    void OnInjected() override;
    void Subscribe(Handlers& on) override;
    void Dispose() override;
    bool IsListenerActive() const override { return !_disposed; }
    bool IsListenerKilled() const override { return _disposed; }

    void Register(const TutorialsConfig& config);
    /// Its scripts are not disposed.
    void Unregister(const TutorialsConfig& config);

    /// Stops at the first tutorial that can run in the foreground, and ends when that has set the scene up.
    Task<> RunTutorials(CancellationToken token) override;
    /// Forgets what was completed, but makes no scripts.
    void ResetTutorials() { GetProfile().RemoveAll(); }

    bool IsCompleted(const DescriptorPtr& descriptor) const {
        return GetProfile().IsCompleted(descriptor->Reference());
    }
    /// Throws unless a tutorial with this script is registered.
    template <class Script>
    bool IsCompleted() const {
        return IsCompleted(TypeOf<Script>());
    }
    template <class Script>
    bool HasTutorial() const {
        return Find(TypeOf<Script>()) != nullptr;
    }
    /// Null when there is none.
    template <class Config>
    std::shared_ptr<Config> GetConfig() const {
        const auto found = std::ranges::find_if(_tutorials, [](const auto& each) { return Is<Config>(*each->Config); });
        return found == _tutorials.end() ? nullptr : std::static_pointer_cast<Config>((*found)->Config);
    }
    template <class Script>
    bool IsActive() const {
        return IsRunning(Find(TypeOf<Script>()));
    }
    bool IsAnyActive() const;
    /// Those that have a script.
    std::vector<DescriptorPtr> GetActiveTutorials() const;
    std::vector<DescriptorPtr> GetCompletedTutorials() const;

    void TerminateAll();
    void CompleteAll();
    void SkipRunning();
    void RestartTutorial(const DescriptorPtr& descriptor);

private:
    using ScriptPtr = std::shared_ptr<ITutorialScript>;

    TutorialProfile& GetProfile() const { return *_profileManager->Get<TutorialProfile>(); }
    DescriptorPtr Find(const TypeInfo& script) const;
    bool IsCompleted(const TypeInfo& script) const;
    bool IsRunning(const DescriptorPtr& descriptor) const;
    // Each is null when there is none; the second also for a completed tutorial.
    ScriptPtr ScriptOf(const DescriptorPtr& descriptor) const;
    ScriptPtr PendingScriptOf(const DescriptorPtr& descriptor) const;

    void CreateTutorial(const DescriptorPtr& descriptor);
    /// False when it had no script.
    bool Terminate(const DescriptorPtr& descriptor);
    void OnTutorialScriptReady(const DescriptorPtr& descriptor);
    void OnTutorialScriptCompleted(const DescriptorPtr& descriptor);
    void OnTutorialCompleted(const TutorialEvent& event);

    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<Container> _container;
    Ref<IActionQueue> _actionQueue;
    Ref<ITutorialPresenceManager> _presenceManager;
    std::vector<Ref<TutorialsConfig>> _configs;

    CancellationSource _cancellation;
    std::vector<DescriptorPtr> _tutorials;
    OrderedMap<DescriptorPtr, ScriptPtr> _models;
    /// `RunTutorials` has been called.
    bool _nonTriggerTutorials = false;
    bool _disposed = false;
};

} // namespace Game::Tutorial
