/*
 * Runs a level from loading its data to finishing its last layer. `Initialize` reads the level,
 * announces the start, then builds model and views and creates the feature processor. From then on
 * each change goes through `Process`, which sends the update events and checks whether the layer
 * is done. A finished layer leads either to the next one, through `SwitchLayer`, or to the win.
 * Model and views are shared by all these steps, and most of them work on the model's current
 * layer, so it matters when that layer is changed.
 */
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "economy/Core.Items/ItemConfig.h"
#include "economy/Game.CoreKernel.Tricks/TricksManager.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayTracker.h"
#include "kernel/Game.CoreKernel.Gameplay/LevelsContainer.h"
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "meta/Game.Auction/AuctionItemProvider.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

/// Seconds until the shutter covers the field.
constexpr float LayerSwitchDelay = 0.35f;

} // namespace

GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

void GameplayManager::Inject(Injector& in) {
    in(_container);
    in(_dispatcher);
    in(_profileManager);
    in(_gateway);
    in(_windowManager);
    in(_progressionManager);
    in(_progressionConfig);
    in(_itemConfig);
    in(_itemManager);
    in(_auctionItemProvider);
    in(_consumptionController);
    in(_tricksConfig);
    in(_tricksManager);
    in(_tricksStatistics);
    in(_gameplayConfig);
    in(_levelModel);
    in(_viewCreator);
    in(_viewManager);
    in(_gameplayTracker);
}

Task<> GameplayManager::Initialize(GameParams gameParams) {
    // Empty parameters stand for the player's current level; the other fields then keep their
    // defaults, such as a `Spend` of 1000 and an empty `Source`.
    _gameParams = gameParams.IsEmpty() ? GameParams{.Level = _progressionManager->GlobalLevelID()} : gameParams;
    // Read before anything is told of the start: an unknown group or a failed load throws here,
    // and no run is counted or tracked.
    const std::shared_ptr<LevelData> data = co_await ReadLevel();

    _progressionManager->LevelStart();
    _tricksStatistics->StartLevel();
    _gameplayTracker->TrackStart(_gameParams.Source);
    _consumptionController->RegisterConsumer(this);
    // The locker holds its own copy of the reference and tests it on each call, so it reports no
    // lock once the board is gone.
    _tricksManager->TricksLocker = [board = _viewManager] { return board && board->IsLockedByAnimation(); };

    co_await LoadLevel(data);
    _initialized = true;
}

Task<std::shared_ptr<LevelData>> GameplayManager::ReadLevel() {
    if (IsPreview()) {
        co_return LevelData::Parse(_gameParams.LevelContent);
    }
    const auto group = _progressionConfig->TryGetGroup(GroupID());
    if (!group) {
        throw ArgumentError("There is no level group '{}'", GroupID());
    }
    const auto level = std::dynamic_pointer_cast<LevelInfo>(group->GetLevel(_gameParams.Level));
    const auto file = co_await Require(level).LevelDataReference().LoadAsync(GetCancellationToken());
    // Keeps the index that was asked for, even where `GetLevel` wraps around to an earlier level.
    // A preview returns above and leaves `_levelID` alone.
    _levelID = _gameParams.Level;
    co_return LevelData::Parse(file->Text);
}

Task<> GameplayManager::LoadLevel(std::shared_ptr<LevelData> data) {
    co_await _viewCreator->Initialize(data->Assets());
    _levelModel->SetData(data, Spend());
    _levelModel->SetConfig(_gameplayConfig);
    co_await _viewManager->Initialize(_levelModel);
    co_await NextFrame(GetCancellationToken());

    _levelModel->LoadLayers();
    _viewManager->UpdateFieldView(false);
    _viewManager->UpdateObstaclesView(false);
    co_await Frames(2, GetCancellationToken());

    LoadLayer(0);
    _levelModel->Layer().Switch();
    Log::Info("[Gameplay] Level {} loaded", _levelID);
    // Created only now, since it is given the model and views, which must be filled first.
    // `Process` requires it, so nothing may be processed earlier.
    _featureProcessor = ProcessorFactory::Create(Mode::Gameplay, _container.Get(), *_levelModel, _viewManager.Get());
    // A first pass over the whole level, before any move. It takes the usual path, so it can also
    // finish a layer.
    Process(*_levelModel);
}

