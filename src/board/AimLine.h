#pragma once

#include <vector>

#include "board/GameObj.h"

namespace vexa {

class Line;

/// One straight segment of the preview of a shot, dotted or golden. Points are in the world. Its object is made when
/// it is first drawn, and kept for as long as it is drawn in the same look.
class AimLine : public GameObj {
public:
    /// Draws it dotted. A `length` above 0 caps it, in the units of the parent.
    void DrawLine(Vec2 start, Vec2 end, SceneObject* parent, int length);
    /// Draws it golden; the last segment fades out.
    void DrawGoldLine(Vec2 start, Vec2 end, SceneObject* parent, bool last);
    void ShowLine(bool bshow);
    void DestroyLine();

    /// The direction from start to end, in degrees from -180 to 180.
    static float GetAngle(Vec2 start, Vec2 end);

private:
    /// Shows the segment's object in the look asked for, at `start`. False when the template is missing.
    bool Prepare(bool isGold, Vec2 start, SceneObject* parent);
    void DrawNormal(Vec2 start, Vec2 end, int length);
    void SetGoldLine(Vec2 end, bool last);

    std::vector<Ref<Line>> mLines;
    bool mIsGold = false;
};

} // namespace vexa
