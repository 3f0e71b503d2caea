#pragma once

#include "interfaces/Game.Interface.Consumes/IItemConsumer.h"
#include "interfaces/Game.Interface.Gameplay/IGameplayManager.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "kernel/Game.CoreKernel.Tintrove/ILevelRun.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelResult.h"
#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"

namespace Core {
class IProfileManager;
} // namespace Core

namespace Core::Items {
class ItemConfig;
class ItemManager;
} // namespace Core::Items

namespace Core::UI {
class WindowEvent;
class WindowManager;
} // namespace Core::UI

namespace Game {
class IGameStateGateway;
} // namespace Game

namespace Game::Auction {
class AuctionItemProvider;
} // namespace Game::Auction

namespace Game::CoreKernel {
class FeatureProcessor;
} // namespace Game::CoreKernel

namespace Game::Tricks {
class TricksConfig;
class TricksManager;
class TricksStatistics;
} // namespace Game::Tricks

namespace Game::CoreKernel::TintroveCore {

class GameplayTracker;
class ITimerFeatureView;
class TintroveCoreProfile;
class TrickConfirmWindowModel;
class ViewCreator;
class ViewManager;

/// `Trick` lasts from the request for a booster until its confirmation has hidden.
enum class GameplayState { Ordinary, Trick };

/// Runs one level, from its loading to its end. Its four roles each have a source file: loading and layers, the
/// clock, the level's end, and boosters.
class GameplayManager final : public Object,
                              public IGameplayManager,
                              public IGameplayWinLoseManager,
                              public ILevelRun,
                              public ITickable,
                              public Consumes::IItemConsumer {
    ENGINE_TYPE(GameplayManager, Object)

    /// Keys of the `StorageProfile`: the last run was lost on time; and it earned less than it cost.
    static constexpr std::string_view NotWinKey = "NotWin";
    static constexpr std::string_view LoseKey = "Lose";

    GameplayManager();
    ~GameplayManager() override;

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    // Loading and layers

    Task<> Initialize(GameParams gameParams) override;
    void Dispose() override { _cancellation.Cancel(); }
    CancellationToken GetCancellationToken() const override { return _cancellation.Token(); }

    bool Initialized() const { return _initialized; }
    LevelModel& GetLevelModel() const { return *_levelModel; }
    bool IsCompleted() const { return _levelModel->IsCompleted(); }
    /// The index in its group; 0 for a preview.
    int LevelID() const { return _levelID; }
    const std::string& GroupID() const { return _gameParams.GroupID; }
    /// The level was given by its content, as a test run. It never moves progression on.
    bool IsPreview() const { return !_gameParams.LevelContent.empty(); }
    /// The price that was paid to play.
    int Spend() const { return _gameParams.Spend; }

    /// Hands an action to the rules. False when none applied, or the level is over.
    bool Process(ILevelObject& levelObject);

    // The clock

    void Tick() override;
    /// Does nothing while it runs already, or a tutorial holds it.
    void StartTimer();
    bool TimerStarted() const { return _timerStarted; }
    /// How many windows and animations want it stopped.
    int TimerPaused() const { return _timerPaused; }

    // A tutorial can take the clock or the boosters away, or keep the clock from starting.
    bool HasTimer = true;
    bool HasTricks = true;
    bool BlockTimer = false;

    // The level's end

    Task<> Win(std::string source) override;
    Task<> Lose(std::string source) override;
    Task<> Exit(std::string source) override;
    void OnExit() override;

    // Boosters

    Task<Consumes::ItemConsumeResult> TryApplyItem(Items::ItemReference itemReference) override;
    GameplayState State() const { return _state; }
    /// The player has tapped this block while a booster waits for its target.
    void ProcessTrickInput(const std::shared_ptr<BlockModel>& block);
    void CancelTrickActivation();
    /// The seconds for which the clock's booster freezes it.
    int TrickTimerTime() const;

private:
    Task<std::shared_ptr<LevelData>> ReadLevel();
    Task<> LoadLevel(std::shared_ptr<LevelData> data);
    void LoadLayer(int index);
    void FinishProcess(ILevelObject& levelObject);
    void TryFinishLayer();
    Task<> SwitchLayer();
    Task<> ShowExits(bool show);
    Task<> WaitForAnimations() const;

    bool HandleTimerFreeze();
    void UpdateTimers();
    void SyncTimers();
    void TellTimerViews(void (ITimerFeatureView::*notice)()) const;
    void OnTimerPausedRequest();
    void OnTimerResumeRequest();
    void OnWindowOpening(const UI::WindowEvent& event);
    void OnWindowClosing(const UI::WindowEvent& event);

    Task<> LevelEnd(Progression::LevelStatus status);
    Task<> EndFlow(Progression::LevelStatus status);
    Task<> LoseFlow();
    Task<> RetryFlow(std::shared_ptr<Rewards::Reward> reward);
    std::shared_ptr<Rewards::Reward> MakeReward(int soft, int stars, const Items::ItemReference& rare = {}) const;
    void ApplyReward(const std::shared_ptr<Rewards::Reward>& reward, bool isWin);
    void DropKeptResult();
    void OnRevive();
    void Retry();
    void GoMeta();
    TintroveCoreProfile& GetProfile() const;

    Task<Consumes::ResultType> ActivateTrick(std::shared_ptr<BaseTrickObjectModel> model);
    Task<> ObserveWindow(std::shared_ptr<TrickConfirmWindowModel> confirmation);
    Consumes::ResultType UseTrick(BaseTrickObjectModel& model);
    bool CanAimAt(const BlockModel& block) const;
    bool TrySpend(const Items::ItemReference& item);

    Ref<Container> _container;
    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<IGameStateGateway> _gateway;
    Ref<UI::WindowManager> _windowManager;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Progression::IProgressionConfig> _progressionConfig;
    Ref<Items::ItemConfig> _itemConfig;
    Ref<Items::ItemManager> _itemManager;
    Ref<Auction::AuctionItemProvider> _auctionItemProvider;
    Ref<Consumes::IItemConsumptionController> _consumptionController;
    Ref<Tricks::TricksConfig> _tricksConfig;
    Ref<Tricks::TricksManager> _tricksManager;
    Ref<Tricks::TricksStatistics> _tricksStatistics;
    std::shared_ptr<GameplayConfig> _gameplayConfig;
    Ref<LevelModel> _levelModel;
    Ref<ViewCreator> _viewCreator;
    Ref<ViewManager> _viewManager;
    Ref<GameplayTracker> _gameplayTracker;

    CancellationSource _cancellation;
    GameParams _gameParams{.Spend = 0};
    int _levelID = 0;
    bool _initialized = false;
    /// None until the level is loaded.
    std::unique_ptr<FeatureProcessor> _featureProcessor;

    bool _timerStarted = false;
    int _timerPaused = 0;
    bool _wasTimerFreeze = false;

    GameplayState _state = GameplayState::Ordinary;
    std::shared_ptr<BaseTrickObjectModel> _trickModel;
    std::shared_ptr<TrickConfirmWindowModel> _confirmWindowModel;
    /// The confirmation has opened, so a tap picks the target.
    bool _trickActive = false;
};

} // namespace Game::CoreKernel::TintroveCore
