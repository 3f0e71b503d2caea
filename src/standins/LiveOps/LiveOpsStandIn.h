#pragma once

#include "interfaces/Core.Interface.LiveOps/ILiveOpsBackend.h"
#include "interfaces/Core.Interface.Localization/ILiveTexts.h"
#include "standins/Common/StandIn.h"
#include "standins/LiveOps/LiveOpsSeed.h"

namespace StandIns {

/// The live-operations backend. Without a network it starts on the data it has, as from a cache, and only its storage
/// fails.
class LiveOpsStandIn final : public StandIn, public LiveOps::ILiveOpsBackend, public Localization::ILiveTexts {
public:
    explicit LiveOpsStandIn(const LiveOpsSeed& seed) : Published(seed.Data), Texts(seed.Texts) {}

    LiveOps::LiveOpsData Published;
    LiveOpsSeed::TextTables Texts;
    /// Saves take effect, but their answers are lost on the way back: the client hears that the call timed out.
    bool TimesOut = false;

    /// Replaces a remote value.
    void Publish(std::string key, std::string json);
    /// None unless it has started.
    const std::optional<LiveOps::BackendOptions>& Options() const { return _options; }

    // The cloud as the server sees it, and as another of the player's devices would change it.
    std::optional<LiveOps::CloudRecord> Stored(const std::string& collection, const std::string& key) const;
    void Overwrite(const std::string& collection, const std::string& key, const LiveOps::CloudRecord& record);

    void SetListener(Ref<LiveOps::ILiveOpsListener> listener) override { _listener = std::move(listener); }
    Task<bool> Start(LiveOps::BackendOptions options) override;
    /// It keeps no profile of its own on the device, so the cloud's is the only one.
    void ResolveConflictWithCloud() override {}

    const LiveOps::LiveOpsData& Data() const override { return _data; }
    std::string UserID() const override { return Store().LastingId("liveops", "user"); }

    Task<LiveOps::CloudAnswer> Save(std::string collection, std::string key, std::string text) override;
    Task<LiveOps::CloudAnswer> Load(std::string collection, std::string key) override;
    Task<LiveOps::CloudAnswer> Delete(std::string collection) override;

    std::optional<std::string> GetText(const std::string& name) const override;
    void SetLanguage(std::string_view code) override { _language = code; }

private:
    /// Does the work at once, and answers later.
    Task<LiveOps::CloudAnswer> Serve(std::function<std::optional<LiveOps::CloudRecord>()> work);

    Ref<LiveOps::ILiveOpsListener> _listener;
    std::optional<LiveOps::BackendOptions> _options;
    LiveOps::LiveOpsData _data;
    std::string _language;
    /// The versions that this run has loaded or written, by collection and key.
    std::map<std::pair<std::string, std::string>, int> _known;
};

} // namespace StandIns
