#pragma once

#include "app/Core.ActionQueue/QueueAction.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "meta/Game.Saga/SagaManager.h"
#include "meta/Game.Saga/View/SagaViewManager.h"

namespace Game::Saga {

struct BiomeFinishActionPriorities {
    static constexpr std::string_view BiomeFinish = "BiomeFinish";
};

/// Celebrates a finished biome, grants its reward, and travels to the next. The profile has moved on before it starts,
/// so cutting it short loses nothing.
class BiomeFinishQueueAction final : public QueueAction {
    ENGINE_TYPE(BiomeFinishQueueAction, QueueAction)

    /// The reward is stored already; there is none for a biome that was paid for before.
    BiomeFinishQueueAction(std::shared_ptr<Rewards::RewardModel> reward, std::shared_ptr<BiomeSettings> biomeSettings,
                           bool lastBiomeCompleted)
        : _reward(std::move(reward)),
          _biomeSettings(std::move(biomeSettings)),
          _lastBiomeCompleted(lastBiomeCompleted) {}

    void Inject(Injector& in) override;

private:
    Task<> Execute(CancellationToken token) override;
    Task<> ShowReward(CancellationToken token);

    Ref<SagaViewManager> _viewManager;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<SagaManager> _sagaManager;
    std::shared_ptr<SagaSettings> _sagaSettings;
    Ref<UI::WindowManager> _windowManager;
    Ref<Core::Items::ItemsTransactionFly> _flights;
    std::shared_ptr<Rewards::RewardModel> _reward;
    std::shared_ptr<BiomeSettings> _biomeSettings;
    bool _lastBiomeCompleted;
};

} // namespace Game::Saga
