#pragma once

#include <string>

#include "backend/Rules.h"

namespace vexa::backend {

/// How far after the backend's time a time may lie: a device whose clock was moved back by days still wrote its times
/// by the clock it had, and must not be locked out for it.
inline constexpr Millis kMostAhead = 30 * kDay;

/// The most levels of the campaign, and of stars in one.
inline constexpr int kCampaignLevels = 3000;
inline constexpr int kMostStars = 3;

/// Refuses with code -2 a record that the game could not have written: an object with more text after it, or with a
/// member of another type than the game writes, or a value that no play reaches (negative coins, more levels than the
/// campaign has, a time more than `kMostAhead` after `now`). Members the game does not write are let through for a
/// newer game, and a null reads as the member's default. Text that is no object at all is not the game's, and passes.
void CheckRecord(const std::string& text, Millis now);

} // namespace vexa::backend
