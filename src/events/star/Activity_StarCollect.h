#pragma once

#include <array>

#include "events/EnergyActivity.h"

namespace vexa {

using Config_StarCollect = EnergyConfig;

/// A player's round of star collect, which the backend keeps.
struct StarCollect {
    std::optional<std::string> ID;
    int vit = 0;
    std::int64_t vitCoolEndTime = 0;
    std::vector<int> starts; // the best stars of each node won so far
    std::vector<int> openChest;

    void Fields(JsonFields& field);
};

/// Star collect: a path of fifteen levels, played in order, whose stars open three chests. Nodes count from 1.
class Activity_StarCollect final : public EnergyActivity {
public:
    static constexpr const char* kId = "starcollect";
    /// What GetLevelStar answers for a node that cannot be played yet.
    static constexpr int kLocked = -1;

    struct NodeLevel {
        int level = 0;
        bool isDouble = false; // its stars count twice
    };

    std::string ActivityId() const override { return kId; }

    /// Each is null until it has come from the backend.
    const StarCollect* GetStarColletData() const { return mData.get(); }
    const Config_StarCollect* GetStarCollectConfig() const { return Config(); }

    /// The nodes as a grid five wide shows them, from the top left: the path snakes upward.
    static const std::array<int, 15>& GetLevels();
    int GetMaxLevelID() const { return mMaxLevelId; }
    /// The level that a node plays in this round.
    NodeLevel GetLevelIDAndDouble(int node) const;
    bool DoubleStar(int node) const { return GetLevelIDAndDouble(node).isDouble; }

    /// The best stars of a node; 0 for the next one to play, kLocked for those after it.
    static int GetLevelStar(int node, const std::vector<int>& stars);
    int GetLevelStar(int node) const;
    bool PassLevelIndex(int node) const { return GetLevelStar(node) > 0; }
    /// The stars that count toward the chests.
    int StarTotal() const;

    /// Notes the node that is about to be played.
    void SetCurrentLevel(int node, int level);
    int GetLevelIndex() const { return mEnterNode; }
    int GetLevelID() const { return mEnterLevel; }
    /// Whether that node is being played again.
    bool PrePassEnterLevel() const { return PassLevelIndex(mEnterNode); }
    /// Credits a win to that node.
    void ChangeLevelStar(int stars);

    bool IsBoxOpen(int chest) const;
    void OpenBox(int chest);

private:
    std::optional<Energy> StoredEnergy() const override;
    void SaveRound() override;
    void ReadLoginData() override;
    void Join(const ActivityData& row) override;
    void SetUpRound(const std::string& roundId);

    std::unique_ptr<StarCollect> mData;
    int mMaxLevelId = 0;
    int mEnterNode = 0;
    int mEnterLevel = 0;
};

} // namespace vexa
