#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace vexa {

class GameEffect;
class SceneObject;

/// The ids of the sounds that the game modes play.
namespace GameSound {
inline constexpr const char* kMissile = "yxn06";
inline constexpr const char* kClearLine = "yxn07";
inline constexpr const char* kShield = "yxn10";
inline constexpr const char* kExtraBalls = "yxn11";
inline constexpr const char* kVictory = "V6ayx04";
inline constexpr const char* kPraise[] = {"V52yx03", "V52yx04", "V52yx05", "V52yx06", "V52yx07"};

inline constexpr const char* kPieceShot = "V5.1yx04";
/// A rising scale for the merges of one chain.
inline constexpr const char* kMerge[] = {"V5.1yx05", "V5.1yx06", "V5.1yx07", "V5.1yx08",
                                         "V5.1yx09", "V5.1yx10", "V5.1yx11", "V5.1yx04"};
inline constexpr const char* kFreeze = "V5.1yx12";
inline constexpr const char* kHammer = "V5.1yx13";
inline constexpr const char* kMergeWarning = "V5.1yx17";
inline constexpr const char* kMergeContinue = "V5.1yx18";

void Play(const char* id);
} // namespace GameSound

/// Makes the objects of a template under `parent`. Throws when there is no such template.
SceneObject& InstantiateAsset(const std::string& path, SceneObject& parent);

/// Shows a pooled effect that belongs to no brick or ball, by default in the middle of the screen, on the running
/// game's clock. Null when refused.
GameEffect* ShowSceneEffect(const std::string& path, Vec2 worldPos = {});

/// Writes into the effect's label, if the effect was shown and has one.
void SetEffectText(GameEffect* effect, std::string text);

/// Whether a touch at that screen point belongs to a screen's controls and not to the board.
bool IsOverInterface(Vec2 screenPos);

} // namespace vexa
