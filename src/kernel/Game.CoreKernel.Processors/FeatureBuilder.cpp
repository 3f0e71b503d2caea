/*
 * Assembles a process from a data part, an optional view part and the contexts given to
 * Initialize. The derived rule supplies the data object through NewData and loads it through
 * FillData.
 */
#include "kernel/Game.CoreKernel.Processors/FeatureBuilder.h"

#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"

namespace Game::CoreKernel {

FeatureBuilder::FeatureBuilder() = default;
FeatureBuilder::~FeatureBuilder() = default;

void FeatureBuilder::Initialize(IGraphDataContext& dataContext, IGraphViewContext* viewContext) {
    _dataContext = dataContext;
    _viewContext = viewContext;
    // The cached process holds the previous data context, so it must not outlive a change of
    // context.
    _cachedProcess.reset();
}

std::shared_ptr<FeatureProcess> FeatureBuilder::BuildFeatureProcess(bool disableView) {
    if (_mode == Mode::Simulate && !_cachedProcess) {
        _cachedProcess = NewProcess(false);
    }
    auto process = _mode == Mode::Simulate ? _cachedProcess : NewProcess(!disableView);
    // A simulation gets one cached object, loaded afresh on each build. It must be done with one
    // result before it asks the same rule again, and FillData must overwrite whatever the last
    // build left.
    FillData(*process->GetDataProcess());
    return process;
}

std::shared_ptr<FeatureProcess> FeatureBuilder::NewProcess(bool withView) const {
    std::shared_ptr<DataProcess> data = NewData();
    data->_mode = _mode;
    data->_dataContext = _dataContext;

    std::unique_ptr<ViewProcess> view = withView && _viewContext ? ProcessorFactory::CreateView(*data) : nullptr;
    if (view) {
        view->_viewContext = _viewContext;
        view->_processType = _settings.Type;
    }
    return std::make_shared<FeatureProcess>(std::move(data), std::move(view));
}

} // namespace Game::CoreKernel
