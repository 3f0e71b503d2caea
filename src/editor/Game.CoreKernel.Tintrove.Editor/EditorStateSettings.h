#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::LevelEditor {

using namespace CoreKernel::TintroveCore;

/// Makes the record of one kind of mechanic, with its starting values.
class FeatureContainer : public Object {
    ENGINE_TYPE(FeatureContainer, Object)

    /// The class of its model.
    virtual const TypeInfo& FeatureType() const = 0;
    virtual std::shared_ptr<FeatureData> GetItemData(int id, int ownerId) const = 0;
};

template <class TModel, class TData, int... Values>
class FeatureContainerOf : public FeatureContainer {
public:
    const TypeInfo& FeatureType() const final { return TypeOf<TModel>(); }
    std::shared_ptr<FeatureData> GetItemData(int id, int ownerId) const final {
        return std::make_shared<TData>(id, ownerId, Values...);
    }
};

class FeatureBomb final : public FeatureContainerOf<BombFeatureModel, BombFeatureData, 50> {
    ENGINE_TYPE(FeatureBomb, FeatureContainer)
};

class FeatureFreeze final : public FeatureContainerOf<FreezeFeatureModel, FreezeFeatureData, 3> {
    ENGINE_TYPE(FeatureFreeze, FeatureContainer)
};

class FeatureGum final : public FeatureContainerOf<GumFeatureModel, GumFeatureData> {
    ENGINE_TYPE(FeatureGum, FeatureContainer)
};

class FeatureKey final : public FeatureContainerOf<KeyFeatureModel, KeyFeatureData> {
    ENGINE_TYPE(FeatureKey, FeatureContainer)
};

class FeatureLock final : public FeatureContainerOf<LockFeatureModel, LockFeatureData> {
    ENGINE_TYPE(FeatureLock, FeatureContainer)
};

/// One mechanic of the palette.
class MechanicContainerSettings final : public Object {
    ENGINE_TYPE(MechanicContainerSettings, Object)

    void Describe(Fields& field) override;

    /// Whether every mechanic that is on the block already may share it with this one.
    bool CanJoin(const BlockModel& block) const;

    std::shared_ptr<Sprite> Thumbnail;
    /// What it adds to a block, in this order.
    std::vector<std::shared_ptr<FeatureContainer>> Features;
    bool SafeAllowed = false;
    std::vector<std::shared_ptr<FeatureContainer>> AllowedCrossMechanics;
};

BOOST_DEFINE_ENUM_CLASS(LevelStore, Database, Folders)

class EditorStateSettings final : public Asset {
    ENGINE_TYPE(EditorStateSettings, Asset)

    void Describe(Fields& field) override;

    /// Where the catalogue is kept.
    LevelStore Store = LevelStore::Database;
    /// The mechanic palette.
    std::vector<std::shared_ptr<MechanicContainerSettings>> Items;
};

} // namespace Game::LevelEditor
