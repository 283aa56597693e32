#pragma once

#include <string>
#include <vector>

namespace vexa {

struct Record_Achi;
struct Record_AchiGoal;

/// Where the player stands in an achievement: the stage, from 1, after the last claimed goal. A stage past the last
/// goal means that every goal is claimed.
struct AchiStage {
    explicit AchiStage(const Record_Achi& achievement);

    bool AllClaimed() const { return stage > int(goals.size()); }
    /// The goal of this stage; null once all are claimed or when the goal has no row.
    const Record_AchiGoal* Goal() const;
    const Record_AchiGoal* LastGoal() const;

    std::vector<std::string> goals;
    int stage = 1;
};

} // namespace vexa
