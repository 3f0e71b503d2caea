/*
 * Takes the manifest's campaigns through checks, a wait for their turn, loading and the whole run
 * of a model. Update starts an independent Process for each supported campaign, which queues a
 * handler, loads the configuration, finds or makes the record and has Start initialize the model.
 * The handler's turn ends there, while Process(Model) keeps the model on the list until it is
 * disposed. A campaign therefore waits first for queued ones with the same content, and then for
 * their models.
 */
#include "liveops/Game.ExportedContent/ContentManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Tovarin/Manifest.h"

namespace Game::ExportedContent {

void ContentManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_factory);
}

void ContentManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &ContentManager::OnProfileLoaded);
    on(Tovarin::ManifestEventSignal::UPDATE, &ContentManager::Update);
    on(ApplicationEventSignal::RESTART, &ContentManager::Restart);
}

int ContentManager::GetLoadingProgress(const Filter<Campaign>& predicate) const {
    const std::vector<Campaign> campaigns = Campaigns();
    // The result points into the local list, which must outlive it. A progress of 0.375 gives 37.
    const auto found = std::ranges::find_if(campaigns, predicate);
    return found == campaigns.end() ? 0 : Truncate(Loader().GetProgress(*found) * 100);
}

void ContentManager::Update() {
    for (const Campaign& campaign : Campaigns()) {
        const int generation = Settings().GetGeneration(campaign.Type);
        if (generation < 0) {
            Log::Warning("[{}] {} - {} isn't supported!", Loader().Type(), campaign.ID, campaign.Type);
        } else if (generation == campaign.Generation) {
            Process(campaign).Forget();
        } else {
            Log::Warning("[{}] Generation {} of {} isn't supported! Required generation is {}", Loader().Type(),
                         campaign.Generation, campaign.Type, generation);
        }
    }
}

// Both lists are emptied before anything is cancelled, because the tasks that wake up erase their
// own entries and would otherwise change the list being walked.
void ContentManager::Restart() {
    // From the last, so that none is let through by the end of the one that it waits for.
    for (const auto queue = std::exchange(_queue, {}); const auto& handler : queue | std::views::reverse) {
        handler->cancellation.Cancel();
        handler->completion.TrySetResult();
    }
    for (const auto models = std::exchange(_models, {}); const Model& model : models | std::views::reverse) {
        // Dispose waits for as long as a mutex is set, so it is cleared first.
        model->SetMutex(ContentMutex::None);
        model->Destroy();
    }
}

Task<> ContentManager::Process(Campaign campaign) {
    using enum Tovarin::TovarinStatus;
    // No await lies between this check and the push in WaitForTurn, so two manifest updates cannot
    // queue one campaign twice. An update that comes while the campaign is queued is dropped here.
    if (std::ranges::any_of(_queue, [&](const auto& handler) { return handler->campaign.ID == campaign.ID; })) {
        co_return;
    }
    const Model running = GetModel<IContentModel>([&](const auto& model) { return model.ID() == campaign.ID; });
    if (running) {
        if (!running->Validate(campaign)) {
            co_return;
        }
        Log::Info("[{}] {} - Update started: v{} -> v{}!", Loader().Type(), campaign.ID, running->Version(),
                  campaign.Version);
    }
    TrackStep("received_in_manifest", campaign);
    if (campaign.Status == HIDDEN || campaign.Status == DEACTIVATED) {
        Note(campaign, "Loading skipped: Campaign is " + EnumName(campaign.Status));
        co_return;
    }
    const auto record = FindRecord(campaign);
    if (record && record->IsCompleted()) {
        Note(campaign, "Loading skipped: Campaign is completed!");
        co_return;
    }

    const auto handler = std::make_shared<CampaignHandler>(campaign);
    // Runs on a return, an exception and a cancellation alike; without it the campaigns behind
    // this one would wait forever.
    const Finally done([&] {
        std::erase(_queue, handler);
        handler->completion.TrySetResult();
    });
    co_await WaitForTurn(handler);
    co_await Load(campaign, running, record, handler->cancellation.Token());
}

std::shared_ptr<ContentRecord> ContentManager::FindRecord(const Campaign& campaign) const {
    const auto records = GetProfile().Get(Settings().GetSupertype(campaign.Type) + "Profile");
    return records ? records->Get(campaign.ID) : nullptr;
}

