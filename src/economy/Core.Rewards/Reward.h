#pragma once

#include "economy/Core.Items/Pack.h"

namespace Core::Rewards {

using OptionalText = std::optional<std::string>;

/// How an entry is shown on the reward screen.
class RewardView final : public Object {
    ENGINE_TYPE(RewardView, Object)

    void Describe(Fields& field) override;

    TemplateReference Reference;
    /// Granted, but not shown.
    bool Hidden = false;
    // Which of the screen's layouts it goes to; `Special` comes first.
    bool Special = false;
    bool Currency = false;
};

struct RewardItem {
    void Describe(Fields& field);

    Items::PackPtr Pack;
};

/// One line of a reward.
class RewardEntry final : public Object {
    ENGINE_TYPE(RewardEntry, Object)

    explicit RewardEntry(Items::PackPtr pack = nullptr, std::shared_ptr<RewardView> view = nullptr)
        : Item{std::move(pack)}, View(std::move(view)) {}

    void Describe(Fields& field) override;

    const Items::PackPtr& Pack() const { return Item.Pack; }
    /// The copy shares the view.
    std::shared_ptr<RewardEntry> Clone() const { return std::make_shared<RewardEntry>(*this); }

    RewardItem Item;
    std::shared_ptr<RewardView> View;
};

struct RewardSettings {
    void Describe(Fields& field);

    /// The class name of the game state in which a stored reward may be restored. Blank means any.
    OptionalText State = "";
    /// The step of the reward screen that shows it. Blank means the common one.
    OptionalText Group;
    // Text keys for the reward screen.
    OptionalText Header;
    OptionalText Notice;
    OptionalText Footer;
};

/// Packs that the player receives together, with what is needed to show them and to restore them.
class Reward final : public Object {
    ENGINE_TYPE(Reward, Object)

    using EntryList = std::vector<std::shared_ptr<RewardEntry>>;

    // A reward has no id until it is cloned, as `RewardModel` does.
    Reward() = default;
    explicit Reward(EntryList entries) : _entries(std::move(entries)) {}
    explicit Reward(const Items::Packs& packs);

    void Describe(Fields& field) override;

    /// Its identity among the stored rewards; empty if it has none.
    std::string ID() const { return _id.value_or(""); }
    const EntryList& Entries() const { return _entries; }
    /// The entries' packs, in order, without nulls.
    Items::Packs Packs() const;

    /// The first pack of this kind and item, or null.
    template <class T>
    std::shared_ptr<const T> Get(const Items::ItemReference& reference) const {
        return std::static_pointer_cast<const T>(Find(T::KIND, reference));
    }

    /// One of the settings, such as `Setting(&RewardSettings::Header)`; none if there are no settings.
    OptionalText Setting(OptionalText RewardSettings::* setting) const;
    void SetSetting(OptionalText RewardSettings::* setting, OptionalText value);

    /// Keeps the id, or gives the copy one.
    std::shared_ptr<Reward> Clone() const;
    // These leave the reward as it is, and make new ones with new ids.
    std::shared_ptr<Reward> Add(std::shared_ptr<RewardEntry> entry) const;
    std::shared_ptr<Reward> Replace(const RewardEntry& origin, std::shared_ptr<RewardEntry> target) const;
    /// The entries whose pack is accepted, and the others.
    std::pair<std::shared_ptr<Reward>, std::shared_ptr<Reward>>
    Split(const std::function<bool(const Items::PackPtr&)>& predicate) const;

    /// That of the transaction that grants it.
    OptionalText Payload;
    std::optional<RewardSettings> Settings;

private:
    Items::PackPtr Find(Items::PackKind kind, const Items::ItemReference& reference) const;
    EntryList CloneEntries() const;
    std::shared_ptr<Reward> Derive(EntryList entries) const;

    OptionalText _id;
    EntryList _entries;
};

} // namespace Core::Rewards
