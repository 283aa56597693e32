#pragma once

#include <cstdint>

#include "framework/SubModule.h"

namespace vexa {

struct Record_BackAward;

/// Welcomes a player who has been away: at start-up it measures the absence, opens the extra-ball window that goes
/// with it and queues the return reward.
class PushManager : public SubModule<PushManager> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }

private:
    friend class Singleton<PushManager>;
    PushManager() = default;

    static void Welcome(const Record_BackAward& reward, std::int64_t now);
};

} // namespace vexa
