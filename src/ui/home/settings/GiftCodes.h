#pragma once

#include <string>
#include <vector>

#include "data/RewardRecords.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// Redeems gift codes. A granted reward is a member of the player's record from the answer on, saved with it, until it
/// is credited: when the player takes it, leaves its page or closes the screen, at once when the answer finds no
/// screen to show it, and at the next start when the game stopped while it was shown.
class GiftCodes {
public:
    /// The item that sets the level progress instead of being credited.
    static constexpr const char* kLevelProgress = "1010";
    /// The answer's `state`: 0 grants the reward, 1 to 5 are refusals.
    static constexpr int kGranted = 0;

    static GiftCodes& Get();

    /// Told of each answer with its state; a screen binds itself, so a closed screen hears nothing.
    Delegate<void(int state)> Answered;

    void Redeem(const std::string& code);
    /// The backend's answer to the redemption of that code, as JSON text.
    void Receive(const std::string& body, const std::string& code = {});
    /// The lines granted and not yet credited.
    static const std::vector<gift>& Pending();
    /// Credits every pending line that names an item, once.
    static void Credit();

    /// Adds levels with that many stars each until `maxLevel` is the current level.
    static void SetCurrentLevel(int maxLevel, int star);

private:
    static void ApplyLevelProgress(const gift& line);
};

} // namespace vexa
