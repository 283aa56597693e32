/*
 * Readies one scene object with its lines for a segment, then sets their points in one of two
 * ways: the dotted look runs along the object's own x axis and turns the object, while the golden
 * look leaves the rotation alone and converts the end point.
 */
#include "board/AimLine.h"

#include "board/Spawn.h"
#include "platform/widgets/Line.h"

namespace vexa {

void AimLine::DrawLine(Vec2 start, Vec2 end, SceneObject* parent, int length) {
    if (Prepare(false, start, parent))
        DrawNormal(start, end, length);
}

void AimLine::DrawNormal(Vec2 start, Vec2 end, int length) {
    // Dividing by the scale turns a world distance into the object's own units: 250 at a scale of
    // 0.8 is 312.5, cut to 312.
    float width = std::trunc(glm::distance(start, end) / mTrans->WorldScale().x);
    if (length > 0)
        width = std::min(width, static_cast<float>(length));
    mTrans->SetLocalAngle(GetAngle(start, end));
    for (const Ref<Line>& line : mLines)
        line->SetPoints({0, 0}, {width, 0});
}

void AimLine::DrawGoldLine(Vec2 start, Vec2 end, SceneObject* parent, bool last) {
    if (Prepare(true, start, parent))
        SetGoldLine(end, last);
}

void AimLine::SetGoldLine(Vec2 end, bool last) {
    for (const Ref<Line>& line : mLines) {
        // The conversion depends on where the object stands, so Prepare must have moved it to the
        // start first.
        line->SetPoints({0, 0}, line->Object().WorldToLocal(end));
        line->SetColors(line->Tint(), last ? line->Tint().WithAlpha(0) : line->Tint());
    }
}

bool AimLine::Prepare(bool isGold, Vec2 start, SceneObject* parent) {
    // Each look has its own template, so a change of look starts from a new object.
    if (std::exchange(mIsGold, isGold) != isGold)
        DestroyLine();
    // The object can have died without DestroyLine, so this asks whether it is alive, and a new
    // one has its lines gathered afresh.
    if (!mTrans.GetIfAlive()) {
        mTrans = Spawn(isGold ? "GameEffect/Eff_huangjinmiaozhun" : "GameNew/AimLine", parent);
        if (!mTrans)
            return false;
        const std::vector<Line*> lines = mTrans->GetAllInTree<Line>();
        mLines.assign(lines.begin(), lines.end());
    }
    mTrans->SetActive(true);
    mTrans->SetWorldPosition(start);
    return true;
}

void AimLine::ShowLine(bool bshow) {
    if (mTrans)
        mTrans->SetActive(bshow);
}

void AimLine::DestroyLine() {
    if (mTrans)
        mTrans->Destroy();
    mTrans = nullptr;
    mLines.clear();
}

float AimLine::GetAngle(Vec2 start, Vec2 end) {
    return AngleBetween(0, AngleOf(end - start));
}

} // namespace vexa
