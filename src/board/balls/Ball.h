#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"
#include "board/GameObj.h"
#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"

namespace vexa {

class Ball;
class BallBev;
class BallShap;
class BoardGame;
class GameEffect;
class Shape;

/// Told what a ball has met; it answers by raising one of the meet events on the ball.
using HitObjectEvent = Delegate<void(Ball&, SceneObject&)>;

/// One ball of the play scene. It can wait without a view; once instantiated its behaviour flies it.
class Ball : public GameObj {
public:
    ~Ball() override;

    virtual BallType Type() const = 0;
    /// Whether a volley launches it.
    virtual bool CanShoot() const = 0;
    /// Asked at each round end; true takes the ball out of the game.
    virtual bool Tidy() { return false; }

    /// Builds the view, far off the board, and the behaviour.
    virtual void Instant(SceneObject* parent);
    /// Ends the view and the behaviour. The ball may be instantiated again.
    void Destroy();
    bool IsInstant() const { return mBehavior != nullptr; }

    /// Sets it flying, shown, from a place in the world.
    void Launch(Vec2 pos, Vec2 direction, float speed);
    /// Takes it out of the volley and hides it.
    void Halt();
    /// One frame's flight.
    void Move() { SubjectMsg(SceneEvt::BallMove); }
    /// Sets the distance per frame.
    virtual void FreshSpeed(float value);
    void Show(bool bshow);
    void UpdatePos(Vec2 pos);
    /// Gives the view the player's skin and size.
    void WearSkin();

    /// The usual answer to meeting anything but the return line: the ball bounces, passes or turns as the hit class
    /// says, and then the brick, if there is one, is hit.
    void AnswerHit(const Shape& shape);
    /// Empty for an object without a Shape.
    static ShapType HitObjShapType(const SceneObject& object);

    /// Dropped while the ball is not instantiated.
    template <class... Args>
    void SubjectMsg(SceneEvt msg, Args&&... args) {
        if (IsInstant())
            mSubject.Notify(msg, std::forward<Args>(args)...);
    }
    template <SceneEvt kEvent, class... Args>
    requires(Payload<kEvent>::template Accepts<Args...>()) void SubjectMsg(const Args&... args) {
        if (IsInstant())
            mSubject.Notify<kEvent>(args...);
    }
    Subject<SceneEvt>& Events() { return mSubject; }

    void AddEffect(std::string_view effPath) { PlayEffect(effPath); }
    /// Shows an effect where the ball is; null when the effect's limits refuse it.
    GameEffect* PlayEffect(std::string_view effPath);
    void PlaySound(const std::string& soundId) const;

    BoardGame& Game() const { return mGame; }
    BallShap* Shap() const { return mShap; }
    float Radius() const;
    /// Of any length.
    Vec2 MoveDric() const { return mMoveDric; }
    void SetMoveDric(Vec2 direction) { mMoveDric = direction; }
    float MoveDis() const { return mMoveDis; }
    /// Flying in the current volley.
    bool IsActive() const { return mIsActive; }
    void SetIsActive(bool isActive) { mIsActive = isActive; }

    HitObjectEvent OnHitObj;
    /// Despite its name, true while the ball TAKES PART in the next volley.
    bool bDisabled = true;
    /// Counted after the plus sign on the launcher.
    bool bExtre = false;

protected:
    /// `name` is given to the view's object.
    Ball(BoardGame& game, const char* name);

    float mMoveDis = 0;

private:
    void MeetObstacle(const Shape& shape);

    BoardGame& mGame;
    const char* mName;
    Subject<SceneEvt> mSubject;
    std::unique_ptr<BallBev> mBehavior;
    Ref<BallShap> mShap;
    Vec2 mMoveDric{};
    int mEffectOwner;
    bool mIsActive = false;
};

} // namespace vexa
