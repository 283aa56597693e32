#pragma once

#include <string>

#include "framework/SubModule.h"

namespace vexa {

/// Switches crash and error reports on. It starts right after the player has given consent.
class BuglyManager : public SubModule<BuglyManager> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }

    /// Tags later reports with the player's backend id.
    void SetUserID(const std::string& id);

private:
    friend class Singleton<BuglyManager>;
    BuglyManager() = default;
};

} // namespace vexa
