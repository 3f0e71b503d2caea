/*
 * Carries a script from waiting to finished. Initialize binds its triggers, Trigger announces it
 * through Ready, and Run plays the steps, records completion and signals the end. The step saved
 * in the profile record links one run to the next.
 */
#include "tutorial/Game.Tutorial/TutorialScript.h"

namespace Game::Tutorial {

void TutorialScript::Inject(Injector& in) {
    in(_profileManager);
    in(_checker);
    in(_tutorialTracker);
    in(_triggerManager);
}

void TutorialScript::Initialize(DescriptorPtr descriptor) {
    _descriptor = std::move(descriptor);
    for (const TriggerData& data : _descriptor->Config->Triggers) {
        _triggerManager->Bind(data.Trigger, _descriptor->Config, Weakly(this, [this, needs = data.Requirements] {
                                  if (_checker->Check(needs)) {
                                      Trigger();
                                  }
                              }));
    }
    OnInitialize();
}

void TutorialScript::Trigger() {
    if (_disposed || _running || !CanRun()) {
        return;
    }
    OnTrigger();
    UnbindTriggers();
    // Ready goes last, because its handler may start the script at once.
    Ready.Emit(_descriptor);
}

Task<> TutorialScript::Run(CancellationToken token) {
    if (_disposed) {
        throw Cancelled();
    }
    _running = true;
    // Runs on success, failure and cancellation alike. The manager disposes the script on
    // Completed, which already sets PrepareCompleted, hence the Try.
    const Finally ended([this] {
        Completed.EmitGuarded(_descriptor);
        _running = false;
        PrepareCompleted.TrySetResult();
    });
    OnTrigger();
    OnRun(token);
    const auto linked = CancellationSource::Linked({_cancellation.Token(), token});
    co_await RunSteps(linked.Token());
    Complete();
}

Task<> TutorialScript::RunSteps(CancellationToken token) {
    const Steps steps = GetSteps();
    const std::string saved = Record().Step();
    // With steps A, B, C and B saved, the run starts at B. A saved key that matches no step leaves
    // nothing to play, and the tutorial completes.
    auto step = saved.empty() ? steps.begin() : std::ranges::find(steps, saved, &TutorialStepData::Key);
    for (; step != steps.end(); ++step) {
        // If B is passive and the run stops in it, A is still the saved step and the next run
        // starts there.
        if (!step->Passive) {
            Record().SetStep(step->Key);
        }
        TrackStep(GetStepAnalyticsId(step->Key));
        Log::Info("[Tutorial] {} step run: {}", _descriptor->Name(), step->Key);
        _currentStep = step->Key;
        co_await step->Method(token);
        Log::Info("[Tutorial] {} step completed: {}", _descriptor->Name(), step->Key);
    }
}

void TutorialScript::Complete() {
    GetProfile().CompleteTutorial(_descriptor->Reference());
    OnCompleted();
}

void TutorialScript::Dispose() {
    // The handlers go before the cancel, so a run that ends because of it reports nothing to the
    // manager.
    Ready.Clear();
    Completed.Clear();
    _cancellation.Cancel();
    _disposed = true;
    UnbindTriggers();
    OnDisposed();
    PrepareCompleted.TrySetResult();
}

TutorialRecord& TutorialScript::Record() {
    // The record stays held after Complete has erased it from the profile, so steps that play on
    // do not create a new one there.
    if (!_record) {
        _record = GetProfile().AcquireRecord(_descriptor->Reference());
    }
    return *_record;
}

bool TutorialScript::IsFirstStep() {
    const Steps steps = GetSteps();
    return Record().Step().empty() || Record().Step() == At(steps, 0).Key;
}

void TutorialScript::UnbindTriggers() {
    for (const TriggerData& data : _descriptor->Config->Triggers) {
        _triggerManager->Unbind(data.Trigger, _descriptor->Config);
    }
}

} // namespace Game::Tutorial
