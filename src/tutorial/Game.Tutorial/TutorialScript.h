#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Game.Interface.Tutorial/ITutorialTracker.h"
#include "tutorial/Game.Tutorial/TutorialProfile.h"

namespace Game::Tutorial {

/// What the manager sees of a tutorial.
class ITutorialScript : public IDisposable {
public:
    virtual void Initialize(DescriptorPtr descriptor) = 0;
    /// Ends as cancelled if the script is disposed.
    virtual Task<> Run(CancellationToken token) = 0;
    virtual bool CanRun() const = 0;
    virtual bool IsRunning() const = 0;

    /// Once, when it wants to run.
    Signal<DescriptorPtr> Ready;
    /// Whenever a run ends, unless disposal ended it.
    Signal<DescriptorPtr> Completed;
    /// Its first step has set the scene up, or never will.
    CompletionSource<> PrepareCompleted;
};

/// Watches for its moment, and then plays its steps in order. Its handlers hear the bus only while it runs.
class TutorialScript : public Object, public ITutorialScript, public IEventListener {
    ENGINE_TYPE(TutorialScript, Object)

    void Inject(Injector& in) override;

    void Initialize(DescriptorPtr descriptor) override;
    Task<> Run(CancellationToken token) final;
    bool IsRunning() const final { return _running; }
    void Dispose() final;

    bool IsListenerActive() const final { return _running && !_disposed; }
    bool IsListenerKilled() const final { return _disposed; }

protected:
    struct TutorialStepData {
        std::function<Task<>(CancellationToken)> Method;
        std::string Key;
        /// It is never saved as the step at which to resume.
        bool Passive = false;
    };
    using Steps = std::vector<TutorialStepData>;

    virtual Steps GetSteps() = 0;
    virtual void OnInitialize() {}
    /// When it becomes ready, and again at the start of each run.
    virtual void OnTrigger() {}
    virtual void OnRun(CancellationToken) {}
    virtual void OnCompleted() {}
    /// On every `Dispose`, also of a script that never ran.
    virtual void OnDisposed() {}
    /// Empty for none.
    virtual std::string GetStepAnalyticsId(const std::string&) const { return {}; }
    virtual void TrackStep(std::string_view stepId) { _tutorialTracker->Track(stepId); }

    /// Asks to be run, if it can.
    void Trigger();
    /// Follows the last step; a script may call it earlier, to have the completion saved before its visuals end.
    void Complete();

    const DescriptorPtr& Descriptor() const { return _descriptor; }
    TutorialProfile& GetProfile() const { return *_profileManager->Get<TutorialProfile>(); }
    TutorialRecord& Record();
    const std::string& CurrentStep() const { return _currentStep; }
    bool IsFirstStep();

    Ref<IProfileManager> _profileManager;
    Ref<RequirementChecker> _checker;

private:
    Task<> RunSteps(CancellationToken token);
    void UnbindTriggers();

    Ref<ITutorialTracker> _tutorialTracker;
    Ref<TriggerManager> _triggerManager;
    DescriptorPtr _descriptor;
    std::shared_ptr<TutorialRecord> _record;
    std::string _currentStep;
    CancellationSource _cancellation;
    bool _running = false;
    bool _disposed = false;
};

template <class TConfig, class Base = TutorialScript>
class TutorialScriptOf : public Base {
public:
    /// Throws for settings of another class.
    void Initialize(DescriptorPtr descriptor) final {
        _config = Share(&dynamic_cast<TConfig&>(Require(descriptor->Config)));
        Base::Initialize(std::move(descriptor));
    }

protected:
    const TConfig& Config() const { return Require(_config); }

private:
    std::shared_ptr<TConfig> _config;
};

} // namespace Game::Tutorial
