#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/ActivityData.h"
#include "events/Activity.h"

namespace vexa {

/// An event whose rounds come from the backend's schedule and whose state the backend keeps.
class ScheduledActivity : public Activity {
public:
    std::int64_t RemainTime() const override;

protected:
    /// False while the schedule is being fetched, when an event just stays as it is.
    bool IsScheduled() const;
    /// The rounds that are running now. They are copies, as the schedule is dropped at midnight.
    std::vector<ActivityData> LiveRows() const;
    /// Makes that round the one in force.
    void TakeRow(const ActivityData& row);

    /// Takes the last running round that lists a configuration which the player has reached, and answers its list;
    /// empty when there is no such round.
    template <class Config>
    std::vector<Config> TakeConfiguredRow() {
        std::vector<Config> taken;
        for (const ActivityData& row : LiveRows()) {
            auto configs = FromJsonText<std::vector<Config>>(row.confige);
            if (std::ranges::any_of(configs, &Config::IsReached)) {
                TakeRow(row);
                taken = std::move(configs);
            }
        }
        return taken;
    }

    /// The events' values in the cached user data; empty when there is none.
    static std::string StoredState(const char* key);
    static void StoreState(const char* key, std::string value);

    std::string mRoundId;
    std::int64_t mOpenTime = 0;
    std::int64_t mCloseTime = 0;
};

} // namespace vexa
