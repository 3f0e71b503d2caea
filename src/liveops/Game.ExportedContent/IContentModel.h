#pragma once

#include "liveops/Core.Tovarin/Campaign.h"
#include "liveops/Game.ExportedContent/ContentRecord.h"

namespace Game::ExportedContent {

using Tovarin::Campaign;

/// The reasons why the game still uses a model. Its disposal waits until there are none.
enum class ContentMutex { None = 0, Usage = 2, State = 4, Action = 8, Reward = 16, UI = 32 };

constexpr ContentMutex operator|(ContentMutex left, ContentMutex right) {
    return ContentMutex(int(left) | int(right));
}

constexpr ContentMutex Without(ContentMutex set, ContentMutex reasons) {
    return ContentMutex(int(set) & ~int(reasons));
}

/// A running content pack. It is initialised, then completed or destroyed, and then disposed; never started again.
class IContentModel {
public:
    virtual ~IContentModel() = default;

    virtual const Campaign& GetCampaign() const = 0;
    virtual const ContentRecord& GetRecord() const = 0;

    const std::string& ID() const { return GetRecord().ID(); }
    const std::string& Type() const { return GetCampaign().Type; }
    const std::string& Content() const { return GetCampaign().Content; }
    int Generation() const { return GetCampaign().Generation; }
    int Version() const { return GetCampaign().Version; }
    const Tovarin::Distribution& Distribution() const { return GetCampaign().Distribution; }
    ContentStatus Status() const { return GetRecord().Status(); }
    bool IsActivated() const { return GetRecord().IsActivated(); }
    bool IsCompleted() const { return GetRecord().IsCompleted(); }

    /// The seconds left of the main phase; never negative.
    virtual std::int64_t Countdown() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsEternal() const = 0;
    /// A newer version of its campaign has arrived.
    virtual bool IsArchaic() const = 0;
    virtual bool IsDispose() const = 0;
    virtual ContentMutex Mutex() const = 0;
    virtual void SetMutex(ContentMutex mutex) = 0;

    // `Destroy` cancels both.
    virtual Task<> Initiation() const = 0;
    virtual Task<> Completion() const = 0;

    virtual Task<bool> Initialize() = 0;
    /// Takes in its campaign as a new manifest has it. True if that is a newer version, which must replace the model.
    virtual bool Validate(const Campaign& campaign) = 0;
    virtual void Complete(ContentStatus status) = 0;
    virtual void Destroy() = 0;
    virtual Task<> Dispose() = 0;
};

class ContentEvent final : public Event {
public:
    static constexpr std::string_view ACTIVATED = "ContentEvent.ACTIVATED";
    static constexpr std::string_view COMPLETED = "ContentEvent.COMPLETED";
    static constexpr std::string_view DESTROYED = "ContentEvent.DESTROYED";

    ContentEvent(std::string_view type, std::shared_ptr<IContentModel> model) : Event(type), Model(std::move(model)) {}

    std::shared_ptr<IContentModel> Model;
};

} // namespace Game::ExportedContent
