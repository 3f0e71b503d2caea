/*
 * Runs one campaign from the registration of its resources to their removal. Initialize registers
 * atlases, texts and sounds under the campaign's ID, activates a new record and starts Observe,
 * which completes the model when its time runs out. Complete and Destroy settle the promises that
 * the manager waits for; the manager then calls Dispose, which releases what was registered.
 */
#include "liveops/Game.ExportedContent/ContentModel.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "ui/Core.Localization/LocalizationProvider.h"

namespace Game::ExportedContent {

void ContentModel::Inject(Injector& in) {
    in(_localizationManager);
    in(_audioManager);
    in(_atlasProvider);
}

std::int64_t ContentModel::Countdown() const {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    // Never negative: with the end at 1000 this gives 60 at 940 and 0 at 1010.
    return std::max(Distribution().MainTill, now) - now;
}

bool ContentModel::IsExpired() const {
    return Distribution().MainTill < TimeMachine::NowUnixSeconds();
}

Task<bool> ContentModel::Initialize() {
    RegisterAtlases();
    if (const auto texts = UntypedConfig().LocalizationConfig) {
        co_await _localizationManager->Register(std::make_shared<Localization::LocalizationProvider>(ID(), texts));
    }
    if (const auto sounds = UntypedConfig().AudioConfig) {
        co_await _audioManager->Register(ID(), sounds);
    }
    if (!co_await OnInitialize()) {
        LogContent(LogLevel::Warning, Tag(), _campaign, "Initialization failure!");
        co_return false;
    }

    LogContent(LogLevel::Info, Tag(), _campaign, "Initialization success!");
    // A record that was activated in an earlier session is not activated or tracked again.
    if (!IsActivated()) {
        _record->Activate(ContentStatus::Initial);
        OnActivate();
        Tracker().Track("activate", *this);
    }
    _initiation.TrySetResult();
    Observe().Forget();
    co_return true;
}

void ContentModel::RegisterAtlases() const {
    // The configuration lies in "Configs", directly inside the pack's folder.
    const std::string pack = Path(UntypedConfig().Address()).parent_path().parent_path().string() + "/";
    // The pack's path ends in a slash, so that "Spring/" does not also match a neighbour
    // "Spring2/".
    std::vector<std::string> atlases;
    for (const auto& locator : Assets::Locators()) {
        for (const auto& [address, location] : locator->Locations()) {
            if (address.starts_with(pack) && location.Part.empty() && location.Loader->Extension == ".atlas.json") {
                atlases.push_back(address + std::string(AtlasProvider::ATLAS_EXTENSION));
            }
        }
    }
    if (!atlases.empty()) {
        _atlasProvider->Register(std::make_shared<AtlasProvider>(ID(), atlases));
    }
}

Task<> ContentModel::Observe() {
    while (!IsCompleted()) {
        if (IsExpired()) {
            Complete(ContentStatus::Timeout);
            co_return;
        }
        // Destroy cancels this wait, which ends the loop.
        co_await Delay(1, _cancellation.Token());
    }
}

bool ContentModel::Validate(const Campaign& campaign) {
    if (campaign.Status == Tovarin::TovarinStatus::DEACTIVATED) {
        Complete(ContentStatus::Failure);
        return false;
    }
    if (campaign.Status == Tovarin::TovarinStatus::HIDDEN) {
        Destroy();
        return false;
    }
    // An outdated model keeps its campaign, so that the purge hits the old version's cache.
    const bool isNewer = Version() < campaign.Version;
    // With version 3 running, a campaign of version 4 marks the model as outdated and gives true;
    // version 3 again only refreshes the campaign's data, such as its end time.
    if (isNewer) {
        _isArchaic = true;
    } else {
        _campaign = campaign;
    }
    OnValidate();
    return isNewer;
}

void ContentModel::Complete(ContentStatus status) {
    // Keeps the model alive to the end of the method, even if a handler below drops the last other
    // reference.
    const auto alive = Share(this);
    UntypedRecord().Complete(status);
    OnComplete(status);
    Tracker().Track("complete", *this);
    _completion.TrySetResult();
}

void ContentModel::Destroy() {
    const auto alive = Share(this);
    _cancellation.Cancel();
    _initiation.TrySetCancelled();
    _completion.TrySetCancelled();
}

Task<> ContentModel::Dispose() {
    if (_mutex != ContentMutex::None) {
        co_await Until([this] { return _mutex == ContentMutex::None; });
    }
    // Checked after the wait, so that two callers held up by the same mutex do not release
    // everything twice.
    if (_isDispose) {
        co_return;
    }
    if (_atlasProvider) { // At the end of a run it goes first, with the scene.
        _atlasProvider->Unregister(ID());
    }
    _localizationManager->Unregister(ID());
    _audioManager->Unregister(ID());
    OnDispose();
    _config.reset();
    _isDispose = true;
    LogContent(LogLevel::Info, Tag(), _campaign, "Disposed!");
    // Ends Observe's wait for a model that is disposed without having been destroyed; promises
    // that are already settled stay as they are.
    Destroy();
}

} // namespace Game::ExportedContent
