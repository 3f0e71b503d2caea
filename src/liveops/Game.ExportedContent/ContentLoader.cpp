/*
 * Fetches a campaign's catalogue, saves it in a folder for that version, downloads the bundles it
 * lists and mounts them as one asset locator. The catalogue's folder and the bundles are
 * registered with the cache manager as they arrive, and the purge methods later find them by the
 * same names. Catalogues that were read and the download progress are held in memory under the
 * campaign's ID and version, so two versions do not share them. LoadConfig finds a pack's
 * configuration only once its assets are mounted or if they came with the game.
 */
#include "liveops/Game.ExportedContent/ContentLoader.h"

#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/Server/Request.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Game.ExportedContent/BundleCache.h"

namespace Game::ExportedContent {

namespace {

constexpr int CatalogPasses = 3;
constexpr int CatalogTimeoutSeconds = 30;

// Type and content become parts of folder paths and asset addresses, so both must pass before
// either is used to build one.
bool HasPlainNames(const Campaign& campaign) {
    return IsPlainName(campaign.Type) && IsPlainName(campaign.Content);
}

void RequirePlainNames(const Campaign& campaign) {
    if (!HasPlainNames(campaign)) {
        throw FormatError("The type '{}' and content '{}' cannot name a folder.", campaign.Type, campaign.Content);
    }
}

} // namespace

void ContentLoader::Inject(Injector& in) {
    in(_cacheManager);
    in(_serverConfig);
}

Task<ContentLoader::Locator> ContentLoader::Load(Campaign campaign, CancellationToken token) {
    // ReadCatalog deletes a file that it cannot read, so the next pass finds none and downloads it
    // again. A false from LoadCatalog ends the loop without using the passes that are left.
    for (int pass = 0; pass < CatalogPasses; ++pass) {
        if (!co_await LoadCatalog(campaign, token)) {
            break;
        }
        if (const Locator locator = ReadCatalog(campaign)) {
            const bool loaded = co_await LoadBundles(campaign, locator, token);
            co_return loaded ? locator : nullptr;
        }
    }
    co_return nullptr;
}

Task<bool> ContentLoader::LoadCatalog(Campaign campaign, CancellationToken token) {
    try {
        // CatalogOf throws for names that cannot form a folder, so it is called inside the try.
        // The path holds the version, so a catalogue found here belongs to this very version.
        if (Persistence::Exists(CatalogOf(campaign))) {
            Note(campaign, "Catalog loading skipped: local catalog exists!", "catalog_loading_skipped");
            co_return true;
        }
        if (!Device::IsNetworkReachable()) {
            Note(campaign, "Catalog loading skipped: network is NOT reachable!", "catalog_not_reachable");
            co_return false;
        }
        co_return co_await DownloadCatalog(campaign, token);
    } catch (const Error&) {
        NoteException(campaign, "Catalog loading failure: exception!", "catalog_loading_failure");
        co_return false;
    }
}

Task<bool> ContentLoader::DownloadCatalog(Campaign campaign, CancellationToken token) {
    Note(campaign, "Catalog loading started: network is reachable", "catalog_loading_started");
    const WebResponse answer = co_await Request(campaign.URL).Timeout(CatalogTimeoutSeconds).Execute(true, token);
    // Comes before the check of the answer, so that a cancelled request ends as a cancellation and
    // is not tracked as a failed download.
    token.ThrowIfCancelled();
    if (!answer.Succeeded()) {
        Note(campaign, "Catalog loading failure: " + answer.Error, "catalog_loading_failure", LogLevel::Warning);
        co_return false;
    }
    Note(campaign, "Catalog loading success", "catalog_loading_success");
    Persistence::Save(CatalogOf(campaign), answer.Body);
    _cacheManager->Cache(std::make_shared<DirectoryEntry>(FolderOf(campaign), campaign.Distribution.TTL()));
    co_return true;
}

ContentLoader::Locator ContentLoader::ReadCatalog(const Campaign& campaign) {
    // The names are checked first because CatalogOf would throw here, outside the try.
    if (!HasPlainNames(campaign) || !Persistence::Exists(CatalogOf(campaign))) {
        Note(campaign, "Catalog reading failure: catalog doesn't exist", "catalog_reading_failure");
        return nullptr;
    }
    Note(campaign, "Catalog reading started", "catalog_reading_started");
    try {
        const Persistence::Checked read = Persistence::LoadChecked(CatalogOf(campaign));
        const Persistence::Text text = Persistence::Check(CatalogOf(campaign), read);
        const auto catalog = Json::Deserialize<ContentCatalog>(text.value_or(""));
        const Locator locator = std::make_shared<ContentCatalog>(Require(catalog));
        // Comes after the parsing, so a file whose text is not a catalogue goes to the catch
        // unsealed and is deleted.
        Core::Detail::SealAsItStands(CatalogOf(campaign), read, text);
        Note(campaign, "Catalog reading success", "catalog_reading_success");
        // Purge learns from this entry which bundles the pack has.
        _locators.Set(KeyOf(campaign), locator);
        return locator;
    } catch (const Error&) {
        Persistence::Delete(CatalogOf(campaign));
        NoteException(campaign, "Catalog reading failure: Failed", "catalog_reading_failure");
        return nullptr;
    }
}

Task<bool> ContentLoader::LoadBundles(Campaign campaign, Locator locator, CancellationToken token) {
    Note(campaign, "Bundles loading started", "bundles_loading_started");
    try {
        const auto bundles = BundlesOf(campaign, Require(locator));
        // No list at all counts as success with nothing mounted. An empty list goes on to
        // MountBundles, which adds a locator without folders.
        if (!bundles) {
            Note(campaign, "Bundles loading success: NO LOCATIONS!", "bundle_loading_skipped", LogLevel::Warning);
            co_return true;
        }
        // Asked before mounting, since MountBundles registers the bundles and they would count as
        // cached afterwards. The answer only picks the words for the log and the tracked step:
        // "bundles_reading_success" if every bundle was there, "bundles_loading_success" if one
        // was missing.
        const bool isCached = std::ranges::all_of(*bundles, [this](const auto& bundle) { return IsCached(bundle); });
        const std::string mode = isCached ? "reading" : "loading";
        if (!co_await MountBundles(campaign, *bundles, token)) {
            Note(campaign, "Bundles " + mode + " failure: Failed", "bundles_" + mode + "_failure", LogLevel::Warning);
            co_return false;
        }
        Note(campaign, fmt::format("Bundles {} success. From cache: {}", mode, isCached ? "True" : "False"),
             "bundles_" + mode + "_success");
        co_return true;
    } catch (const Error&) {
        NoteException(campaign, "Bundles loading failure: Failed", "bundles_loading_failure");
        co_return false;
    }
}

Task<bool> ContentLoader::MountBundles(Campaign campaign, std::vector<ResourceLocation> bundles,
                                       CancellationToken token) {
    std::vector<Path> folders;
    for (const ResourceLocation& bundle : bundles) {
        // The count is copied before the folder is added, so a report means the finished bundles
        // plus the part of the current one. With one of four done and the second half way it is (1
        // + 0.5) / 4 = 0.375; if that fetch fails, the report of 0 sets it back to 0.25.
        const auto report = [this, campaign, done = folders.size(), all = bundles.size()](float part) {
            SetProgress(campaign, (float(done) + part) / float(all));
        };
        const std::optional<Path> folder = co_await BundleCache::Fetch(bundle, Weakly(this, report), token);
        token.ThrowIfCancelled();
        if (folder) {
            // At once, so that it is swept in time even if another bundle never arrives.
            _cacheManager->Cache(std::make_shared<BundleEntry>(
                bundle.BundleName, campaign.Distribution.TTL(),
                fmt::format("{} [{}]", bundle.PrimaryKey, campaign.Version), bundle.Hash));
            folders.push_back(*folder);
        }
        report(folder ? 1 : 0);
    }
    // A bundle that fails does not stop the loop, so the others are still fetched and cached, but
    // the pack is mounted only when all have arrived.
    if (folders.size() < bundles.size()) {
        co_return false;
    }
    // An earlier load of the same version used the same locator name, so that one is taken out
    // first.
    Assets::RemoveLocator(AssetLocatorOf(campaign));
    Assets::AddLocator(AssetLocatorOf(campaign), folders);
    co_return true;
}

Task<std::shared_ptr<ContentConfig>> ContentLoader::LoadConfig(Campaign campaign, const TypeInfo* type,
                                                               CancellationToken token) {
    Note(campaign, "Config loading started", "config_loading_started");
    try {
        RequirePlainNames(campaign);
        // The type appears twice: root "Events", type "Race" and content "Spring" give
        // "Assets/RemoteAssets/Events/Race/Spring/Configs/RaceConfig.asset".
        const std::string address = fmt::format("Assets/RemoteAssets/{0}/{1}/{2}/Configs/{1}Config.asset", Root(),
                                                campaign.Type, campaign.Content);
        if (Assets::Locate(address)) {
            const auto config = co_await Assets::LoadAsync<ContentConfig>(address, token);
            if (config->GetType().IsA(Require(type))) {
                Note(campaign, "Config loading success", "config_loading_success");
                co_return config;
            }
        }
        Note(campaign, "Config loading failure: Failed", "config_loading_failure", LogLevel::Warning);
    } catch (const Error&) {
        NoteException(campaign, "Config loading failure: Failed");
    }
    co_return nullptr;
}

float ContentLoader::GetProgress(const Campaign& campaign) const {
    const float* progress = _progress.Find(KeyOf(campaign));
    return progress ? *progress : 0;
}

void ContentLoader::Purge(const IContentModel& model) {
    // An outdated version is purged even if it is eternal. A current model that ends before
    // completion, say on a restart, keeps its files in the cache and is only unloaded.
    if (model.IsArchaic() || (model.IsCompleted() && !model.IsEternal())) {
        Purge(model.GetCampaign());
    }
    UnloadBundles(model.GetCampaign());
}

void ContentLoader::Purge(const Campaign& campaign) {
    Note(campaign, "Purge cache!");
    // Without a catalogue in memory the bundles are unknown, and only the folder is purged.
    if (const Locator* locator = _locators.Find(KeyOf(campaign))) {
        PurgeBundles(BundlesOf(campaign, **locator).value_or(std::vector<ResourceLocation>()));
    }
    if (HasPlainNames(campaign)) {
        _cacheManager->Purge(FolderOf(campaign));
    }
}

void ContentLoader::Erase(const Campaign& campaign) {
    Note(campaign, "Erase cache!");
    Locator locator;
    for (int pass = 0; pass < CatalogPasses && !locator; ++pass) {
        locator = ReadCatalog(campaign);
    }
    if (!locator) {
        Note(campaign, "Erase cache! Locator not found!");
        return;
    }
    const auto bundles = BundlesOf(campaign, *locator);
    bundles ? PurgeBundles(*bundles) : Note(campaign, "Erase cache! NO LOCATIONS!");
    // A catalogue that was read has passed the name check, so FolderOf does not throw here.
    _cacheManager->Purge(FolderOf(campaign));
}

void ContentLoader::PurgeBundles(const std::vector<ResourceLocation>& bundles) {
    // An entry with another hash belongs to a newer version of the pack.
    for (const ResourceLocation& bundle : bundles) {
        if (IsCached(bundle)) {
            _cacheManager->Purge(bundle.BundleName);
        }
    }
}

void ContentLoader::UnloadBundles(const Campaign& campaign) {
    Note(campaign, "Unload Bundles!");
    Assets::RemoveLocator(AssetLocatorOf(campaign));
    // The next version of the pack has the same addresses.
    Assets::ReleaseUnused();
}

void ContentLoader::UnloadLocator(const Campaign& campaign) {
    Note(campaign, "Unload Locator!");
    // After this, Purge no longer finds the pack's bundles until ReadCatalog runs again.
    _locators.erase(KeyOf(campaign));
}

std::string ContentLoader::FolderOf(const Campaign& campaign) const {
    RequirePlainNames(campaign);
    // For instance "Events/Race/Spring/2/5" for generation 2 and version 5. Because the version is
    // the last part, a new version gets its own folder and catalogue.
    return fmt::format("{}/{}/{}/{}/{}", Root(), campaign.Type, campaign.Content, campaign.Generation,
                       campaign.Version);
}

std::optional<std::vector<ResourceLocation>> ContentLoader::BundlesOf(const Campaign& campaign,
                                                                      const ContentCatalog& catalog) const {
    // For the type "LC" the prefix is "$CDN_LC$". It is remapped on each call, so the server
    // address configured at that moment applies.
    const std::string server = fmt::format("CDN_{}", Type());
    const std::string prefix = "$" + server + "$";
    // Without an address the prefix stays, and the download fails on it.
    AssetCatalogToolkit::Remap(prefix, _serverConfig->Get(server).value_or(prefix));
    return catalog.Bundles(campaign.Content, prefix);
}

bool ContentLoader::IsCached(const ResourceLocation& bundle) const {
    const auto entry = _cacheManager->Get<BundleEntry>(bundle.BundleName);
    // The name alone is not enough, because two versions of a pack can use one bundle name for
    // different contents.
    return entry && entry->Hash() == bundle.Hash;
}

void ContentLoader::Note(const Campaign& campaign, std::string_view text, std::string_view step, LogLevel level) const {
    LogContent(level, Type(), campaign, text);
    if (!step.empty()) {
        Tracker().Track(step, campaign);
    }
}

void ContentLoader::NoteException(const Campaign& campaign, std::string_view text, std::string_view step) const {
    Note(campaign, text, step, LogLevel::Warning);
    Log::Exception();
}

} // namespace Game::ExportedContent
