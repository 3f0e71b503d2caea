#pragma once

#include "foundation/Core.Common/SpriteAtlasProvider.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "liveops/Game.ExportedContent/ContentConfig.h"
#include "liveops/Game.ExportedContent/ContentTracker.h"

namespace Game::ExportedContent {

/// Brings a pack's atlases, texts and sounds into the game for as long as it runs, and completes it when its time is
/// up. The bus handlers of a derived class run only between activation and completion.
class ContentModel : public Object, public IContentModel, public IEventListener {
public:
    void Inject(Injector& in) override;

    const Campaign& GetCampaign() const final { return _campaign; }
    const ContentRecord& GetRecord() const final { return Require(_record); }
    std::int64_t Countdown() const override;
    bool IsExpired() const override;
    bool IsEternal() const final { return _isEternal; }
    bool IsArchaic() const final { return _isArchaic; }
    bool IsDispose() const final { return _isDispose; }
    ContentMutex Mutex() const final { return _mutex; }
    void SetMutex(ContentMutex mutex) final { _mutex = mutex; }
    Task<> Initiation() const final { return _initiation.GetTask(); }
    Task<> Completion() const final { return _completion.GetTask(); }

    Task<bool> Initialize() override;
    bool Validate(const Campaign& campaign) final;
    void Complete(ContentStatus status) final;
    void Destroy() final;
    Task<> Dispose() final;

    bool IsListenerActive() const final { return IsActivated(); }
    bool IsListenerKilled() const final { return IsCompleted() || _isDispose; }

protected:
    virtual ContentTracker& Tracker() const = 0;
    /// The kind's mark in the log.
    virtual std::string_view Tag() const = 0;

    /// After false the pack does not run.
    virtual Task<bool> OnInitialize() { return Task<bool>::FromResult(true); }
    /// Once for each campaign, however often the game is restarted.
    virtual void OnActivate() {}
    virtual void OnComplete(ContentStatus) {}
    virtual void OnValidate() {}
    virtual void OnDispose() {}

    /// Throws once the model is disposed.
    ContentConfig& UntypedConfig() const { return Require(_config); }
    ContentRecord& UntypedRecord() const { return Require(_record); }

private:
    friend class ContentFactory;

    void RegisterAtlases() const;
    Task<> Observe();

    Ref<Localization::ILocalizationManager> _localizationManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<SpriteAtlasProvider> _atlasProvider;

    Campaign _campaign;
    std::shared_ptr<ContentConfig> _config;
    std::shared_ptr<ContentRecord> _record;
    /// Asked for after the configuration has been released.
    bool _isEternal = false;
    bool _isArchaic = false;
    bool _isDispose = false;
    ContentMutex _mutex = ContentMutex::None;
    CompletionSource<> _initiation;
    CompletionSource<> _completion;
    CancellationSource _cancellation;
};

template <class TConfig, class TRecord, class TTracker>
class ContentModelOf : public ContentModel {
public:
    void Inject(Injector& in) override {
        ContentModel::Inject(in);
        in(_tracker);
    }

    TConfig& Config() const { return dynamic_cast<TConfig&>(UntypedConfig()); }
    TRecord& Record() const { return dynamic_cast<TRecord&>(UntypedRecord()); }

protected:
    ContentTracker& Tracker() const final { return *_tracker; }

private:
    Ref<TTracker> _tracker;
};

} // namespace Game::ExportedContent
