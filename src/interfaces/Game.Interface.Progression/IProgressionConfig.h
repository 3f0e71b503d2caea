#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Progression {

BOOST_DEFINE_ENUM_CLASS(Difficulty, Normal, Hard, SuperHard, Bonus)
/// How a run of a level stands, or has ended.
BOOST_DEFINE_ENUM_CLASS(LevelStatus, Active, Win, Lose, Exit, Retry)

class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual Difficulty GetDifficulty() const = 0;
};

class ILevelInfoProvider {
public:
    virtual ~ILevelInfoProvider() = default;
    /// An index beyond the last level wraps around.
    virtual std::shared_ptr<ILevelInfo> GetLevel(int index) const = 0;
};

/// A finite group is played once; an infinite one starts over after its last level.
class IGroupInfo : public ILevelInfoProvider {
public:
    virtual const std::string& GroupId() const = 0;
    virtual bool Infinite() const = 0;
    virtual int TotalLevels() const = 0;
    /// Null when it has no such level.
    virtual std::shared_ptr<ILevelInfo> TryGetLevel(int levelID) const = 0;
};

/// The level catalogue, as progression sees it.
class IProgressionConfig {
public:
    virtual ~IProgressionConfig() = default;

    /// In the order they are played.
    virtual std::vector<std::shared_ptr<IGroupInfo>> GetGroups() const = 0;
    /// Null when there is no such group.
    virtual std::shared_ptr<IGroupInfo> TryGetGroup(std::string_view groupID) const = 0;
};

} // namespace Game::Progression