Task<> ContentManager::WaitForTurn(std::shared_ptr<CampaignHandler> handler) {
    const Campaign& campaign = handler->campaign;
    const CancellationToken token = handler->cancellation.Token();

    // Collected before this handler joins the queue, or it would wait for itself. If A and B are
    // queued with the same content, C waits for both.
    std::vector<Task<>> earlier;
    for (const auto& other : _queue) {
        if (other->campaign.Content == campaign.Content) {
            earlier.push_back(other->completion.GetTask());
        }
    }
    _queue.push_back(handler);
    co_await WithCancellation(WhenAll(std::move(earlier)), token);

    // A finished handler may have left a running model behind, so the models are looked up only
    // after the wait. The shared pointers keep them readable once they leave the list. An older
    // version under the same ID is left to Load, which replaces it.
    const auto rivals = GetModels<IContentModel>(
        [&](const auto& model) { return model.Content() == campaign.Content && model.ID() != campaign.ID; });
    if (!rivals.empty()) {
        co_await Until([&] { return std::ranges::all_of(rivals, &IContentModel::IsDispose); }, token);
        co_await NextFrame(token);
    }
}

Task<> ContentManager::Load(Campaign campaign, Model outdated, std::shared_ptr<ContentRecord> record,
                            CancellationToken token) {
    Note(campaign, "Loading started!");
    TrackStep("content_loading_started", campaign);
    TrackStep("content_loading_finished", campaign);
    // Both versions register texts, sounds and atlases under the same ID, so the old one must be
    // disposed first, or its clean-up would remove what the new one registered.
    if (outdated && outdated->IsArchaic()) {
        outdated->Destroy();
        co_await Until([&] { return outdated->IsDispose(); }, token);
    }

    TrackStep("config_loading_started", campaign);
    auto config = co_await Loader().LoadConfig(campaign, &ConfigType(), token);
    if (!config) {
        Note(campaign, "Loading failure: Content Config is NULL!", LogLevel::Warning);
        co_return;
    }
    Log::Info("{} (v{}) - Loading success!", campaign.ID, campaign.Version);
    TrackStep("config_loading_finished", campaign);

    // A record from an earlier version or session is used again, so its progress is kept.
    if (!record) {
        record = _factory->Create(campaign, *config);
        Require(GetProfile().Fetch(config->ProfileType())).Add(record);
    }
    TrackStep("model_create", campaign);
    co_await Start(_factory->Create(campaign, std::move(config), record), token);
}

Task<> ContentManager::Start(Model model, CancellationToken token) {
    const Task<bool> initialization = model->Initialize();
    // Settled hands over the exception as a value, so a throw and a plain false share the clean-up
    // below, which awaits and so could not stand in a catch block. Result is read only if there
    // was no failure.
    const std::exception_ptr failure = co_await initialization.Settled();
    // After a restart its record belongs to the profile that was replaced.
    if (!failure && initialization.Result() && !token.IsCancelled()) {
        TrackStep("model_inited", model->GetCampaign());
        Process(model).Forget();
        co_return;
    }
    Log::UnlessCancelled(failure);
    Note(model->GetCampaign(), "Initialization failure: Purge!", LogLevel::Warning);
    co_await model->Dispose();
    Loader().Purge(*model);
}

Task<> ContentManager::Process(Model model) {
    _models.push_back(model);
    Log::UnlessCancelled(co_await Run(model).Settled());
    // Disposal comes before the erase, so that WaitForTurn still finds the model while it holds
    // its resources, and before the purge, which unloads the bundles they may come from.
    co_await model->Dispose();
    std::erase(_models, model);
    Loader().Purge(*model);
    Announce(ContentEvent::DESTROYED, model, "DESTROYED");
}

Task<> ContentManager::Run(Model model) {
    co_await model->Initiation();
    Announce(ContentEvent::ACTIVATED, model, fmt::format("Initiated with status: {}!", EnumName(model->Status())));
    // Destroy cancels this wait, so a model that is stopped early skips COMPLETED, but Process
    // still announces DESTROYED.
    co_await model->Completion();
    Announce(ContentEvent::COMPLETED, model, fmt::format("Completed with status: {}!", EnumName(model->Status())));
}

void ContentManager::Announce(std::string_view event, const Model& model, std::string_view text) const {
    Note(model->GetCampaign(), text);
    _dispatcher->Dispatch(ContentEvent(event, model));
}

void ContentManager::Note(const Campaign& campaign, std::string_view text, LogLevel level) const {
    LogContent(level, Loader().Type(), campaign, text);
}

} // namespace Game::ExportedContent
