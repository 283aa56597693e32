/*
 * Gives the sound ids names in one header, as inline constants that any number of sources can
 * include without clashing definitions.
 */
#pragma once

/// The ids of the sounds that bricks and balls make.
namespace vexa::BoardSound {

// These point to literals, which last as long as the program, and convert to the string that
// Brick::PlaySound takes.
inline constexpr const char* kHit = "yxn01";
inline constexpr const char* kAddBall = "yxn02";
inline constexpr const char* kLaser = "yxn04";
inline constexpr const char* kExplosion = "yxn05";
inline constexpr const char* kLightning = "p2yx05";
inline constexpr const char* kCoin = "p2yx06";
inline constexpr const char* kRocket = "V52yx01";
inline constexpr const char* kSnow = "V52yx02";
inline constexpr const char* kGem = "V52yx11";
inline constexpr const char* kGift = "V6ayx01";
inline constexpr const char* kBombBall = "V6ayx03";
inline constexpr const char* kLightningBall = "V7yx02";

} // namespace vexa::BoardSound
