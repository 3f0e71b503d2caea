/*
 * Takes rewards from the profile to the player's holdings. `Store` files them, or keeps them in
 * `_rewards` until the profile is loaded and `Initialize` files them. `ApplyInternal` waits for
 * that, shows the screen if there is something to see, and grants when hiding begins. For a stored
 * reward it must first take the record out, so a second flow for the same record grants nothing.
 * After a change of state, `Produce` queues what is still stored, grouped by source, and those
 * actions go through the same `Apply`.
 */
#include "economy/Core.Rewards/RewardManager.h"

#include "app/Core.ActionQueue/IActionQueue.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"

namespace Core::Rewards {

namespace {

class RewardsQueueAction final : public QueueAction {
    ENGINE_TYPE(RewardsQueueAction, QueueAction)

    explicit RewardsQueueAction(RewardModel model) : _model(std::move(model)) {}

    void Inject(Injector& in) override { in(_rewardManager); }

    // Shows the restored rewards of one source. `RewardModel::Setting` passes over blank values,
    // so the common header and footer also replace a blank one. The token covers only the wait for
    // the screen to hide; the flow that `Apply` starts is not given it.
    Task<> Execute(CancellationToken token) override {
        const auto screen = std::make_shared<RewardScreenModel>(_model.Rewards);
        screen->Header = _model.Setting(&RewardSettings::Header).value_or("rewardScreen.header");
        screen->Notice = _model.Setting(&RewardSettings::Notice).value_or("");
        screen->Footer = _model.Setting(&RewardSettings::Footer).value_or("rewardScreen.action");
        return WithCancellation(_rewardManager->Apply(_model, screen)->HideCompletion(), std::move(token));
    }

private:
    Ref<RewardManager> _rewardManager;
    RewardModel _model;
};

} // namespace

void RewardManager::Inject(Injector& in) {
    in(_profileManager);
    in(_itemManager);
    in(_windowManager);
    in(_actionQueue);
}

void RewardManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &RewardManager::Initialize);
    on(ApplicationEventSignal::RESTART, &RewardManager::OnApplicationRestart);
    on(GameStateEvent::CHANGED, &RewardManager::Produce, -1);
}

void RewardManager::Store(const RewardModel& model) {
    if (!_initialized) {
        _rewards.push_back(model);
        return;
    }
    // The profile receives the model's own reward objects, not copies. Storing the same model
    // twice leaves one record, as the profile drops an id that it already has.
    for (const std::shared_ptr<Reward>& reward : model.Rewards) {
        GetProfile().Add(reward, model.Source);
    }
}

void RewardManager::StoreAndApply(const RewardModel& model) {
    // The order matters, since `Apply` grants nothing for a reward that it does not find stored.
    Store(model);
    Apply(model);
}

void RewardManager::Initialize() {
    // This must be set before the loop, or `Store` would put each model back on the waiting list
    // instead of into the profile.
    _initialized = true;
    for (const RewardModel& model : std::exchange(_rewards, {})) {
        Store(model);
    }
    GetProfile().Cleanup();
}

void RewardManager::Produce(const GameStateEvent& event) {
    if (!_initialized) {
        return;
    }
    // Splitting comes first, so that the registered part of a mixed record can already be restored
    // by this event.
    SplitMixedRecords();
    OrderedMap<std::string, RewardModel::RewardList> bySource;
    for (const auto& record : GetProfile().Records()) {
        const std::string state = record->GetReward()->Setting(&RewardSettings::State).value_or("");
        // A reward bound to another state, or with an item that is not registered, stays in the
        // profile for a later change of state.
        if ((IsBlank(state) || state == StateName(event.CurrState)) && IsRegistered(*record->GetReward())) {
            bySource[record->Source()].push_back(record->GetReward());
        }
    }
    for (const auto& [source, rewards] : bySource) {
        // The model clones the rewards but keeps their ids, by which `ApplyInternal` finds the
        // records again.
        _actionQueue->Enqueue(RewardsActionPriorities::RestoreRewards,
                              std::make_shared<RewardsQueueAction>(RewardModel(rewards, source)));
    }
}

void RewardManager::KeepScreenTexts(const RewardModel& model, const RewardScreenModel& screen) {
    const std::pair<OptionalText RewardSettings::*, const Localization::LocalizationText*> texts[] = {
        {&RewardSettings::Header, &screen.Header},
        {&RewardSettings::Notice, &screen.Notice},
        {&RewardSettings::Footer, &screen.Footer},
    };
    for (const std::shared_ptr<Reward>& reward : model.Rewards) {
        // A key is all that a record keeps: a text with values of its own is left to the common one.
        for (const auto& [setting, text] : texts) {
            // A text that the reward already has wins over the screen's.
            if (reward && !reward->Setting(setting) && text->IsValid() && text->Parameters().empty()) {
                reward->SetSetting(setting, text->Key());
            }
        }
    }
}

