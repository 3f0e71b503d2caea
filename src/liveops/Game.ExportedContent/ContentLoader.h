#pragma once

#include "foundation/Core.Cache/CacheManager.h"
#include "foundation/Core.Common/Server/ServerConfig.h"
#include "liveops/Game.ExportedContent/ContentCatalog.h"
#include "liveops/Game.ExportedContent/ContentConfig.h"
#include "liveops/Game.ExportedContent/ContentTracker.h"

namespace Game::ExportedContent {

/// Downloads the packs of one kind of content, adds their assets to the asset catalogue, and has the cache keep them
/// for their campaign's time to live. A failure is logged, and gives false or null; only a cancellation is thrown.
class ContentLoader : public Object {
public:
    using Locator = std::shared_ptr<const ContentCatalog>;

    void Inject(Injector& in) override;

    /// "LC": the kind's mark in the log. Its bundles come from the server "CDN_LC" of `ServerConfig`.
    virtual std::string_view Type() const = 0;
    /// The folder of the kind's catalogues, and of its assets.
    virtual std::string_view Root() const = 0;
    virtual ContentTracker& Tracker() const = 0;

    /// The catalogue and then the bundles.
    Task<Locator> Load(Campaign campaign, CancellationToken token = {});
    Task<bool> LoadCatalog(Campaign campaign, CancellationToken token = {});
    /// A catalogue that cannot be read is deleted, so that it is fetched again.
    Locator ReadCatalog(const Campaign& campaign);
    Task<bool> LoadBundles(Campaign campaign, Locator locator, CancellationToken token = {});
    /// From the assets that came with the game, or with bundles that are loaded.
    Task<std::shared_ptr<ContentConfig>> LoadConfig(Campaign campaign, const TypeInfo* type, CancellationToken token);

    /// Of the bundles, from 0 to 1.
    float GetProgress(const Campaign& campaign) const;
    void SetProgress(const Campaign& campaign, float progress) { _progress.Set(KeyOf(campaign), progress); }

    /// Unloads the model's bundles, and lets them expire if they will not be needed again.
    void Purge(const IContentModel& model);
    /// Lets the catalogue expire, and the bundles if it has been read.
    void Purge(const Campaign& campaign);
    /// The same, after reading the catalogue.
    void Erase(const Campaign& campaign);
    void UnloadBundles(const Campaign& campaign);
    void UnloadLocator(const Campaign& campaign);

private:
    static std::string KeyOf(const Campaign& campaign) { return fmt::format("{}:{}", campaign.ID, campaign.Version); }

    // These throw for a campaign whose type or content would lead elsewhere.
    std::string FolderOf(const Campaign& campaign) const;
    std::string CatalogOf(const Campaign& campaign) const { return FolderOf(campaign) + "/catalog.json"; }

    std::optional<std::vector<ResourceLocation>> BundlesOf(const Campaign& campaign,
                                                           const ContentCatalog& catalog) const;
    std::string AssetLocatorOf(const Campaign& campaign) const { return fmt::format("{} {}", Type(), KeyOf(campaign)); }
    bool IsCached(const ResourceLocation& bundle) const;
    void PurgeBundles(const std::vector<ResourceLocation>& bundles);

    Task<bool> DownloadCatalog(Campaign campaign, CancellationToken token);
    Task<bool> MountBundles(Campaign campaign, std::vector<ResourceLocation> bundles, CancellationToken token);

    /// Logs the text, and tracks the step if there is one.
    void Note(const Campaign& campaign, std::string_view text, std::string_view step = {},
              LogLevel level = LogLevel::Info) const;
    /// The same for the exception that is being handled.
    void NoteException(const Campaign& campaign, std::string_view text, std::string_view step = {}) const;

    Ref<CacheManager> _cacheManager;
    Ref<ServerConfig> _serverConfig;
    OrderedMap<std::string, Locator> _locators;
    OrderedMap<std::string, float> _progress;
};

template <class TTracker>
class ContentLoaderOf : public ContentLoader {
public:
    void Inject(Injector& in) override {
        ContentLoader::Inject(in);
        in(_tracker);
    }

    ContentTracker& Tracker() const final { return *_tracker; }

private:
    Ref<TTracker> _tracker;
};

} // namespace Game::ExportedContent
