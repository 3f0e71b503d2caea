/*
 * Finds the mechanics whose removal is due and passes them to the data part of their class.
 * MechanicRule scans the current layer in PrepareForBuild, asks IsDue about each feature and keeps
 * the hits with their owners in _found. InitializeData then hands that list to the data part's
 * Initialize, and Process does the removing. A derived rule supplies its Declaration and, where a
 * missing owner is not the right test, its own IsDue.
 */
#pragma once

// The follow-up rules, which take mechanics off the layer once their block has gone or their counter has run out.

#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/BaseDataProcess.h"

namespace Game::CoreKernel::TintroveCore {

// A mechanic together with the block that carried it when the rule scanned the layer.
template <class Feature>
struct OwnedFeature {
    /// Null when it has left.
    std::shared_ptr<BlockModel> Block;
    std::shared_ptr<Feature> Model;
};

template <class Feature>
using OwnedFeatures = std::vector<OwnedFeature<Feature>>;

/// A follow-up rule that applies to the mechanics of one class for which `IsDue` holds.
template <class Feature, class TData>
class MechanicRule : public LevelRule<FeaturePostProcessBuilder<TData>> {
private:
    // By default a mechanic is due once the layer has no block with its OwnerID.
    virtual bool IsDue(const Feature&, bool hasOwner) const { return !hasOwner; }

    bool PrepareForBuild(ProcessingContext&) final {
        // The list is a member, so hits of an earlier scan would otherwise be handed on again.
        _found.clear();
        const LayerModel& layer = this->Level().Layer();
        for (auto& feature : layer.GetFeatures<Feature>()) {
            auto owner = layer.TryGetBlock(feature->OwnerID());
            // This test has to come before the moves below, which empty the owner pointer.
            if (IsDue(*feature, owner != nullptr)) {
                _found.push_back({std::move(owner), std::move(feature)});
            }
        }
        return !_found.empty();
    }

    // TData must offer an Initialize that takes this list; no common interface demands it.
    void InitializeData(TData& data) final { data.Initialize(_found); }

    OwnedFeatures<Feature> _found;
};

class KeyDestroyProcessData final : public BaseDataProcess {
public:
    void Initialize(const OwnedFeatures<KeyFeatureModel>& keys);
    void Process(ProcessingContext& context) override;

    std::vector<std::shared_ptr<KeyFeatureModel>> FinalKeys;
};

class KeyDestroyProcessBuilder final : public MechanicRule<KeyFeatureModel, KeyDestroyProcessData> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::KeyDestroy};
};

class FreezeDestroyProcessData final : public BaseDataProcess {
public:
    // Keeps the pairs whole, so FinalFreezes also tells which block lost its freeze, with null for
    // a block that has gone.
    void Initialize(const OwnedFeatures<FreezeFeatureModel>& freezes) { FinalFreezes = freezes; }
    void Process(ProcessingContext& context) override;

    OwnedFeatures<FreezeFeatureModel> FinalFreezes;
};

class FreezeDestroyProcessBuilder final : public MechanicRule<FreezeFeatureModel, FreezeDestroyProcessData> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::FreezeDestroy};

private:
    // A freeze with 2 charges stays as long as its block does; it is due at 0 charges, or with any
    // charges once the block has gone.
    bool IsDue(const FreezeFeatureModel& freeze, bool hasOwner) const override {
        return !hasOwner || freeze.Charges() == 0;
    }
};

class LockDestroyProcessData final : public BaseDataProcess {
public:
    void Initialize(const OwnedFeatures<LockFeatureModel>& locks) { FinalLocks = locks; }
    void Process(ProcessingContext& context) override;

    // Entries found by the rule below have their Block set, as it demands an owner.
    OwnedFeatures<LockFeatureModel> FinalLocks;
};

class LockDestroyProcessBuilder final : public MechanicRule<LockFeatureModel, LockDestroyProcessData> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::LockDestroy};

private:
    // Both conditions are needed: a lock at 0 charges whose block has gone is not picked here.
    bool IsDue(const LockFeatureModel& lock, bool hasOwner) const override { return hasOwner && lock.Charges() == 0; }
};

class GumDestroyProcessData final : public BaseDataProcess {
public:
    void Initialize(const OwnedFeatures<GumFeatureModel>& gums);
    void Process(ProcessingContext& context) override;

    /// The gums that were removed, and those that stay on the layer but have no partner left to show.
    OrderedSet<std::shared_ptr<GumFeatureModel>> FinalGums;

private:
    // What Process has to remove, kept apart from FinalGums, which can also hold partners that
    // stay.
    std::vector<std::shared_ptr<GumFeatureModel>> _destroyed;
};

class GumDestroyProcessBuilder final : public MechanicRule<GumFeatureModel, GumDestroyProcessData> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::GumDestroy};
};

class BombDestroyProcessData final : public BaseDataProcess {
public:
    void Initialize(const OwnedFeatures<BombFeatureModel>& bombs);
    void Process(ProcessingContext& context) override;

    std::vector<std::shared_ptr<BombFeatureModel>> FinalBombs;
};

class BombDestroyProcessBuilder final : public MechanicRule<BombFeatureModel, BombDestroyProcessData> {
public:
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::BombDestroy};
};

} // namespace Game::CoreKernel::TintroveCore