// The flow behind every kind of `Apply`. The model is taken by value, because the coroutine
// outlives the caller's reference.
Task<> RewardManager::ApplyInternal(RewardModel model, std::optional<Screen> screen, bool stored) {
    const auto screenModel = screen ? std::static_pointer_cast<RewardScreenModel>(screen->Model) : nullptr;
    // Whoever waits for a stage of the screen would wait forever if the flow ended without opening
    // it. This releases them on each such way out, and is dismissed once the window has been
    // opened.
    Finally releaseWaiters([&] {
        if (screenModel) {
            screenModel->SkipStages();
        }
    });
    if (!_initialized) {
        co_await Until([this] { return _initialized; });
    }
    // Checked only after the wait above, since rewards stored early reach the profile in
    // `Initialize`.
    if (stored && !IsStored(model)) {
        co_return;
    }
    co_await model.Context->AnimationSource;
    // `Saturate` stands first because the counts must be cut even without a screen. The screen
    // model was built from the uncut packs, so it is grouped anew after a cut.
    if (Saturate(model) && screenModel) {
        screenModel->Group(model.Rewards);
    }
    if (screenModel && screenModel->HasVisibleReward()) {
        _windowManager->Open(*screen);
        releaseWaiters.Dismiss();
        co_await screenModel->HideInitiation();
    }
    for (const std::shared_ptr<Reward>& reward : model.Rewards) {
        // Nothing is awaited between taking the record and granting, so no other flow can come in
        // between.
        if (!stored || TakeRecord(*reward, model.Source)) {
            Grant(*reward, model);
        }
    }
}

bool RewardManager::IsStored(const RewardModel& model) const {
    for (const std::shared_ptr<Reward>& reward : model.Rewards) {
        if (!GetProfile().Has(reward->ID())) {
            Log::Error("[Reward] {}-{} isn't found in profile!", reward->ID(), model.Source);
            return false;
        }
    }
    return true;
}

// Fits the counts to what the holdings can still take. With a holding of 2147483600 there is room
// for 47. A first entry of 30 fits and leaves 17, a second 30 of the same item is cut to 17, and a
// third to 0.
bool RewardManager::Saturate(const RewardModel& model) const {
    bool isCut = false;
    // What the model's earlier entries add to each holding.
    OrderedMap<std::string, std::int64_t> added;
    for (const std::shared_ptr<Reward>& reward : model.Rewards) {
        for (const std::shared_ptr<RewardEntry>& entry : reward->Entries()) {
            const auto counted = entry ? std::dynamic_pointer_cast<const Items::CountedPack>(entry->Pack()) : nullptr;
            if (!counted || counted->Amount() <= 0 || !IsRegistered(counted)) {
                continue;
            }
            const auto holding = std::dynamic_pointer_cast<const Items::CountedPack>(
                _itemManager->Get(counted->Kind(), counted->Reference()));
            // Kind and item together name a holding, so entries of different rewards in the model
            // that go to the same one share this sum.
            std::int64_t& earlier = added[fmt::format("{}:{}", int(counted->Kind()), counted->Reference().Guid())];
            const std::int64_t room =
                std::max<std::int64_t>(std::int64_t(INT32_MAX) - (holding ? holding->Amount() : 0) - earlier, 0);
            if (counted->Amount() > room) {
                Log::Error("[Reward] {}-{}: the holding of {} has room for {} of {}, and gets that much", reward->ID(),
                           model.Source, _itemManager->Transcribe(counted->Reference()), room, counted->Amount());
                // Entries are held by pointer, so the pack can be exchanged in a const model, and
                // `Grant` later reads the cut one.
                entry->Item.Pack = counted->WithAmount(int(room));
                isCut = true;
            }
            earlier += std::min<std::int64_t>(counted->Amount(), room);
        }
    }
    return isCut;
}

// Both checks come before `Remove`, because a reward whose record is gone would not be restored
// again. False also means that another flow has already taken the record.
bool RewardManager::TakeRecord(const Reward& reward, std::string_view source) {
    if (!IsRegistered(reward)) {
        Log::Error("[Reward] {}-{} has an item that is not registered, and stays stored", reward.ID(), source);
        return false;
    }
    if (!_itemManager->Check(reward.Packs())) {
        Log::Error("[Reward] {}-{} cannot be added to the holdings, and stays stored", reward.ID(), source);
        return false;
    }
    return GetProfile().Remove(reward.ID());
}

void RewardManager::Grant(const Reward& reward, const RewardModel& model) {
    Items::Transaction transaction(reward.Payload.value_or(""), reward.Packs(), model.Source, model.Context);
    if (!_itemManager->Apply(transaction.AddAnalyticsParameters(model.AnalyticsParameters))) {
        Log::Error("[Reward] {}-{} cannot be added to the holdings", reward.ID(), model.Source);
    }
}

void RewardManager::SplitMixedRecords() {
    RewardProfile& profile = GetProfile();
    // Runs over a copy of the list, as the loop removes and adds records. The copy also keeps
    // `record` and `reward` alive after the removal.
    for (const auto& record : std::vector(profile.Records())) {
        const Reward& reward = *record->GetReward();
        const auto isRegistered = [this](const Items::PackPtr& pack) { return IsRegistered(pack); };
        if (!IsRegistered(reward) && std::ranges::any_of(reward.Packs(), isRegistered)) {
            // Both halves have new ids, so `Add` does not take them for duplicates. A reward with
            // items A and B, of which only A is registered, becomes one record that can be granted
            // and one that waits.
            const auto [known, unknown] = reward.Split(isRegistered);
            profile.Remove(reward.ID());
            profile.Add(known, record->Source());
            profile.Add(unknown, record->Source());
        }
    }
}

// True for a reward without packs; entries with a null pack are not looked at.
bool RewardManager::IsRegistered(const Reward& reward) const {
    return std::ranges::all_of(reward.Packs(), [this](const Items::PackPtr& pack) { return IsRegistered(pack); });
}

} // namespace Core::Rewards
