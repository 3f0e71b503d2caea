#pragma once

// Mechanics, and the roles by which the rules find them.

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"
#include "kernel/Game.CoreKernel.Processors/ILevelObject.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/FeatureData.h"

namespace Game::CoreKernel::TintroveCore {

class LayerModel;

class IFeature : public virtual IGraphModel {
public:
    virtual FeatureData& Data() const = 0;
    virtual bool IsActive() const { return true; }
};

/// It sits on an owner.
class IFeatureSlave : public virtual IFeature {
public:
    virtual int OwnerID() const = 0;
};

class IFeatureBlock : public IFeatureSlave {};
class IFeatureExit : public IFeatureSlave {};

/// Its block cannot be picked up.
class IBlockBlocker : public virtual IFeature {};
/// Its block survives an explosion beside it.
class IVanishingBlocker : public virtual IFeature {};
/// No booster removes its block.
class ITrickDestroyBlocker : public virtual IFeature {};

/// What a collector can count.
struct AssetKeys {
    static constexpr std::string_view Block = "BlockModel";
    static constexpr std::string_view Key = "KeyFeatureModel";
    static constexpr std::string_view Bomb = "BombFeatureModel";
};

/// Counts down as things of one kind leave the layer.
class IAssetCollector : public virtual IFeature {
public:
    virtual std::string_view AssetKey() const = 0;
    virtual int ClaimedAmount() const = 0;
    virtual void SetClaimedAmount(int amount) = 0;
    virtual int RemainingAmount() const = 0;
};

/// Counts down with the level's clock.
class IFeatureTimer : public virtual IFeature {
public:
    /// In seconds.
    virtual float Remaining() const = 0;
    virtual void SetRemaining(float seconds) = 0;
    /// What is processed when the time is up; a new object on every call.
    virtual std::shared_ptr<ILevelObject> TimerResult() = 0;
};

class IInitializableFeature : public virtual IFeature {
public:
    /// Once the whole layer is built.
    virtual void Initialize(const LayerModel& layer) = 0;
};

/// Base of the mechanics. `Owner` is `IFeatureBlock` or `IFeatureExit`.
template <class TData, class Owner = IFeatureBlock>
class FeatureModel : public Object, public Owner {
public:
    explicit FeatureModel(std::shared_ptr<TData> data) : _data(std::move(data)) {}

    int ID() const final { return _data->ID(); }
    int OwnerID() const final { return _data->OwnerID(); }
    TData& Data() const final { return *_data; }

private:
    std::shared_ptr<TData> _data;
};

} // namespace Game::CoreKernel::TintroveCore
