#pragma once

#include "kernel/Game.CoreKernel.Processors/FeatureBuilder.h"

namespace Game::CoreKernel {

class AnimationGraphController;

enum class PredictionResult {
    InvalidOperation = 0,
    TargetWillTake = 1,
    TargetWillRemoved = 2,
    TargetWillChanged = 4,
    CurrentWillRemoved = 8,
    CurrentWillChanged = 16,
    DestroyerActivation = 32,
    Mirror = 64,
    UpDownActivation = 128,
};

/// Runs a level's rules. An action builds every main rule for its object, runs them, and then runs the follow-up
/// rules round after round until none applies. Its animations are committed as one batch. A rule must not call back
/// into the processor that runs it.
class FeatureProcessor final {
public:
    using Processes = std::vector<std::shared_ptr<FeatureProcess>>;
    /// Gets the action's processes; null when none were recorded.
    using Callback = std::function<void(const Processes*)>;

    class ISimulationListener {
    public:
        virtual ~ISimulationListener() = default;
        /// At the end of every round of follow-up rules.
        virtual void OnSimulation(ProcessingContext& context) = 0;
    };

    static constexpr int MaxPostProcessIterations = 128;

    /// Without `animations`, view parts do not run.
    FeatureProcessor(Mode mode, AnimationGraphController* animations);
    ~FeatureProcessor();

    void Install(const std::shared_ptr<IFeatureProcessBuilder>& builder, std::span<const LevelObjectType> types);
    void Install(const std::shared_ptr<IFeaturePostProcessBuilder>& builder, std::span<const LevelObjectType> types);
    void Install(const std::shared_ptr<IFeatureAutoProcessBuilder>& builder);

    void SetDisableViewProcesses(bool disable) { _disableViewProcesses = disable; }

    /// False, with nothing changed, when no main rule applies.
    bool Process(ILevelObject& target, const Callback& callback = {}, ISimulationListener* listener = nullptr);
    /// Runs the first automatic rule that applies, and what follows from it.
    void AutoProcess(const Callback& callback = {}, ISimulationListener* listener = nullptr);
    bool IsRequireAutoProcess() const;
    PredictionResult Predict(const ILevelObject&) const { return PredictionResult::InvalidOperation; }

    /// Undoes the player's last action, and the automatic ones after it.
    void Reverse(const Callback& done = {});
    void ClearHistory() { _history.clear(); }
    bool HasProcesses() const { return !_history.empty(); }

private:
    struct Action;

    struct History {
        bool AutoProcesses;
        Processes Recorded;
        ProcessingContext Context;
    };

    template <class Builder>
    using BuilderTable = std::array<std::vector<std::shared_ptr<Builder>>, std::size_t(LevelObjectType::Count) + 1>;

    void WithAnimations(const std::function<void(GraphAnimationBuilder*)>& run) const;
    /// Adds the process to the action, if the rule applies.
    template <class Builder, class Subject>
    FeatureProcess* TryBuild(Action& action, Builder& builder, Subject& subject) const;
    void BuildAndRunPostProcesses(Action& action, LevelObjectType type) const;
    bool RunPass(Action& action, LevelObjectType type, bool late) const;
    void Record(Action& action, const Callback& callback);

    const Mode _mode;
    Ref<AnimationGraphController> _animations;
    BuilderTable<IFeatureProcessBuilder> _processBuilders;
    BuilderTable<IFeaturePostProcessBuilder> _postProcessBuilders;
    std::vector<std::shared_ptr<IFeatureAutoProcessBuilder>> _autoProcessBuilders;
    std::vector<History> _history;
    /// The number of actions that stand; and one that grows with every action and undo.
    int _frameIndex = 0;
    int _frameId = 0;
    bool _disableViewProcesses = false;
};

} // namespace Game::CoreKernel
