#pragma once

#include "kernel/Game.CoreKernel.Processors/FeatureProcess.h"

namespace Game::CoreKernel {

/// When a follow-up rule is asked.
enum class PostProcessTiming {
    Early,
    /// Only in the first round after an action of the player.
    RequireUserAction,
    /// After the early rules have settled.
    LateProcessing,
};

/// What a rule says of itself, in a static member named `Declaration`.
struct ProcessBuilderDeclaration {
    FeatureProcessType Type = FeatureProcessType::Awake;
    /// `Count` stands for every type.
    LevelObjectType TargetType = LevelObjectType::Count;
    /// In place of `TargetType`, for a rule with several.
    std::span<const LevelObjectType> TargetTypes;
    Mode SupportedMode = Mode::Any;
    PostProcessTiming Timing = PostProcessTiming::Early;
    /// Asked for each level whether the rule is to be installed.
    bool (*CheckInstallMethod)(IGraphDataContext&) = nullptr;
    /// Names the animations of this process type; an empty answer keeps the view's own name.
    std::string (*AnimationNameMethod)(const ILevelObject*, bool reverse) = nullptr;
};

/// A rule: it finds out whether it applies, and if so builds a process loaded with what it found. One instance serves
/// a whole level. Derive from one of the three templates below.
class FeatureBuilder : public Object {
public:
    FeatureBuilder();
    ~FeatureBuilder() override;

    const ProcessBuilderDeclaration& Settings() const { return _settings; }
    void SetSettings(const ProcessBuilderDeclaration& settings) { _settings = settings; }
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

    void Initialize(IGraphDataContext& dataContext, IGraphViewContext* viewContext);

protected:
    IGraphDataContext& DataContext() const { return *_dataContext; }
    /// A simulation gets the same process every time.
    std::shared_ptr<FeatureProcess> BuildFeatureProcess(bool disableView);

private:
    virtual std::shared_ptr<DataProcess> NewData() const = 0;
    virtual void FillData(DataProcess& data) = 0;

    std::shared_ptr<FeatureProcess> NewProcess(bool withView) const;

    ProcessBuilderDeclaration _settings;
    Mode _mode = Mode::None;
    std::shared_ptr<FeatureProcess> _cachedProcess;
    Ref<IGraphDataContext> _dataContext;
    Ref<IGraphViewContext> _viewContext;
};

/// A main rule, asked about the object of an action.
class IFeatureProcessBuilder : public FeatureBuilder {
public:
    /// Null when the rule does not apply.
    std::shared_ptr<FeatureProcess> Build(ILevelObject& levelObject, bool disableView) {
        return PrepareForBuild(levelObject) ? BuildFeatureProcess(disableView) : nullptr;
    }

private:
    virtual bool PrepareForBuild(ILevelObject& levelObject) = 0;
};

/// A rule that has no object, and looks at the model.
class ContextProcessBuilder : public FeatureBuilder {
public:
    /// Null when the rule does not apply.
    std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) {
        return PrepareForBuild(context) ? BuildFeatureProcess(disableView) : nullptr;
    }

private:
    virtual bool PrepareForBuild(ProcessingContext& context) = 0;
};

/// A follow-up rule, asked after every action until none applies.
class IFeaturePostProcessBuilder : public ContextProcessBuilder {};

/// A rule that acts without the player.
class IFeatureAutoProcessBuilder : public ContextProcessBuilder {
public:
    virtual bool Required() const = 0;
};

template <class TData, class Kind>
class FeatureBuilderOf : public Kind {
private:
    /// Hands what `PrepareForBuild` found to a data part.
    virtual void InitializeData(TData& data) = 0;

    std::shared_ptr<DataProcess> NewData() const final { return std::make_shared<TData>(); }
    void FillData(DataProcess& data) final { InitializeData(static_cast<TData&>(data)); }
};

template <class TData>
using FeatureProcessBuilder = FeatureBuilderOf<TData, IFeatureProcessBuilder>;
template <class TData>
using FeaturePostProcessBuilder = FeatureBuilderOf<TData, IFeaturePostProcessBuilder>;
template <class TData>
using FeatureAutoProcessBuilder = FeatureBuilderOf<TData, IFeatureAutoProcessBuilder>;

} // namespace Game::CoreKernel
