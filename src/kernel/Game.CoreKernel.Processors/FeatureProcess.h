#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"
#include "kernel/Game.CoreKernel.Processors/ProcessingContext.h"

namespace Game::CoreKernel {

class GraphAnimationBuilder;
class IGraphViewContext;

/// A processor runs in one mode; a rule says which it supports. A simulation has no views and no history.
enum class Mode { None = 0, Gameplay = 1, Simulate = 2, Any = Gameplay | Simulate };

constexpr bool Overlap(Mode a, Mode b) {
    return (int(a) & int(b)) != 0;
}

/// The half of a rule that changes the model.
class DataProcess {
public:
    virtual ~DataProcess() = default;

    virtual void Process(ProcessingContext& context) = 0;
    /// Throws, unless the rule can be undone.
    virtual void Reverse(ProcessingContext& context);

    Mode GetMode() const { return _mode; }
    /// Whether the undo history is to be dropped after this action.
    bool Cleanup() const { return _cleanup; }

protected:
    IGraphDataContext& DataContext() const { return *_dataContext; }
    void RequestCleanup() { _cleanup = true; }

private:
    friend class FeatureBuilder;

    Mode _mode = Mode::None;
    Ref<IGraphDataContext> _dataContext;
    bool _cleanup = false;
};

/// The half of a rule that queues its animations. It runs right after the data part. Derive from `ViewProcessOf`.
class ViewProcess {
public:
    virtual ~ViewProcess();

    FeatureProcessType ProcessType() const { return _processType; }

protected:
    ViewProcess();

    IGraphViewContext& ViewContext() const;
    /// The name that the rule's declaration gives, or else `fallback`.
    std::string GetAnimationName(const ILevelObject* model, std::string fallback) const;

private:
    friend class FeatureBuilder;
    friend class FeatureProcess;

    virtual void Run(GraphAnimationBuilder& builder, DataProcess& data, bool reverse) = 0;

    FeatureProcessType _processType = FeatureProcessType::Awake;
    Ref<IGraphViewContext> _viewContext;
    bool _reverse = false;
};

[[noreturn]] void ThrowIrreversible();

/// The view part for data parts of class `T`. `ProcessorFactory::AddViews` joins it to its rule.
template <class T>
class ViewProcessOf : public ViewProcess {
public:
    using Data = T;

protected:
    virtual void Process(GraphAnimationBuilder& builder, T& data) = 0;
    virtual void Reverse(GraphAnimationBuilder&, T&) { ThrowIrreversible(); }

private:
    void Run(GraphAnimationBuilder& builder, DataProcess& data, bool reverse) final {
        reverse ? Reverse(builder, dynamic_cast<T&>(data)) : Process(builder, dynamic_cast<T&>(data));
    }
};

/// One application of a rule. What its data part throws reaches the caller; what its view part throws is logged.
class FeatureProcess {
public:
    FeatureProcess(std::shared_ptr<DataProcess> data, std::unique_ptr<ViewProcess> view)
        : _dataProcess(std::move(data)), _viewProcess(std::move(view)) {}

    const std::shared_ptr<DataProcess>& GetDataProcess() const { return _dataProcess; }
    bool Cleanup() const { return _dataProcess->Cleanup(); }

    // `builder` is null when the level has no board.
    void Process(ProcessingContext& context, GraphAnimationBuilder* builder);
    void Reverse(ProcessingContext& context, GraphAnimationBuilder* builder);

private:
    void RunView(GraphAnimationBuilder* builder, bool reverse);

    std::shared_ptr<DataProcess> _dataProcess;
    std::unique_ptr<ViewProcess> _viewProcess;
};

} // namespace Game::CoreKernel
