/*
 * Holds the levels in three tiers: the container has groups, a group has levels, and a level pairs
 * a data reference with a reward and a difficulty. Callers go through the Progression interfaces,
 * first taking a group and then asking it for a level by index. The fields have no setters; each
 * class exposes them for filling through its Describe.
 */
#pragma once

// The level catalogue.

#include "economy/Core.Rewards/Reward.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Game.Interface.Progression/IProgressionConfig.h"

namespace Game::CoreKernel::TintroveCore {

class LevelInfo final : public Object, public Progression::ILevelInfo {
    ENGINE_TYPE(LevelInfo, Object)

    void Describe(Fields& field) override;

    const AssetReference<TextAsset>& LevelDataReference() const { return _levelDataReference; }
    const std::shared_ptr<Rewards::Reward>& GetReward() const { return _reward; }
    const std::string& GroupID() const { return _groupID; }
    Progression::Difficulty GetDifficulty() const override { return _difficulty; }

private:
    AssetReference<TextAsset> _levelDataReference;
    std::shared_ptr<Rewards::Reward> _reward;
    std::string _groupID;
    Progression::Difficulty _difficulty = Progression::Difficulty::Normal;
};

/// Levels in the order of play.
class GroupConfig final : public Asset, public Progression::IGroupInfo {
    ENGINE_TYPE(GroupConfig, Asset)

    void Describe(Fields& field) override;

    const std::string& GroupId() const override { return _groupId; }
    bool Infinite() const override { return _infinite; }
    // The length of the list, even when Infinite() is true. GetLevel wraps an index beyond it, so
    // with three levels index 3 gives the first one again.
    int TotalLevels() const override { return int(_levels.size()); }
    std::shared_ptr<Progression::ILevelInfo> GetLevel(int index) const override;
    // The id is taken as an index, so one past the end wraps too instead of giving null.
    std::shared_ptr<Progression::ILevelInfo> TryGetLevel(int levelID) const override { return GetLevel(levelID); }

    /// For designers: logs, as an error, which file the level at "_debugLevel" is.
    void Test() const;

private:
    std::vector<std::shared_ptr<LevelInfo>> _levels;
    std::string _groupId;
    bool _infinite = false;
    // Used as an index only by Test, which wraps it as GetLevel does.
    int _debugLevel = 0;
};

class LevelsContainer final : public Asset, public Progression::IProgressionConfig {
    ENGINE_TYPE(LevelsContainer, Asset)

    static constexpr std::string_view DefaultAddress = "settings/levels/LevelsContainer";

    void Describe(Fields& field) override { field("_groups", _groups); }

    std::vector<std::shared_ptr<Progression::IGroupInfo>> GetGroups() const override;
    std::shared_ptr<Progression::IGroupInfo> TryGetGroup(std::string_view groupID) const override;

private:
    std::vector<std::shared_ptr<GroupConfig>> _groups;
};

} // namespace Game::CoreKernel::TintroveCore
