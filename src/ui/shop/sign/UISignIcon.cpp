/*
 * Keeps the red point in step with the stored sign state, at start and at each SignState message.
 */
#include "ui/shop/sign/UISignIcon.h"

#include "data/FuncManager.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {

VEXA_COMPONENT(UISignIcon);

void UISignIcon::Describe(Fields& fields) {
    fields.Part("redPoint", mRedPoint);
}

void UISignIcon::OnCreate() {
    mRedPoint->SetActive(false);
    AddMessageListener(DataEvt::SignState, &UISignIcon::UpdateSignRedpoint);
}

void UISignIcon::UpdateSignRedpoint() {
    const bool pending = GlobalData::GetUserData(UserMainKey::Sign, UserDataKey::IfSign) == "0";
    mRedPoint->SetActive(pending);
    // The red point needs only a pending day; queuing the calendar also needs the sign-in function
    // to be open.
    if (pending && FuncManager::Instance().CheckOpen(FuncKey::SignOpenLimit))
        UIHomePanel::RegisterPop("UISignPanel", PopWeight::Sign, PopType::Once);
}

} // namespace vexa
