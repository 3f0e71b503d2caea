/*
 * Applies rules to the model and keeps the history that undoes them. Process builds every main
 * rule that fits the target, runs them, lets the follow-up rules settle in rounds and records the
 * result; AutoProcess does the same with at most one automatic rule. Each call works on its own
 * Action, while the frame counters and _history persist between calls. Reverse takes back the
 * newest player's action together with the automatic ones after it. In a simulation, a rule that
 * throws while being built stops the action; otherwise it is logged and skipped.
 */
#include "kernel/Game.CoreKernel.Processors/FeatureProcessor.h"

#include "board/Game.CoreKernel.AnimationsGraph/AnimationGraphController.h"

namespace Game::CoreKernel {

/// All that belongs to one action, so that one that fails leaves nothing behind for the next.
struct FeatureProcessor::Action {
    bool IsAutomatic = false;
    ISimulationListener* Listener = nullptr;
    GraphAnimationBuilder* Animations = nullptr;
    ProcessingContext Context;
    Processes Built;
    bool Cleanup = false;
    int IterationsLeft = MaxPostProcessIterations;
    /// The kinds that ran in the last round of the early pass, and of the late one.
    std::array<ProcessFlags, 2> LastRound;

    void Run(FeatureProcess& process) {
        process.Process(Context, Animations);
        Cleanup |= process.Cleanup();
    }