// Makes the layer current first, because everything below reads it through `Layer()`. Blocks are
// linked only after all their views exist. Both callers follow up with `Switch()` on the new
// layer.
void GameplayManager::LoadLayer(int index) {
    _levelModel->SetLayer(index);
    const LayerModel& layer = _levelModel->Layer();
    for (const auto& [id, block] : layer.Blocks()) {
        _viewManager->CreateBlockView(*block, false);
        for (const auto& feature : block->Features()) {
            _viewManager->CreateFeatureView(*feature, false);
        }
    }
    for (const auto& [id, exit] : layer.Exits()) {
        _viewManager->CreateExitView(*exit);
    }
    _viewManager->LinkBlocks(false);
    _viewManager->UpdateGumConnectors();
}

bool GameplayManager::Process(ILevelObject& levelObject) {
    // Once the level is completed nothing is processed any more. False also means that the
    // processor did nothing with the object, and then no event is sent.
    if (IsCompleted() || !Require(_featureProcessor).Process(levelObject)) {
        return false;
    }
    FinishProcess(levelObject);
    return true;
}

void GameplayManager::FinishProcess(ILevelObject& levelObject) {
    _dispatcher->Dispatch(UpdateEvent(UpdateEvent::UPDATE));
    _dispatcher->Dispatch(ProcessEvent(levelObject));
    TryFinishLayer();
}

void GameplayManager::TryFinishLayer() {
    LayerModel& layer = _levelModel->Layer();
    // Two bombs can go off in one frame, the second on a layer that the first has finished.
    if (IsCompleted() || layer.IsCompleted() || !layer.HasOnlySafes()) {
        return;
    }
    // Marked before any waiting begins, so that a further call in the meantime stops at the check
    // above and cannot start a second switch or win.
    layer.SetCompleted(true);
    CancelTrickActivation();
    // Compared by address: with three layers, the first two lead to a switch and the third ends
    // the level.
    if (&layer == _levelModel->Layers().back().get()) {
        _levelModel->SetCompleted(true);
        LevelEnd(Progression::LevelStatus::Win).Forget();
    } else {
        SwitchLayer().Forget();
    }
}

Task<> GameplayManager::SwitchLayer() {
    _timerStarted = false;
    {
        const InputBlocker blocker("SwitchLayer");
        co_await WaitForAnimations();
        _viewManager->GetLevelView().SwitchLayer();
        co_await Delay(LayerSwitchDelay, GetCancellationToken());
        // Must come before `RemoveAll` and `LoadLayer`: it looks up the views of the exits on the
        // layer that is still current.
        co_await ShowExits(false);
        _viewManager->RemoveAll();
    }
    // The next index exists, because `TryFinishLayer` switches only from a layer that is not the
    // last. Nothing is awaited from here on, so the new layer is built in one go after input is
    // released.
    LoadLayer(_levelModel->LayerIndex() + 1);
    _viewManager->UpdateFieldView(false);
    _viewManager->UpdateObstaclesView(false);
    _levelModel->Layer().Switch();
    ShowExits(true).Forget();
    _dispatcher->Dispatch(UpdateEvent(UpdateEvent::LAYER));
}

Task<> GameplayManager::ShowExits(bool show) {
    std::vector<Task<>> all;
    for (const auto& [id, exit] : _levelModel->Layer().Exits()) {
        // An exit without a view is skipped. The others animate together, and the task ends with
        // the last of them.
        if (auto* view = _viewManager->TryGetView<ExitView>(*exit)) {
            all.push_back(show ? view->Show(GetCancellationToken()) : view->Hide(GetCancellationToken()));
        }
    }
    return WhenAll(std::move(all));
}

Task<> GameplayManager::WaitForAnimations() const {
    return While([board = _viewManager] { return board->IsLockedByAnimation(); }, GetCancellationToken());
}

} // namespace Game::CoreKernel::TintroveCore
