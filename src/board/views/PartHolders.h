#pragma once

#include <array>

#include "platform/engine/Component.h"

namespace vexa {

/// Names the parts of a template that shows every look of a cell in one object. The game does not read it.
class CellComp final : public Component {
public:
    static constexpr std::array kPartIds{
        "tweenPos",   "baseImg",    "singleImg", "colorImg", "glowImg",   "warningImg", "numDrawer",  "numBlack",
        "numTL",      "numTR",      "numBL",     "numBR",    "numTC",     "addBullet1", "addBullet2", "addBullet3",
        "addBallNum", "effectRoot", "baseObj",   "laserV",   "laserH",    "laserS",     "boomV",      "boomH",
        "boomS",      "boomA",      "scatte",    "doorOpen", "doorClose", "dingOpen",   "dingClose"};

    void Describe(Fields& fields) override;

    /// In the order of kPartIds.
    std::array<Ref<SceneObject>, kPartIds.size()> parts;
};

/// Names the parts of a ball that shows a number. The game does not read it.
class BulletComp final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.OptionalPart("baseImg", baseImg).OptionalPart("numDrawer", numDrawer);
    }

    Ref<SceneObject> baseImg;
    Ref<SceneObject> numDrawer;
};

/// Marks an object with a count of balls. The game does not read it.
class BallInfo final : public Component {
public:
    void Describe(Fields& fields) override { fields.Attribute("ballNum", ballNum); }

    int ballNum = 0;
};

} // namespace vexa
