#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// The battle screen's button for the bonus wheel. It is locked while balls fly, and for good after one spin.
class BattleTurnTable final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    /// Offers the wheel if the level is far enough into the game.
    void Begin(int level);

    bool IsLocked() const { return mTurnTableLock->IsActive(); }
    void SetLocked(bool locked) { mTurnTableLock->SetActive(locked || isPlayTurnTable); }

private:
    void OnCreate() override;
    void Open();
    void MarkUsed();

    Ref<SceneObject> mTable;
    Ref<SceneObject> mTurnTableLock;
    Ref<SceneObject> mTurnTableState;
    /// Stands in the button's place in the first levels.
    Ref<SceneObject> mDecoration;
    bool isPlayTurnTable = false;
};

} // namespace vexa
