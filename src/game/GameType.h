#pragma once

namespace vexa {

/// The kind of game that runs. Multi is a designed level that is not nine columns wide. A merge game is started as
/// Combine but reports None; it is told apart by its class.
enum class GameType : int { None = 0, Normal = 1, Classics = 2, Multi = 3, Combine = 4 };

} // namespace vexa
