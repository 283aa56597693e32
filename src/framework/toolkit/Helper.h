#pragma once

#include <string>

#include "platform/base/Math.h"

namespace vexa {

class SceneObject;

/// Odds and ends for development scenes. Angles are degrees, counter-clockwise.
class Helper {
public:
    /// Over a linked list, the action may remove the item it is given.
    template <class List, class Act>
    static void ForEach(List& list, Act act) {
        ForEachNode(list, [&](auto node) { act(*node); });
    }
    template <class List, class Act>
    static void ForEachNode(List& list, Act act) {
        for (auto node = list.begin(); node != list.end();)
            act(node++);
    }

    /// Makes the objects of the template at that asset path; null when there is none.
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent);

    static Vec2 Angle2Vec(float angle) { return DirectionOf(angle); }
    /// In [0, 360).
    static float Vec2Angle(Vec2 direction) { return AngleOf(direction); }
    static float Vec2Angle(Vec2 from, Vec2 to) { return WrapAngle(AngleOf(to) - AngleOf(from)); }
    static Vec2 RotVec2(float angle, Vec2 point) { return Rotated(point, angle); }
    /// Positive when the point is to the left of the line.
    static float GetCross(Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); }
    /// The border counts as inside.
    static bool IsPointInBox(Vec2 corner, Vec2 opposite, Vec2 point) {
        return Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Contains(point);
    }

    /// The hardware address of the first network interface that has one; empty when none has.
    static std::string GetMACAddr();
};

} // namespace vexa
