#pragma once

#include "board/balls/BallBev.h"

namespace vexa {

/// The player's own ball, which changes its skin when the player does.
class BallBev_Normal final : public BallBev {
public:
    void Init() override;

private:
    void OnChangeUseBall();
};

/// The pickup from an add-ball brick: it falls through everything, and fades on the return line or the shield.
class BallBev_Add final : public BallBev {
    void OnBallMove() override;
    void OnMeetRecover(const EventValues<SceneEvt::MeetRecover>& values) override;
};

/// A ball that flies through prisms without their noticing.
class PrismProofBallBev : public BallBev {
    void OnMeetSceneObj(const CastHit& hit) final;
};

class BallBev_Contain final : public PrismProofBallBev {};
class BallBev_Prism final : public PrismProofBallBev {};

/// A ball with a power that goes off at every brick and add-ball that it meets.
class PoweredBallBev : public PrismProofBallBev {
protected:
    void OnMeetBrick() override;

private:
    void OnMeetAddBall() final;
    virtual void CheckBuf() = 0;
};

class BallBev_Bomb final : public PoweredBallBev {
    void CheckBuf() override;
};

class BallBev_Laser final : public PoweredBallBev {
    void CheckBuf() override;
};

class BallBev_Light final : public PoweredBallBev {
    void OnMeetBrick() override;
    void CheckBuf() override;
};

/// The launcher. It never flies; it wears the looks of the bonuses in the next volley and turns its cannon.
class BallBev_Ready final : public BallBev {
public:
    void Init() override;

private:
    void OnChangeUseBall();
    /// Takes a `SceneObject*`.
    void OnAddBufEff(const EventValues<SceneEvt::AddBuff, 1>& values);
    void OnBeginShoot();
    void OnChangeAimAngle(const EventValues<SceneEvt::ChangeAimAngle>& values);
    void SetCannonAngle(float angle);

    std::vector<Ref<SceneObject>> mEffs;
};

} // namespace vexa
