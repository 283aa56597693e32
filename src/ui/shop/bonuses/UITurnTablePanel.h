#pragma once

#include <memory>

#include "ui/core/UIDockedView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class GameBase;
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

    /// What the wheel's video pays, in the game it was won in: draws the sector (the next scripted one, or a weighted
    /// draw), spends the wheel's spin of that game and gives the game the sector's bonus, which comes once the game
    /// moves again. The sector, or 0 when there is none.
    static int WinSpin(GameBase& game);
    /// The sector that the next spin lands on: the next scripted one, or a weighted draw; 0 when there is none.
    static int DrawSector();
    int ChosenSector() const { return ID; }
    bool IsSpinning() const { return isRotate; }
    /// The bonus that a sector gives, sent to the running game.
    static void SendBonus(int sector);
    /// The video paid: the wheel spins to the sector that its grant drew.
    void Spin();
    void SpinTo(int sector);
    float DiscAngle() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    std::optional<Vec2> DockPosition() const override { return std::nullopt; }
    void LetGameGo();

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
    /// The sector that the video's grant drew, shared with the grant, which holds nothing else of this screen.
    std::shared_ptr<int> mWon;
    /// Whether this showing holds the game.
    bool mHolding = false;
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
