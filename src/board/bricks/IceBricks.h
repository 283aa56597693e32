#pragma once

#include <vector>

#include "board/bricks/Behavior.h"
#include "board/bricks/Buffer.h"

namespace vexa {

class SceneObject;

/// Ice on a brick. It keeps the brick from stepping down, but not from damage, and melts a layer in each round. The
/// layers left are kept in the brick's record, where snapshots see them.
class BrickBuf_Snow final : public BrickBuffer {
public:
    static constexpr int kMaxLayers = 3;

    void Init(Brick& brick) override;
    void Fresh() override;
    /// The brick is held for one more round after its last layer has gone.
    bool IfFinsh() const override { return mCurTier < 0; }
    void Destory() override;

private:
    void AddOverlay(int layer);
    void SetCellLocked(bool locked);
    void OnRoundEnd();
    void OnCollide();

    int mCurTier = 0;
    std::vector<Ref<SceneObject>> mBuffObjs;
    bool bCurRound = true; ///< The round in which the ice formed does not melt it.
};

/// Freezes a few plain bricks when it breaks.
class Behavior_Snow final : public BrickBehavior {
    void LastBlow() override;
};

} // namespace vexa
