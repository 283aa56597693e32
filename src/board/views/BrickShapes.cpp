/*
 * Fits the view of each kind of brick to its brick's data: size in cells, reach, direction, number
 * of balls, or open state. Describe ties fields to the template's parts and attributes. Init does
 * the work of the start, such as noting template sizes or setting a picture spinning, and FreshImg
 * then sizes or switches the pictures from that data. The shapes that resize work from noted or
 * constant one-cell measures, so refreshing again does not add up; the door is different, as each
 * refresh turns it over.
 */
#include "board/views/BrickShapes.h"

#include "board/Brick.h"
#include "config/GameConfig.h"
#include "game/BoardGame.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

// Pictures have a clear margin. Boxes are a little larger than a cell, so that no ball finds a seam between two.
constexpr float kSquareMargin = 28;
constexpr float kSquareBoxMargin = 5;
constexpr float kTriangleMargin = 32;

// Measures for one cell, multiplied by Cells().x when the shape is refreshed: at 2 the radius is
// 90 and the offset (-6, -8).
constexpr float kBurstRadius = 45;
constexpr Vec2 kBurstOffset{-3, -4};
constexpr float kBurstFontSize = 36;
constexpr float kShieldBadgeX = 495;

// A positive angle turns anticlockwise. A time of 0 or less leaves the object still.
void Spin(SceneObject& object, bool anticlockwise, float secondsPerTurn) {
    if (secondsPerTurn > 0)
        Tween::Rotate(object, anticlockwise ? 360.f : -360.f, secondsPerTurn).Loop();
}

} // namespace

VEXA_COMPONENT(Shape_Square);
VEXA_COMPONENT(Shape_Brust);
VEXA_COMPONENT(Shape_AddBall);
VEXA_COMPONENT(Shape_ContainBall);
VEXA_COMPONENT(Shape_Door);
VEXA_COMPONENT(Shape_Send);
VEXA_COMPONENT(Shape_Cannon);
VEXA_COMPONENT(Shape_Rotate);
VEXA_COMPONENT(Shape_MoveBound);
VEXA_COMPONENT(Shape_ReBound);
VEXA_COMPONENT(Shape_Triangle_LB);
VEXA_COMPONENT(Shape_Triangle_LT);
VEXA_COMPONENT(Shape_Triangle_RB);
VEXA_COMPONENT(Shape_Triangle_RT);
VEXA_COMPONENT(Shape_Triangle_Equil);
VEXA_COMPONENT(Shape_Bomb);
VEXA_COMPONENT(Shape_Laser);
VEXA_COMPONENT(Shape_Ding);
VEXA_COMPONENT(Shape_Empty);
VEXA_COMPONENT(Shape_Coin);
VEXA_COMPONENT(Shape_Iron);
VEXA_COMPONENT(Shape_Circle);
VEXA_COMPONENT(Shape_Lightning);
VEXA_COMPONENT(Shape_Prism);
VEXA_COMPONENT(Shape_Scatte);
VEXA_COMPONENT(Shape_Snow);
VEXA_COMPONENT(Shape_Split);
VEXA_COMPONENT(Shape_Recover);

void Shape_Square::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("flash", mAnimTexture).Part("flashClip", mLoopPlayAnim);
}

void Shape_Square::FreshImg() {
    const Vec2 size = Cells() * kBrickPitch;
    mImg->SetSize(size + kSquareMargin);
    mAnimTexture->SetSize(size + kSquareMargin);
    // The box follows the picture's size with its own smaller margin; a collider of another type
    // keeps its size.
    if (auto* box = dynamic_cast<BoxCollider*>(GetCollider()))
        box->SetSize(size + kSquareBoxMargin);
}

void Shape_Square::PlayAnim(const std::string&) {
    mLoopPlayAnim->Play();
}

void Shape_Triangle::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("sheen", mSheen);
}

void Shape_Triangle::Init() {
    Shape::Init();
    // The number's place and the polygon are noted before any scaling, since FreshImg multiplies
    // them anew each time.
    mNumPlace = mNum->Object().LocalPosition();
    if (const auto* polygon = dynamic_cast<PolygonCollider*>(GetCollider()))
        colliderSize = polygon->Points();
}

void Shape_Triangle::FreshImg() {
    const Vec2 scale(Cells().y, Cells().x);
    mImg->SetSize(scale * kBrickPitch + kTriangleMargin);
    mSheen->SetSize(mImg->Size());
    mNum->Object().SetLocalPosition(mNumPlace * scale);
    // Scales a copy, so the noted points stay those of one cell. Scaling the collider's current
    // points instead would enlarge the brick further at every refresh.
    std::vector<Vec2> points = colliderSize;
    for (Vec2& point : points)
        point *= scale;
    if (auto* polygon = dynamic_cast<PolygonCollider*>(GetCollider()))
        polygon->SetPoints(std::move(points));
}

void Shape_Brust::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("body", mAni);
}

