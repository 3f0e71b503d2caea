/*
 * Keeps the level-file settings of the mechanics and turns each record into its running model.
 * ToModel makes the model, while Clone without arguments makes the plain copy, and the two base
 * classes add the Clone overloads that take ids. Records hold settings only; progress such as
 * charges left or seconds remaining lives in the models. An owner is named by id, so a record can
 * exist without its block or exit at hand.
 */
#pragma once

// The records of the mechanics.

#include "kernel/Game.CoreKernel.Tintrove/Data/ItemData.h"

namespace Game::CoreKernel::TintroveCore {

class IFeature;

class FeatureData : public ObjectData {
    ENGINE_TYPE(FeatureData, ObjectData)

    virtual std::shared_ptr<IFeature> ToModel() = 0;
    // Each concrete record must override this with its own type. The override hides the inherited
    // overloads of the same name, so those classes also need a using declaration for Clone.
    virtual std::shared_ptr<FeatureData> Clone() const = 0;
    std::shared_ptr<FeatureData> Clone(int id) const;

protected:
    using ObjectData::ObjectData;
};

/// A mechanic that sits on a block or an exit.
class FeatureOwnerData : public FeatureData {
    ENGINE_TYPE(FeatureOwnerData, FeatureData)

    explicit FeatureOwnerData(int id = 0, int ownerID = 0) : FeatureData(id), _ownerID(ownerID) {}

    void Describe(Fields& field) override;

    int OwnerID() const { return _ownerID; }

    using FeatureData::Clone;
    // Typed as the owner record, so the caller keeps access to OwnerID without a cast.
    std::shared_ptr<FeatureOwnerData> Clone(int id, int ownerID) const;

private:
    // An id rather than a pointer: the owner is looked up in the layer when needed, and that
    // lookup may find nothing, as GumFeatureModel::Initialize allows for.
    int _ownerID;
};

// Stores no number of keys. LockFeatureModel::Initialize counts the keys of the layer instead, so
// adding or removing a key needs no change here.
class LockFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(LockFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;
    using FeatureOwnerData::FeatureOwnerData;

    std::shared_ptr<IFeature> ToModel() override;
    // The copy constructor carries the id and the owner id over, so the copy shares both with its
    // source until they are changed.
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<LockFeatureData>(*this); }
};

// Has no settings of its own; its presence in a layer is what a lock counts.
class KeyFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(KeyFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;
    using FeatureOwnerData::FeatureOwnerData;

    std::shared_ptr<IFeature> ToModel() override;
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<KeyFeatureData>(*this); }
};

// Its owner id names an exit, not a block: FreeExitFeatureModel takes the role IFeatureExit.
class FreeExitFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(FreeExitFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;
    using FeatureOwnerData::FeatureOwnerData;

    std::shared_ptr<IFeature> ToModel() override;
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<FreeExitFeatureData>(*this); }
};

// Glued cells are relative to the figure, so moving the block leaves them valid. A new figure or
// rotation may not have them all, which is when GumFeatureModel::ValidateTiles is of use.
class GumFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(GumFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;
    using FeatureOwnerData::FeatureOwnerData;

    void Describe(Fields& field) override;

    /// The glued cells of its owner's figure, as (cx, cy).
    const std::vector<Tile>& Tiles() const { return _tiles; }
    void AddTile(Tile tile);
    // Erases every entry equal to the tile, and does nothing when there is none.
    void RemoveTile(Tile tile) { std::erase(_tiles, tile); }

    std::shared_ptr<IFeature> ToModel() override;
    /// The copy has no glued cells.
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<GumFeatureData>(ID(), OwnerID()); }

private:
    std::vector<Tile> _tiles;
};

class FreezeFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(FreezeFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;

    explicit FreezeFeatureData(int id = 0, int ownerID = 0, int count = 0)
        : FeatureOwnerData(id, ownerID), _count(count) {}

    void Describe(Fields& field) override;

    /// The blocks that must leave before it thaws.
    int Count() const { return _count; }
    // Changes the record alone. Where a model exists, go through FreezeFeatureModel::SetCount,
    // which resets its charges too.
    void SetCount(int count) { _count = count; }

    std::shared_ptr<IFeature> ToModel() override;
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<FreezeFeatureData>(*this); }

private:
    int _count;
};

class BombFeatureData final : public FeatureOwnerData {
    ENGINE_TYPE(BombFeatureData, FeatureOwnerData)

    using FeatureOwnerData::Clone;

    explicit BombFeatureData(int id = 0, int ownerID = 0, int timer = 0)
        : FeatureOwnerData(id, ownerID), _timer(timer) {}

    void Describe(Fields& field) override;

    /// In seconds.
    int Timer() const { return _timer; }
    // Changes the record alone; BombFeatureModel::SetTimer also restarts the running countdown.
    void SetTimer(int timer) { _timer = timer; }

    std::shared_ptr<IFeature> ToModel() override;
    std::shared_ptr<FeatureData> Clone() const override { return std::make_shared<BombFeatureData>(*this); }

private:
    int _timer;
};

} // namespace Game::CoreKernel::TintroveCore
