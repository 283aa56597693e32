#pragma once

namespace vexa {

/// The ids of the items that the code refers to. The Prop table holds each one's type, icon and price.
struct PropId {
    static constexpr const char* Coin = "1001";
    static constexpr const char* Boom = "1003";
    static constexpr const char* Rollback = "1002";
    static constexpr const char* SubOne = "1004";
    static constexpr const char* Addball = "1005";
    static constexpr const char* Shield = "1006";
    static constexpr const char* SubThree = "1007";
    static constexpr const char* ADFree = "1008";
    static constexpr const char* GoldenAim = "1009";
    /// No item: a locked slot of the prop bar or, in a gift code, the entry that sets the level progress.
    static constexpr const char* UnKnown = "1010";

    // Merge mode.
    static constexpr const char* Get512 = "3001";
    static constexpr const char* ReviewNext = "3002";
    static constexpr const char* DelayDrop = "3004";
    static constexpr const char* Hammer = "3005";
    static constexpr const char* RetainThreeLine = "3003";

    // Chosen before a level starts.
    static constexpr const char* Lightning = "69";
    static constexpr const char* Missile = "70";
    static constexpr const char* CrossBoom = "71";
};

/// The Shop rows that the code refers to.
struct ProductId {
    static constexpr const char* ClearAD = "1";
    static constexpr const char* GoldenAim = "2";
};

/// What every player owns from the start.
inline constexpr const char* kDefaultBall = "2001";
inline constexpr const char* kDefaultBrokenEffect = "5001";

} // namespace vexa
