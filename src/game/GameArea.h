#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class BoardPicture;
class Camera;
class Widget;

/// The scene objects of a brick game's board. It fits its frame, walls and launch point to the size of the level.
class GameArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sizes the board for that many cells of that scale; one too large for the screen is shrunk to fit.
    void Resize(int lines, int columns, float cellScale);
    /// Makes the object of a cell, at its place on the resized board.
    SceneObject& MakeCell(int line, int column);
    /// Shows the starry sky, dressed for the season, under the board's picture.
    void ShowBackdrop();

    SceneObject& Bricks() const { return *mBricks; }
    SceneObject& Lines() const { return *mLines; }
    SceneObject& Balls() const { return *mBalls; }
    Camera& GameCamera() const { return *mCamera; }

    /// World positions. The borders lie on the inner faces of the walls and of the return line.
    Vec2 StartPos() const { return mStartPos->WorldPosition(); }
    Rect Borders() const;
    /// How far a point is from the left and from the right wall, in the board's units.
    float DistanceToLeft(Vec2 world) const { return mEntities->WorldToLocal(world).x + mSize.x / 2; }
    float DistanceToRight(Vec2 world) const { return mSize.x - DistanceToLeft(world); }

private:
    /// Its image is drawn in the board's picture, when there is one.
    void TakeIntoPicture(Widget& widget);

    /// The most room the board may take, in its own units.
    Vec2 mMaxSize{};
    /// Centres the board on the camera, instead of standing it on a fixed bottom edge.
    bool mCentered = false;

    Ref<SceneObject> mEntities;
    Ref<SceneObject> mGrids;
    Ref<SceneObject> mBricks;
    Ref<SceneObject> mLines;
    Ref<SceneObject> mBalls;
    Ref<SceneObject> mStartPos;
    Ref<SceneObject> mLeft;
    Ref<SceneObject> mRight;
    Ref<SceneObject> mTop;
    Ref<SceneObject> mBackdrop;
    Ref<Widget> mCell;
    Ref<Widget> mFrame;
    Ref<Widget> mLossLine;
    Ref<Camera> mCamera;
    Ref<BoardPicture> mPicture; ///< Draws the frame, the loss line and the cells.

    Vec2 mSize{};
    float mPitch = 0;
    int mColumns = 0;
};

} // namespace vexa
