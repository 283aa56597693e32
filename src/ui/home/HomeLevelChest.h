#pragma once

#include "ui/home/LazyEffect.h"

namespace vexa {

class ClipPlayer;
class Label;
class ProgressBar;
struct Record_LevelChest;

/// The chest that the player earns every few levels, with the way that is left to it.
class HomeLevelChest final : public UIViewSon {
public:
    void Refresh() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTap();

    Ref<SceneObject> mLevelChestButton;
    Ref<Label> mChestNeedPassLevel;
    Ref<ProgressBar> mProgress;
    Ref<ClipPlayer> mChestAnim;
    Ref<SceneObject> mLevelChestOpen;
    LazyEffect mChestFlashEffect;
    LazyEffect mChestOpenEffect;
    const Record_LevelChest* mCurrentChest = nullptr;
    bool mCanOpenChest = false;
};

} // namespace vexa
