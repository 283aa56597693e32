#pragma once

#include "game/BoardGame.h"
#include "game/buffs/GameBuffer.h"

namespace vexa {

class Ball_Recover;
class Ball_Shoot;
class GameArea;
class GameRecord_Normal;

/// The game of a designed level: a board of bricks that step down after every volley. It owns the cells, bricks and
/// balls and keeps the score; its turn states drive the rounds. The wide, classic and demo games are variants of it.
class Game_Normal : public BoardGame {
public:
    /// New rows enter below the top line, which stays free for balls to run along.
    static constexpr int kEntryLine = 2;

    Game_Normal();
    ~Game_Normal() override;

    void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) override;
    void Start() override;
    void Stop() override;
    void Clean() override { ClearDieBrick(); }
    bool CanRollback() const override;
    std::shared_ptr<GameDataRecord> Save() const override;
    GameType Type() const override { return GameType::Normal; }

    Lattice* GridsOfRL(int line, int row) const override;
    void SubjectMsg(const std::vector<Lattice*>& grids, SceneEvt evt) override;
    void AddBrick(std::shared_ptr<Brick> brick) override;
    void BrickAttachGrid(Brick* brick, Lattice* grid, bool tachPos) override;
    void BrickUnAttachGrid(Brick* brick, Lattice* grid) override;
    void AddScore(int hp, Vec2 pos) override;
    bool CheckInGameArea(Vec2 pos) const override;
    Vec2 ShootPos() const override;

    // The turn states ask the game for the next one, so that each variant can answer with states of its own.
    virtual void ChangeAimState();
    virtual void ChangeShootState(Vec2 direction);
    virtual void ChangeCleanState(bool roundEnd);
    virtual void ChangeBackState(bool roundFin);

    /// Begins the round on the board and on the screens: the bricks' rules and the props that work once a round.
    virtual void RoundBegin();
    virtual void RoundEnd();
    /// Called each time the player may aim. The round begins at the first of those only: props, buffs and a loss
    /// bring the player back to aiming within it, and a rollback rebuilds a round that then begins again.
    void BeginRoundOnce();
    /// The bricks destroyed so far in this round.
    int DestoryCount() const { return CollideIndex; }

    /// One for each cell of the level, empty ones too, in entering order; then those added during play.
    const BrickList& Bricks() const { return mBricks; }
    /// The level's conveyor belts, with their lines counted on the board.
    const std::vector<ConveyorData>& Conveyors() const { return mConveyors; }
    /// Builds a brick's view and puts it on a cell.
    void PlaceBrick(Brick& brick, Lattice& cell);
    /// Places a brick that is not part of the level, as a buff's: the game owns it until the board is emptied. The
    /// snapshot of the board being aimed at takes it in, so that a rollback to that board gives it back.
    void PlaceExtraBrick(std::shared_ptr<Brick> brick, Lattice& cell);
    /// Owns a brick that stands on no cell and outlasts rounds and rollbacks, as the shield, until the game ends.
    void KeepLoose(std::shared_ptr<Brick> brick);
    /// Takes a brick off all its cells and destroys it.
    void RemoveBrick(Brick& brick);
    void ClearDieBrick();
    /// Works out the range of hit points anew and has the bricks pick their colours from it.
    void CheckImgRefresh();
    /// The cells of a line whose bricks have hit points left.
    std::vector<Lattice*> LiveCellsOfLine(int line) const;
    /// Nothing is left to hit, and nothing waits to enter.
    bool IsCleared() const;
    /// Destroys every brick and ball, ready for a snapshot to rebuild them.
    void EmptyBoard();

    template <class Kind, class... Args>
    Kind& AddNewBall(bool ifHead, Args... args) {
        auto ball = std::make_shared<Kind>(*this, args...);
        AddBall(ball, ifHead);
        return *ball;
    }
    /// Gives every ball another sprite.
    void TryUseBall(std::string icon);
    /// Gives the player balls counted apart on the launcher: bonus balls for the rest of the level, or special ones
    /// for the next volley, at its head or its tail.
    template <class Kind, class... Args>
    void AddBonusBalls(int count, bool ifHead, Args... args) {
        for (; count > 0; --count)
            AddNewBall<Kind>(ifHead, args...).bExtre = true;
    }
    /// The snapshot of the board aimed at takes the balls again as the volley is fired, whatever the player was given
    /// while aiming, so that a rollback to that board gives every one of them back as it was.
    void KeepAimedBalls();

    /// Where the next volley starts: where the first ball of the last one came back.
    Vec2 StartPos() const { return mStartPos; }
    void SetStartPos(Vec2 pos) { mStartPos = pos; }
    /// The launcher, and the marker where the balls gather; each is made when it is first shown or hidden.
    Ball_Shoot* ShootBall() const { return mShootBall.get(); }
    Ball_Recover* RecoverBall() const { return mRecovertBall.get(); }
    void ShowShootBall(bool show);
    void ShowRecoverBall(bool show, Vec2 pos);
    GameArea& Area() const;

    /// Buffs wait here from when they are sent until the player may aim.
    bool HasHeldBuffs() const { return !mHeldBuffs.empty(); }
    BuffList TakeHeldBuffs() { return std::exchange(mHeldBuffs, {}); }

protected:
    /// Builds the cells, bricks and balls of the level on an area of that template.
    void BuildBoard(const std::string& areaPath, SceneObject& gameRoot, std::shared_ptr<LevelData> levelData);
    void DestroyBoard();
    void DestroyBricks();
    /// The parts of RoundBegin and RoundEnd that the screens hear nothing of.
    void BeginRoundOnBoard();
    void EndRoundOnBoard();

    BrickList mBricks;

private:
    /// Bricks on the board outside the level, and bricks on no cell; see PlaceExtraBrick and KeepLoose.
    BrickList mExtraBricks;
    BrickList mLooseBricks;

    friend class GameRecord_Normal;

    /// The snapshot of the board that the player aims at now; none before it is taken, or for a demonstration.
    GameRecord_Normal* AimedSnapshot() const;

    void InitBg();
    void InitGrid();
    void InitConveyors();
    void InitBrick();
    void InitBall();
    void InitEff();
    void UseBallSkin(const std::string& ballId);
    void TellBallsOfSkin();
    void TidyBall();

    void ShakeScreen();
    void OnChangeUseBall(const EventValues<SceneEvt::ChangeUseBall>& values);
    void OnChangeBrokenEff(const EventValues<SceneEvt::ChangeBrokenEffect>& values);
    void OnAddBuff(const EventValues<SceneEvt::AddBuff>& values);

    Ref<GameArea> mGameArea;
    /// Line by line from the top left.
    std::vector<std::unique_ptr<Lattice>> mGrids;
    std::vector<ConveyorData> mConveyors;
    Rect mBorders;
    Vec2 mStartPos{};
    std::shared_ptr<Ball_Shoot> mShootBall;
    std::shared_ptr<Ball_Recover> mRecovertBall;
    BuffList mHeldBuffs;
    int CollideIndex = 0;
    bool mRoundBegun = false;
};

/// A designed level that is not nine columns wide. Its cells are scaled so that the board keeps its width.
class Game_Multi final : public Game_Normal {
public:
    void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) override;
    GameType Type() const override { return GameType::Multi; }
};

} // namespace vexa
