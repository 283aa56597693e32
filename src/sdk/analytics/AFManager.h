#pragma once

#include <string>

#include "sdk/ISDK.h"

namespace vexa {

struct ProductInfo;

/// Tells the attribution service how a new player's first days go: levels, videos, purchases and returns.
class AFManager final : public ISDK {
public:
    bool Init() override;
    void Fini() override {}

    /// The player's current level has just been won.
    void FirstLevel(int level);
    /// `count` includes the video that has just ended.
    void LookVideo(int count);
    void LookVideoFinished();
    /// Must come before the purchase is counted in the record.
    void Purchase(const ProductInfo& product);
    /// Reports a return, on the days after the install that matter.
    void Login();
};

} // namespace vexa
