/*
 * Lays out a brick game's board in its own space and then scales the whole to fit the room
 * allowed. Resize sets the pitch, size and column count that MakeCell and the wall distances rely
 * on, so it has to come first. Sprites of the frame, loss line and cells are handed to the shared
 * picture when the scene has one.
 */
#include "game/GameArea.h"

#include "board/views/BoardPicture.h"
#include "framework/TimeManager.h"
#include "game/GameAssets.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(GameArea);

void GameArea::Describe(Fields& fields) {
    fields.Attribute("maxSize", mMaxSize).Attribute("centered", mCentered);
    fields.Part("GameEntitys", mEntities).Part("Grids", mGrids).Part("gridItem", mCell).Part("CameraGame", mCamera);
    fields.Part("Bricks", mBricks).Part("Lines", mLines).Part("Balls", mBalls).Part("StartPos", mStartPos);
    fields.Part("L", mLeft).Part("R", mRight).Part("U", mTop).Part("Frame", mFrame).Part("LossLine", mLossLine);
    fields.OptionalPart("Bg", mBackdrop).OptionalPart("Picture", mPicture);
}

// The origin of the board's own space is the middle of its bottom edge, so the launcher and the return line stay put.
void GameArea::Resize(int lines, int columns, float cellScale) {
    mColumns = columns;
    mPitch = mCell->Width() * cellScale;
    // With 10 lines, 8 columns and a pitch of 50 the board is 400 by 500: the walls stand at x
    // -200 and 200, the top at y 500.
    mSize = Vec2(columns, lines) * mPitch;

    mLeft->SetLocalPosition({-mSize.x / 2, 0});
    mRight->SetLocalPosition({mSize.x / 2, 0});
    mTop->SetLocalPosition({0, mSize.y});
    // The frame's offset below the origin gives its margin: placed at y -12, it becomes 24 larger
    // than the board both ways.
    const float margin = -mFrame->Object().LocalPosition().y;
    mFrame->SetSize(mSize + 2 * margin);
    mLossLine->SetSize({mSize.x, mPitch});
    TakeIntoPicture(*mFrame);
    TakeIntoPicture(*mLossLine);

    // Capped at 1, so a small board is not enlarged. The tighter direction decides: 750 by 800 in
    // a room of 600 by 800 gives 0.8.
    const float fit = std::min({1.f, mMaxSize.x / mSize.x, mMaxSize.y / mSize.y});
    mEntities->SetLocalScale(mEntities->LocalScale() * fit);
    // The origin is on the bottom edge, so centring moves the board down by half its scaled
    // height: 500 high at scale 0.8 goes to y -200.
    if (mCentered)
        mEntities->SetLocalPosition({0, -mSize.y / 2 * mEntities->LocalScale().y});
}

SceneObject& GameArea::MakeCell(int line, int column) {
    SceneObject& cell = mCell->Object().Clone(mGrids);
    // Lines and columns count from 1, so with 8 columns the first cell is named 9.
    cell.SetName(std::to_string(line * mColumns + column));
    cell.SetLocalPosition({(column - 0.5f) * mPitch - mSize.x / 2, mSize.y - (line - 0.5f) * mPitch});
    cell.SetActive(true);
    TakeIntoPicture(*cell.Get<Widget>());
    return cell;
}

void GameArea::TakeIntoPicture(Widget& widget) {
    // A widget that is not a Sprite is left as it is, and so is every widget when there is no
    // picture.
    if (auto* sprite = dynamic_cast<Sprite*>(&widget); sprite && mPicture)
        mPicture->Take(*sprite);
}

void GameArea::ShowBackdrop() {
    if (!mBackdrop)
        return;
    InstantiateAsset("UIEffect/Eff_beijing_xingkong", *mBackdrop);
    if (TimeManager::Instance().IsChristmas()) {
        InstantiateAsset("UIEffect/Eff_Christmas_dengguan", *mBackdrop);
        mBackdrop->GetInTree<Picture>()->SetTexture("UI/UITexture/Battle_SD_bg");
    }
    if (auto* sky = mBackdrop->GetInTree<Picture>(); sky && mPicture)
        mPicture->LayOver(*sky);
}

Rect GameArea::Borders() const {
    // The left wall stands at the height of the bottom edge, so its position is the lower left
    // corner; the upper right one takes x from the right wall and y from the top.
    return {mLeft->WorldPosition(), {mRight->WorldPosition().x, mTop->WorldPosition().y}};
}

} // namespace vexa
