/*
 * Lists the feature keys offered for `funcKey` and, on creation, hands FuncManager's answer
 * straight to SetActive.
 */
#include "data/LimitItem.h"

namespace vexa {

VEXA_COMPONENT(LimitItem);

void LimitItem::Describe(Fields& fields) {
    fields.Choice("funcKey", mFuncKey, "None SignOpenLimit DailyTaskLimit SubScriptionLimit OneDayAddBall");
}

void LimitItem::OnCreate() {
    SetActive(FuncManager::Instance().CheckOpen(mFuncKey));
}

} // namespace vexa
