#pragma once

#include "events/Activity.h"

namespace vexa {

/// The extra-ball window: every game starts with more balls during a new player's first hours, or for the hours that
/// a returning player was granted. Once a grant has been stored, it alone counts.
class Activity_AddBall final : public Activity {
public:
    static constexpr const char* kId = "NewUserAddBall";
    static constexpr int kExtraBalls = 5;

    std::string ActivityId() const override { return kId; }
    void Init() override;
    bool IsOpen() const override { return RemainTime() >= 0; }
    /// Negative once the window has passed.
    std::int64_t RemainTime() const override;
    void DataChange() override;

private:
    void OnGameBegin();
    std::int64_t NewPlayerWindowEnd() const;

    /// The end of the new player's window, on the backend's clock; 0 until the backend has said.
    std::int64_t mCloseTime = 0;
};

} // namespace vexa
