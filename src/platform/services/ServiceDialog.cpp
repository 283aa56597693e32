#include "platform/services/ServiceDialog.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerListener.h"

namespace vexa {

VEXA_COMPONENT(ServiceDialog);

void ServiceDialog::Show(const std::string& templatePath, Delegate<void(bool)> answer, const std::string& detail) {
    const auto layout = AssetLibrary::Get().Load<Template>(templatePath);
    ServiceDialog* dialog = layout ? layout->Instantiate(Scene::Find("UIRoot")).Get<ServiceDialog>() : nullptr;
    if (!dialog)
        return answer(false);
    dialog->mAnswer = std::move(answer);
    if (dialog->mDetail)
        dialog->mDetail->SetText(detail);
}

void ServiceDialog::Describe(Fields& fields) {
    fields.Part("accept", mAccept).OptionalPart("decline", mDecline).OptionalPart("detail", mDetail);
}

void ServiceDialog::OnCreate() {
    PointerListener::Of(*mAccept).Clicked.Add({this, [this] { Answer(true); }});
    if (mDecline)
        PointerListener::Of(*mDecline).Clicked.Add({this, [this] { Answer(false); }});
}

void ServiceDialog::Answer(bool yes) {
    Object().Destroy();
    std::exchange(mAnswer, nullptr)(yes);
}

} // namespace vexa
