/*
 * Turns and lights one belt cell's picture from its ConveyorData. SetData first turns the piece
 * and then picks which end effects show; Describe binds the parts that both steps use, and the two
 * effects may be missing.
 */
#include "board/Conveyor.h"

#include <algorithm>

#include "board/BoardCells.h"

namespace vexa {
namespace {

struct Turn {
    DirctionType direction;
    float angle;
    bool backwards = false; ///< The belt runs through the corner piece the other way.
};

using enum DirctionType;
constexpr Turn kTurns[] = {
    {L, 180},    {U, 90},         {D, -90},         {LtoU, 180},       {UtoR, 90},
    {DtoL, -90}, {UtoL, 0, true}, {LtoD, 90, true}, {RtoU, -90, true}, {DtoR, 180, true},
};

} // namespace

VEXA_COMPONENT(Conveyor);

void Conveyor::Describe(Fields& fields) {
    fields.Part("arrow", mJianTou).Part("lightOne", mLightOne).Part("lightTwo", mLightTwo);
    fields.OptionalPart("enter", mEnterEff).OptionalPart("out", mOutEff);
}

void Conveyor::SetData(const ConveyorData& data) {
    SetDriction(data.mDirType);
    SetEnterEff(data);
}

void Conveyor::SetDriction(DirctionType dric) {
    const Turn* turn = std::ranges::find(kTurns, dric, &Turn::direction);
    // A direction that is not listed, such as R, keeps the piece as it rests.
    if (turn == std::end(kTurns))
        return;
    Object().SetLocalAngle(turn->angle);
    if (!turn->backwards)
        return;
    mJianTou->SetLocalAngle(90);
    mLightOne->SetLocalAngle(180);
    mLightTwo->SetLocalAngle(180);
}

void Conveyor::SetEnterEff(const ConveyorData& data) {
    if (!mEnterEff || !mOutEff)
        return;
    const bool isTerminal = data.isHead || data.isEnd;
    const bool isCorner = StepOf(data.mDirType).IsZero();
    // Going down swaps the effects: the head of a straight belt shows the enter effect for L, but
    // the out effect for D. Cells between head and end show neither.
    const bool enters = data.isHead != (data.mDirType == D);
    mEnterEff->SetActive(isTerminal && (isCorner || enters));
    mOutEff->SetActive(isTerminal && (isCorner || !enters));
}

} // namespace vexa