void Shape_Brust::Init() {
    Shape::Init();
    mBaseSize = mImg->Size();
}

void Shape_Brust::FreshImg() {
    // The number and the circle follow the x count alone, since a circle has a single radius,
    // while the picture takes both counts.
    const float scale = Cells().x;
    mImg->SetSize(mBaseSize * Cells());
    mNum->SetFontSize(kBurstFontSize * scale);
    mNum->Object().SetLocalPosition(kBurstOffset * scale);
    if (auto* circle = dynamic_cast<CircleCollider*>(GetCollider())) {
        circle->SetRadius(kBurstRadius * scale);
        circle->SetOffset(kBurstOffset * scale);
    }
}

void Shape_Brust::PlayAnim(const std::string& animName) {
    mAni->Play(animName);
}

void Shape_AddBall::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("oneBall", mBalls[0]).Part("twoBalls", mBalls[1]).Part("threeBalls", mBalls[2]);
}

void Shape_AddBall::FreshImg() {
    int count = 0;
    // The count runs 1, 2, 3 along the pictures, so a value of 2 shows only the second. A value
    // outside 1 to 3 hides them all.
    for (const Ref<SceneObject>& picture : mBalls)
        picture->SetActive(++count == Data().mBallValue);
}

void Shape_ContainBall::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("addNum", mAddNum);
}

void Shape_ContainBall::Init() {
    Shape::Init();
    FreshAddNum(Data().mBallValue);
}

void Shape_ContainBall::FreshAddNum(int num) {
    mAddNum->SetText(std::to_string(num));
}

void Shape_Reach::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("horizontal", mPictures.horizontal).Part("vertical", mPictures.vertical);
    fields.Part("cross", mPictures.cross).Part("around", mPictures.around);
}

void Shape_Reach::FreshImg() {
    using enum DirctionType;
    // Each picture is switched on or off, so the one shown before goes away when the direction
    // changes.
    for (const DirctionType reach : {Horizontal, Vertical, Cross, Around})
        mPictures[reach]->SetActive(reach == Data().mDirType);
}

void Shape_Door::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("open", mOpen).Part("closed", mClose);
}

void Shape_Door::Init() {
    Shape::Init();
    // Holds the opposite of the record, because the first FreshImg flips it: a record that is open
    // gives false here, then SetState(true). Until that refresh, State() gives the opposite of the
    // record.
    bOpen = !Data().bOpen;
}

void Shape_Door::SetState(bool open) {
    bOpen = open;
    mOpen->SetActive(open);
    mClose->SetActive(!open);
    // A door may have no number; one that has shows it only while open.
    if (mNum)
        mNum->SetActive(open);
}

void Shape_Send::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("in", sendIn).Part("out", sendOut).Part("closed", sendClose);
}

void Shape_Send::Init() {
    Shape::Init();
    const bool isEntrance = Data().mBlockType == BlockType::SendIn;
    // Only the entrance starts solid; the exit shows its own picture and does not block.
    SetSolid(isEntrance);
    sendIn->SetActive(isEntrance);
    sendOut->SetActive(!isEntrance);
    sendClose->SetActive(false);
}

// Meant for an entrance: on an exit it would hide the exit's picture and could make it solid.
void Shape_Send::ChangeState(bool bOpen) {
    SetSolid(bOpen);
    sendIn->SetActive(bOpen);
    sendOut->SetActive(false);
    sendClose->SetActive(!bOpen);
}

void Shape_Cannon::Init() {
    Shape::Init();
    // The configured value is used as seconds per turn, so a larger one turns the cannon more
    // slowly.
    Spin(mImg->Object(), Data().mDirType == DirctionType::L, GameConfig::CannonSpeed());
}

void Shape_Rotate::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Attribute("turnTime", mTurnTime);
}

void Shape_Rotate::Init() {
    Shape::Init();
    Spin(mImg->Object(), Data().mRotateType == RotateType::Anticlockwise, mTurnTime);
}

void Shape_MoveBound::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.Part("arrows", mArrows);
}

void Shape_MoveBound::FreshImg() {
    // Only whether the step crosses lines counts, not its sign, so steps of 1 and -1 lines both
    // give 90.
    mArrows->SetLocalAngle(StepOf(Data().mDirType).lines != 0 ? 90 : 0);
}

void Shape_ReBound::Describe(Fields& fields) {
    Shape::Describe(fields);
    fields.OptionalPart("badge", mHunDun);
}

void Shape_ReBound::Init() {
    Shape::Init();
    if (!mHunDun)
        return;
    // Needs the brick and its game to be set before Init. A launcher at exactly x = 0 counts as
    // left, which puts the badge at 495; its height stays as the template has it.
    const bool launcherIsLeft = GetBrick()->Game().ShootPos().x <= 0;
    mHunDun->SetLocalPosition({launcherIsLeft ? kShieldBadgeX : -kShieldBadgeX, mHunDun->LocalPosition().y});
}

} // namespace vexa
