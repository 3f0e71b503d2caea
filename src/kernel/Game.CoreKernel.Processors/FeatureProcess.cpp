/*
 * Runs the two halves of a rule, forwards or backwards: the data part changes the model first,
 * then the view part queues its animations, provided there are both a view and a builder.
 */
#include "kernel/Game.CoreKernel.Processors/FeatureProcess.h"

#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"

namespace Game::CoreKernel {

void ThrowIrreversible() {
    throw StateError("The method or operation is not implemented.");
}

void DataProcess::Reverse(ProcessingContext&) {
    ThrowIrreversible();
}

ViewProcess::ViewProcess() = default;
ViewProcess::~ViewProcess() = default;

IGraphViewContext& ViewProcess::ViewContext() const {
    return *_viewContext;
}

std::string ViewProcess::GetAnimationName(const ILevelObject* model, std::string fallback) const {
    return ProcessorFactory::GetAnimationName(_processType, model, _reverse, std::move(fallback));
}

void FeatureProcess::Process(ProcessingContext& context, GraphAnimationBuilder* builder) {
    // If this throws, the view part does not run, so no animation is queued for a change that
    // failed.
    _dataProcess->Process(context);
    RunView(builder, false);
}

void FeatureProcess::Reverse(ProcessingContext& context, GraphAnimationBuilder* builder) {
    _dataProcess->Reverse(context);
    RunView(builder, true);
}

void FeatureProcess::RunView(GraphAnimationBuilder* builder, bool reverse) {
    if (_viewProcess && builder) {
        // Set before Run, because GetAnimationName reads it to choose the name for this direction.
        _viewProcess->_reverse = reverse;
        Guarded([&] { _viewProcess->Run(*builder, *_dataProcess, reverse); });
    }
}

} // namespace Game::CoreKernel
