/*
 * Builds a fixed, repeatable field of colliders for physics work. Everything is laid out in design
 * units around the middle of a root whose scale turns them into world units, while Launcher and
 * WorldInside answer in world units.
 */
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace vexa {

/// A walled 9 x 11 board at the game's scale, with a box, a triangle, a circle or a turned box in every cell.
class MixedBoard {
public:
    static constexpr int kColumns = 9;
    static constexpr int kLines = 11;
    static constexpr float kCell = 124;
    static constexpr float kBallRadius = 0.016f;
    /// Room is left below the bricks, as for the launcher.
    static constexpr Vec2 kInside{kColumns * kCell, (kLines + 3) * kCell};

    explicit MixedBoard(float brickSize) {
        mRoot.SetLocalScale(1 / kDesignUnitsPerWorldUnit);
        // Each wall is one cell thick with its inner face on the edge of kInside: the right one is
        // centred at x = 620 and starts at 558, half of 1116. The extra cell of length makes the
        // walls overlap, which closes the corners.
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            Add<BoxCollider>(side * (kInside + kCell) / 2.f).SetSize(glm::abs(Vec2(side.y, side.x)) * kInside + kCell);
        for (int i = 0; i < kColumns * kLines; ++i) {
            const Vec2 fromTopLeft = (Vec2(i % kColumns, i / kColumns) + 0.5f) * kCell;
            AddBrick(i % 4, {fromTopLeft.x - kInside.x / 2, kInside.y / 2 - fromTopLeft.y}, brickSize);
        }
    }

    // The four walls come first, so brick i is at index 4 + i.
    const std::vector<Collider*>& Colliders() const { return mColliders; }
    Vec2 Launcher() const { return mRoot.LocalToWorld({0, kCell - kInside.y / 2}); }
    Rect WorldInside() const { return mRoot.WorldTransform().Bounds(Rect::Around({}, kInside)); }

private:
    template <class T>
    T& Add(Vec2 position, float angle = 0) {
        SceneObject& object = SceneObject::Create("Piece", &mRoot);
        object.SetLocalPosition(position);
        object.SetLocalAngle(angle);
        return static_cast<T&>(*mColliders.emplace_back(&object.Add<T>()));
    }

    void AddBrick(int kind, Vec2 position, float size) {
        const float half = size / 2;
        if (kind == 0)
            Add<BoxCollider>(position).SetSize({size, size});
        else if (kind == 1)
            Add<PolygonCollider>(position).SetPoints({{-half, -half}, {-half, half}, {half, -half}});
        else if (kind == 2)
            Add<CircleCollider>(position).SetRadius(half);
        else
            Add<BoxCollider>(position, 30).SetSize({size, half});
    }

    SceneObject& mRoot = SceneObject::Create("Board");
    std::vector<Collider*> mColliders;
};

} // namespace vexa
