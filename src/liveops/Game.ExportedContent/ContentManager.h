#pragma once

#include "liveops/Game.ExportedContent/ContentFactory.h"
#include "liveops/Game.ExportedContent/ContentLoader.h"
#include "liveops/Game.ExportedContent/ContentProfile.h"
#include "liveops/Game.ExportedContent/ContentSettings.h"

namespace Game::ExportedContent {

/// Turns one section of the manifest into running models. Packs with the same content run one after another.
class ContentManager : public Object {
public:
    template <class TModel>
    using Filter = std::function<bool(const TModel&)>;

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// In the order in which they started.
    template <class TModel>
    std::vector<std::shared_ptr<TModel>> GetModels(const Filter<TModel>& predicate = {}) const {
        std::vector<std::shared_ptr<TModel>> found;
        for (const auto& model : _models) {
            if (auto match = std::dynamic_pointer_cast<TModel>(model); match && (!predicate || predicate(*match))) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    /// The first, or null.
    template <class TModel>
    std::shared_ptr<TModel> GetModel(const Filter<TModel>& predicate = {}) const {
        const auto found = GetModels<TModel>(predicate);
        return found.empty() ? nullptr : found.front();
    }

    /// In per cent, for the first campaign that matches.
    int GetLoadingProgress(const Filter<Campaign>& predicate) const;

protected:
    virtual ContentSettings& Settings() const = 0;
    virtual ContentLoader& Loader() const = 0;
    virtual ContentProfile& GetProfile() const = 0;
    virtual std::vector<Campaign> Campaigns() const = 0;
    /// The base of the kind's configuration classes.
    virtual const TypeInfo& ConfigType() const = 0;

private:
    using Model = std::shared_ptr<IContentModel>;

    /// A campaign on its way to a model.
    struct CampaignHandler {
        Campaign campaign;
        CompletionSource<> completion;
        CancellationSource cancellation;
    };

    void OnProfileLoaded() { GetProfile().Clean(); }
    void Update();
    void Restart();

    Task<> Process(Campaign campaign);
    /// From the start of the model to its disposal.
    Task<> Process(Model model);
    std::shared_ptr<ContentRecord> FindRecord(const Campaign& campaign) const;
    Task<> WaitForTurn(std::shared_ptr<CampaignHandler> handler);
    Task<> Load(Campaign campaign, Model outdated, std::shared_ptr<ContentRecord> record, CancellationToken token);
    Task<> Start(Model model, CancellationToken token);
    Task<> Run(Model model);
    void Announce(std::string_view event, const Model& model, std::string_view text) const;

    void TrackStep(std::string_view step, const Campaign& campaign) const { Loader().Tracker().Track(step, campaign); }
    void Note(const Campaign& campaign, std::string_view text, LogLevel level = LogLevel::Info) const;

    Ref<EventDispatcher> _dispatcher;
    Ref<ContentFactory> _factory;
    std::vector<Model> _models;
    std::vector<std::shared_ptr<CampaignHandler>> _queue;
};

} // namespace Game::ExportedContent
