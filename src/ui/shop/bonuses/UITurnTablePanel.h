#pragma once

#include "ui/core/UIDockedView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
struct Record_Buff;

/// The weighted draw over the rows of the Buff table that the turntable and the lucky roulette share. None when there
/// are fewer than two rows or no weight at all. `roll` is a number from 1 to the total weight.
const Record_Buff* GetRandom(const std::vector<const Record_Buff*>& rows, int roll);
const Record_Buff* GetRandom(const std::vector<const Record_Buff*>& rows);

/// A sector of the wheel, captioned from its Buff row.
class UITurnTableItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string ID;
    Ref<Label> mTitle;
};

/// The bonus wheel of a normal level: a video spins it, and the sector it stops on places one or two special bricks on
/// the board. A player's first spins land where the game constant TurnTableAwards says.
class UITurnTablePanel final : public UIDockedView {
public:
    static constexpr float kStartSpeed = 100;
    static constexpr float mRotateTime = 3;

    void Describe(Fields& fields) override;
    void ShowPanel() override;

    /// Chooses the sector: the next scripted one, or a weighted draw.
    void SetTarget();
    int ChosenSector() const { return ID; }
    bool IsSpinning() const { return isRotate; }
    /// The bonus that a sector gives, sent to the running game.
    static void SendBonus(int sector);
    /// The video paid: the wheel spins.
    void Spin();
    float DiscAngle() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    std::optional<Vec2> DockPosition() const override { return std::nullopt; }

    Routine ShowButton();
    Routine StartRotate();
    Routine ClosePanel();
    void OnCloseButton();
    void LoopShowLight1();
    void LoopShowLight();
    void SetLights(bool yellow, bool blue);
    /// How far the disc still has to turn clockwise to reach the target, from 0 up to a whole turn.
    float DistanceToTarget() const;

    Ref<SceneObject> mCloseButton;
    Ref<class VideoButton> mADButton;
    Ref<SceneObject> mEff;
    Ref<SceneObject> mEff_Open;
    std::vector<Ref<SceneObject>> mYellow;
    std::vector<Ref<SceneObject>> mBlue;
    Ref<SceneObject> mRotateTrans;
    /// The game that the spin was won in.
    Ref<class GameBase> mGame;
    float startDur = kStartSpeed;
    bool isRotate = false;
    float mCurTime = 0;
    float TargetAngel = 0;
    int ID = 0;
    bool isChangeLight = false;
    bool isChangeLight1 = false;
    bool isbegin = false;
    bool mRewarded = false;
};

} // namespace vexa
