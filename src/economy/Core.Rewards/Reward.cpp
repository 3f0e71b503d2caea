/*
 * Describes the stored fields of a reward and its parts, and builds new rewards out of old ones.
 * `Clone`, `Add`, `Replace` and `Split` all end in `Derive`, which carries the payload and
 * settings over and generates a new id; `Clone` alone then puts the old id back. The first three
 * copy the entries, so that changing an entry's pack in the result leaves the source as it was.
 * `Split` passes the same entry objects on.
 */
#include "economy/Core.Rewards/Reward.h"

#include "foundation/Core.Common/PayloadGenerator.h"

namespace Core::Rewards {

void RewardView::Describe(Fields& field) {
    field("Reference", Reference);
    field("Hidden", Hidden);
    field("Special", Special);
    field("Currency", Currency);
}

void RewardItem::Describe(Fields& field) {
    field("Pack", Pack).Polymorphic();
}

void RewardEntry::Describe(Fields& field) {
    field("Item", Item);
    field("View", View);
}

void RewardSettings::Describe(Fields& field) {
    field("State", State);
    field("Group", Group);
    field("Header", Header);
    field("Notice", Notice);
    field("Footer", Footer);
}

Reward::Reward(const Items::Packs& packs) {
    for (const Items::PackPtr& pack : packs) {
        _entries.push_back(std::make_shared<RewardEntry>(pack));
    }
}

void Reward::Describe(Fields& field) {
    field("ID", _id);
    field("Payload", Payload);
    field("Settings", Settings);
    field("Entries", _entries);
}

Items::Packs Reward::Packs() const {
    Items::Packs packs;
    for (const auto& entry : _entries) {
        if (entry && entry->Pack()) {
            packs.push_back(entry->Pack());
        }
    }
    return packs;
}

OptionalText Reward::Setting(OptionalText RewardSettings::* setting) const {
    return Settings ? (*Settings).*setting : std::nullopt;
}

// Creates the settings on first use, so setting one text leaves the others unset.
void Reward::SetSetting(OptionalText RewardSettings::* setting, OptionalText value) {
    (Settings ? *Settings : Settings.emplace()).*setting = std::move(value);
}

std::shared_ptr<Reward> Reward::Clone() const {
    auto copy = Derive(CloneEntries());
    // An id that is present but empty counts as none, and the copy then keeps the one from
    // `Derive`.
    if (!ID().empty()) {
        copy->_id = _id;
    }
    return copy;
}

std::shared_ptr<Reward> Reward::Add(std::shared_ptr<RewardEntry> entry) const {
    auto copy = Derive(CloneEntries());
    copy->_entries.push_back(std::move(entry));
    return copy;
}

std::shared_ptr<Reward> Reward::Replace(const RewardEntry& origin, std::shared_ptr<RewardEntry> target) const {
    auto copy = Derive(CloneEntries());
    // The search is by address, so it must run over this reward's own entries; the clones have
    // other addresses. `CloneEntries` keeps the order, so the index fits the copy too. If `origin`
    // is not found, the copy holds the same entries under a new id.
    const auto found = std::ranges::find(_entries, &origin, &std::shared_ptr<RewardEntry>::get);
    if (found != _entries.end()) {
        copy->_entries[found - _entries.begin()] = std::move(target);
    }
    return copy;
}

std::pair<std::shared_ptr<Reward>, std::shared_ptr<Reward>>
Reward::Split(const std::function<bool(const Items::PackPtr&)>& predicate) const {
    EntryList accepted;
    EntryList others;
    // An entry without a pack reaches the predicate as null, so the predicate must cope with that.
    for (const auto& entry : _entries) {
        (predicate(Require(entry).Pack()) ? accepted : others).push_back(entry);
    }
    return {Derive(std::move(accepted)), Derive(std::move(others))};
}

Items::PackPtr Reward::Find(Items::PackKind kind, const Items::ItemReference& reference) const {
    for (const Items::PackPtr& pack : Packs()) {
        if (pack->Kind() == kind && pack->Reference() == reference) {
            return pack;
        }
    }
    return nullptr;
}

Reward::EntryList Reward::CloneEntries() const {
    EntryList entries;
    for (const auto& entry : _entries) {
        entries.push_back(Require(entry).Clone());
    }
    return entries;
}

std::shared_ptr<Reward> Reward::Derive(EntryList entries) const {
    auto reward = std::make_shared<Reward>(std::move(entries));
    reward->_id = PayloadGenerator::Generate();
    reward->Payload = Payload;
    reward->Settings = Settings;
    return reward;
}

} // namespace Core::Rewards
