#pragma once

#include <vector>

namespace vexa {

/// How one game ended. The battle and merge screens fill it in; the result screens, analytics, daily tasks and
/// live events read it.
struct ResultData {
    bool bSuc = false;
    int maxLevel = 0;     // The player's current level, before a win is recorded.
    int currentLevel = 0; // The level that was played.
    int score = 0;
    int star = 0;
    int coin_count = 0;
    int gem_count = 0;
    bool halfWayQuit = false;
    bool passed = false; // The level had been passed before this game.
    int level_time = 0;  // Whole seconds.
    int EnterType = 0;   // 1 for a first play, 0 for a replay.
    int shoot_brick_count = 0;
    int use_item = 0; // 1 when any prop was used.
    int ball_id = 0;
    std::vector<int> use_item_list; // Uses of each prop.

    // Merge mode only.
    int mBestScore = 0;
    int mCurScore = 0;
    int mCurCoin = 0;
    int mShootTimes = 0;
    int mBestNum = 0;
};

} // namespace vexa