    bool Admits(PostProcessTiming timing, bool late) const {
        // RunPass raises Step after each round, so a RequireUserAction rule is out from the second
        // round on, and out altogether after an automatic action.
        const bool followsPlayer = !IsAutomatic && Context.Step == 0;
        return (timing == PostProcessTiming::LateProcessing) == late &&
               (timing != PostProcessTiming::RequireUserAction || followsPlayer);
    }
};

namespace {

void ReportInfiniteLoop(ProcessFlags flags) {
    std::vector<std::string> names;
    for (std::size_t type = 0; type < flags.size(); ++type) {
        if (flags[type]) {
            names.push_back(EnumName(FeatureProcessType(type)));
        }
    }
    Log::Error("Infinite loop in FeatureProcessor.BuildAndRunPostProcesses detected! Processes: {};",
               Join(names, ", "));
}

} // namespace

FeatureProcessor::FeatureProcessor(Mode mode, AnimationGraphController* animations)
    : _mode(mode), _animations(animations) {}

FeatureProcessor::~FeatureProcessor() = default;

void FeatureProcessor::Install(const std::shared_ptr<IFeatureProcessBuilder>& builder,
                               std::span<const LevelObjectType> types) {
    builder->SetMode(_mode);
    for (const LevelObjectType type : types) {
        At(_processBuilders, int(type)).push_back(builder);
    }
}

void FeatureProcessor::Install(const std::shared_ptr<IFeaturePostProcessBuilder>& builder,
                               std::span<const LevelObjectType> types) {
    builder->SetMode(_mode);
    for (const LevelObjectType type : types) {
        At(_postProcessBuilders, int(type)).push_back(builder);
    }
}

void FeatureProcessor::Install(const std::shared_ptr<IFeatureAutoProcessBuilder>& builder) {
    if (_mode == Mode::Gameplay) {
        Log::Info("[FeatureProcessor] - Install {}", EnumName(builder->Settings().Type));
    }
    builder->SetMode(_mode);
    _autoProcessBuilders.push_back(builder);
}

void FeatureProcessor::WithAnimations(const std::function<void(GraphAnimationBuilder*)>& run) const {
    if (_animations) {
        // Build has to call this before it returns, since the callers' lambdas hold their locals
        // by reference.
        _animations->Build([&](GraphAnimationBuilder& builder) { run(&builder); });
    } else {
        run(nullptr);
    }
}

template <class Builder, class Subject>
FeatureProcess* FeatureProcessor::TryBuild(Action& action, Builder& builder, Subject& subject) const {
    std::shared_ptr<FeatureProcess> process;
    try {
        process = builder.Build(subject, _disableViewProcesses);
    } catch (...) {
        if (_mode == Mode::Simulate) {
            throw;
        }
        Log::Exception();
    }
    if (process) {
        const auto type = std::size_t(builder.Settings().Type);
        // A second process of the same type replaces the first one's data here, while Built keeps
        // both for the history.
        action.Context.Processes.at(type) = process->GetDataProcess();
        action.Context.ProcessesFlags.set(type);
        action.Built.push_back(process);
    }
    return process.get();
}

bool FeatureProcessor::Process(ILevelObject& target, const Callback& callback, ISimulationListener* listener) {
    Action action{.Listener = listener, .Context = {.Target = target}};
    // All are built before any runs, so each rule judges the model as it was before this action.
    for (const auto& builder : At(_processBuilders, int(target.ObjectType()))) {
        TryBuild(action, *builder, target);
    }
    if (action.Built.empty()) {
        return false;
    }
    // Reached only when a rule applies, so an action without effect uses up no number. Undo lowers
    // the index but raises the id: an action numbered 5 and 5 is undone as 5 and 6, and the next
    // one gets 5 and 7.
    action.Context.FrameIndex = ++_frameIndex;
    action.Context.FrameId = ++_frameId;

    WithAnimations([&](GraphAnimationBuilder* animations) {
        action.Animations = animations;
        for (const auto& process : action.Built) {
            action.Run(*process);
        }
        BuildAndRunPostProcesses(action, target.ObjectType());
        Record(action, callback);
    });
    return true;
}

void FeatureProcessor::AutoProcess(const Callback& callback, ISimulationListener* listener) {
    // The counters are read, not raised, so an automatic action shares the frame of the action
    // before it.
    Action action{
        .IsAutomatic = true, .Listener = listener, .Context = {.FrameIndex = _frameIndex, .FrameId = _frameId}};
    WithAnimations([&](GraphAnimationBuilder* animations) {
        action.Animations = animations;
        for (const auto& builder : _autoProcessBuilders) {
            if (FeatureProcess* process = TryBuild(action, *builder, action.Context)) {
                action.Run(*process);
                break;
            }
        }
        if (!_autoProcessBuilders.empty()) {
            // Follow-ups run even when no automatic rule applied. They come from the list under
            // Count, as there is no target object.
            BuildAndRunPostProcesses(action, LevelObjectType::Count);
        }
        Record(action, callback);
    });
}

bool FeatureProcessor::IsRequireAutoProcess() const {
    return std::ranges::any_of(_autoProcessBuilders, &IFeatureAutoProcessBuilder::Required);
}

void FeatureProcessor::BuildAndRunPostProcesses(Action& action, LevelObjectType type) const {
    if (At(_postProcessBuilders, int(type)).empty()) {
        return;
    }
    RunPass(action, type, false);
    // Whatever a late rule does may give the early ones work again, and the other way round.
    while (RunPass(action, type, true) && action.IterationsLeft > 0 && RunPass(action, type, false)) {
    }
    if (action.IterationsLeft <= 0) {
        ReportInfiniteLoop(action.LastRound[0] | action.LastRound[1]);
    }
}

bool FeatureProcessor::RunPass(Action& action, LevelObjectType type, bool late) const {
    bool builtAny = false;
    ProcessFlags& round = action.LastRound[late];
    do {
        round.reset();
        for (const auto& builder : _postProcessBuilders[std::size_t(type)]) {
            if (!action.Admits(builder->Settings().Timing, late)) {
                continue;
            }
            // Run at once, unlike the main rules, so the next rule in the round sees the change.
            if (FeatureProcess* process = TryBuild(action, *builder, action.Context)) {
                action.Run(*process);
                round.set(std::size_t(builder->Settings().Type));
            }
        }
        if (action.Listener) {
            action.Listener->OnSimulation(action.Context);
        }
        // Only after the listener has been told, as this wipes the kinds it may read. In the first
        // round they still include the main rules.
        action.Context.ProcessesFlags.reset();
        action.Context.HiddenUpdatedInPreviousStep &= round.none();
        ++action.Context.Step;
        builtAny |= round.any();
    } while (--action.IterationsLeft > 0 && round.any());
    return builtAny;
}

void FeatureProcessor::Record(Action& action, const Callback& callback) {
    if (_mode != Mode::Gameplay) {
        return;
    }
    // An automatic action is undone with the player's action before it, so without one it is not kept.
    const bool kept = !action.Built.empty() && (!action.IsAutomatic || HasProcesses());
    if (kept) {
        _history.push_back({action.IsAutomatic, action.Built, action.Context});
    }
    if (callback) {
        // Null means that nothing was recorded. Otherwise the pointer is good only during the
        // call, since the action is a local.
        callback(kept ? &action.Built : nullptr);
    }
    if (action.Cleanup) {
        // Comes after the push above, so the action that asked for it is dropped as well.
        ClearHistory();
    }
}

void FeatureProcessor::Reverse(const Callback& done) {
    ++_frameId;
    WithAnimations([&](GraphAnimationBuilder* animations) {
        for (bool more = true; more && HasProcesses();) {
            // Taken out before anything is undone, so an entry whose data part throws does not
            // stay in the history.
            History entry = std::move(_history.back());
            _history.pop_back();
            entry.Context.FrameIndex = _frameIndex;
            entry.Context.FrameId = _frameId;
            entry.Context.HiddenUpdatedInPreviousStep = false;
            ++entry.Context.Step;
            // Newest first, since each process ran on the model that the earlier ones had left.
            for (auto process = entry.Recorded.rbegin(); process != entry.Recorded.rend(); ++process) {
                (*process)->Reverse(entry.Context, animations);
            }
            if (done) {
                done(&entry.Recorded);
            }
            // A player's action followed by two automatic ones takes three turns of the loop, the
            // player's being the last.
            more = entry.AutoProcesses;
        }
    });
    --_frameIndex;
}

} // namespace Game::CoreKernel
