#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// `Count` also stands for an automatic action, which has no object.
BOOST_DEFINE_ENUM_CLASS(LevelObjectType, Block, MoveBlock, Cell, Refresh, Use, Level, LevelFeature, Exit, BombExplosion,
                        TimerTrick, Hammer, Hover, Complete, Count)

/// Anything that can be handed to the `FeatureProcessor`.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;
    virtual LevelObjectType ObjectType() const = 0;
};

class ILevelItemObject : public ILevelObject {
public:
    virtual int ID() const = 0;
};

} // namespace Game::CoreKernel
