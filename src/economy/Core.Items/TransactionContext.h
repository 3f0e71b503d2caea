#pragma once

#include "economy/Core.Items/Pack.h"

namespace Core::Items {

/// Tells the presentation where and when a transaction's items fly, and lets screens wait for them to land.
/// This plain kind has no starting point, so nothing flies.
class TransactionContext : public Object {
public:
    /// The flights wait for `animationSource`; by default they start at once.
    explicit TransactionContext(Task<> animationSource = {}) : AnimationSource(std::move(animationSource)) {}

    const Task<> AnimationSource;

    /// The fly-out adds one for each projectile, which ends when that has landed.
    void AddAnimationSource(const ItemReference& item, Task<> landing);
    std::vector<Task<>> GetAnimationSources(const ItemReference& item) const;
    /// Until the first, or the last, of the item's projectiles has landed. Done at once when none flies.
    Task<> GetAnimationSource(const ItemReference& item, bool any) const;

    void AddTarget(const ItemReference& item, Vec3 position) { _targets.Set(item, position); }
    std::optional<Vec3> TryGetTarget(const ItemReference& item) const;

private:
    OrderedMap<ItemReference, std::vector<Task<>>> _landings;
    OrderedMap<ItemReference, Vec3> _targets;
};

/// Each item starts at a named anchor of the interface. One without an anchor does not fly.
class AnchorContext : public TransactionContext {
public:
    using TransactionContext::TransactionContext;

    /// The id under which a view of a granted pack registers its anchor.
    static std::string PackAnchor(const ItemReference& item) { return "pack_" + item.Guid(); }

    AnchorContext& AddAnchor(const ItemReference& item, std::string anchorID);
    AnchorContext& AddItems(const std::vector<ItemReference>& items, const std::string& anchorID);
    /// Gives every pack that is a grant its `PackAnchor`.
    AnchorContext& AddPacks(const Packs& packs);
    std::optional<std::string> TryGetAnchor(const ItemReference& item) const;

private:
    OrderedMap<ItemReference, std::string> _anchors;
};

class PositionTransactionContext final : public TransactionContext {
public:
    explicit PositionTransactionContext(Vec3 position, Task<> animationSource = {})
        : TransactionContext(std::move(animationSource)), Position(position) {}

    const Vec3 Position;
};

/// The items start at a place in the game's world.
class WorldPositionTransactionContext final : public AnchorContext {
public:
    explicit WorldPositionTransactionContext(Vec3 position, Task<> animationSource = {})
        : AnchorContext(std::move(animationSource)), Position(position) {}

    const Vec3 Position;
};

/// Nothing flies, and the counters take no notice.
class SilentTransactionContext final : public TransactionContext {
public:
    using TransactionContext::TransactionContext;
};

} // namespace Core::Items
