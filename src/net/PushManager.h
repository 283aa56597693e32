#pragma once

#include <cstdint>

#include "framework/SubModule.h"

namespace vexa {

struct Record_BackAward;

/// Welcomes a player who has been away: at start-up it measures the absence since the game was last seen running, opens
/// the extra-ball window that goes with it and queues the return reward, whose screen has it paid here. The reward
/// comes once for each absence: the record keeps which absence was paid for, in the same save as the reward.
class PushManager : public SubModule<PushManager> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }

    /// Pays the reward of this start's absence, unless the record says that it was paid; answers whether it paid.
    bool PayReturnReward(const Record_BackAward& reward);

private:
    friend class Singleton<PushManager>;
    PushManager() = default;

    /// When the absence began; 0 when there was none worth a reward.
    std::int64_t mAbsenceBegan = 0;
};

} // namespace vexa
