#pragma once

namespace vexa {

/// The languages of the game. The numbers are stored in the settings and sent to the backend.
enum class LanType {
    Chinese,
    English,
    Deutsch,
    Chinese_Traditional,
    Francais,
    InItaliano,
    Portugues,
    Japanese,
    Elespanol,
    Korean,
    Russian,
    Bahasaindonesia,
};

inline constexpr int kLanguageCount = 12;

} // namespace vexa
