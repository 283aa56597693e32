/*
 * Holds what the views of bricks have in common: the picture, the number, the collider and one
 * delayed call. Missing parts are tolerated, so a wall can carry the component for its hit class
 * alone. SetSolid has an effect only after Init has looked up the collider, and Data and Cells
 * need SetBrick first, because they use the brick unchecked.
 */
#include "board/views/Shape.h"

#include <algorithm>
#include <memory>

#include "board/Brick.h"
#include "game/BoardGame.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

void Shape::SetBrick(Brick& brick) {
    mBrick = &brick;
}

VEXA_COMPONENT(Shape);

bool ParseAttribute(std::string_view text, ShapType& type) {
    constexpr std::string_view kNames[] = {"Empty", "Brick", "Board", "Recover", "Obstacle", "ReBound"};
    const auto* name = std::ranges::find(kNames, text);
    if (name == std::end(kNames))
        return false;
    // The position in kNames is added to Empty, so the names have to follow the enumerators
    // without gaps: "Recover" at index 3 becomes Empty + 3.
    type = static_cast<ShapType>(static_cast<int>(ShapType::Empty) + (name - kNames));
    return true;
}

void Shape::Describe(Fields& fields) {
    fields.Attribute("hitClass", mType).OptionalPart("num", mNum).OptionalPart("img", mImg);
}

void Shape::Init() {
    mCollider = Object().Get<Collider>();
}

void Shape::FreshImg(const std::string& spritName) {
    if (mImg)
        mImg->SetSpriteName(spritName);
}

void Shape::FreshNum(int num) {
    if (mNum)
        mNum->SetText(std::to_string(num));
}

void Shape::SetSolid(bool solid) {
    if (mCollider)
        mCollider->SetEnabled(solid);
}

void Shape::DelayCall(float delay, Action callBack) {
    // The delay runs on the clock of the brick's game, so a view without a brick drops the
    // request.
    if (!mBrick || mRunningDelayed || Scheduler::IsPending(mDelayed))
        return;
    mDelayed = Scheduler::After(mBrick->Game().Clock(), delay,
                                {this, [this, callBack = std::move(callBack)] {
                                     mRunningDelayed = true;
                                     // Clears the flag on leaving the callback, also by an
                                     // exception; otherwise each later request would be dropped.
                                     const auto done = std::unique_ptr<bool, void (*)(bool*)>(
                                         &mRunningDelayed, [](bool* running) { *running = false; });
                                     callBack();
                                 }});
}

const BlockData& Shape::Data() const {
    return mBrick->Data();
}

Vec2 Shape::Cells() const {
    return {Data().size_x, Data().size_y};
}

} // namespace vexa
