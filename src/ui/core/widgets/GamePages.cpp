/*
 * Sends an address to the reader inside the game or to the device, depending on its prefix.
 */
#include "ui/core/widgets/GamePages.h"

#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/core/widgets/UIFitCard.h"

namespace vexa {
namespace {

constexpr std::string_view kGamePage = "page:";

} // namespace

bool IsGamePage(std::string_view address) {
    return address.starts_with(kGamePage);
}

void OpenAddress(const std::string& address, SceneObject& reader, Label& title, Label& body) {
    if (!IsGamePage(address)) {
        Device::Current().openUrl(address);
        return;
    }
    // "page:Terms" leaves "Terms", which leads to the texts "UI_Page_Terms_Title" and
    // "UI_Page_Terms_Body".
    const std::string page = address.substr(kGamePage.size());
    title.SetLanguageText("UI_Page_" + page + "_Title");
    body.SetLanguageText("UI_Page_" + page + "_Body");
    reader.SetActive(true);
    // Fitting measures the body, so it follows the new text. The nearest card above the body is
    // fitted; without one the layout stays as it is.
    for (SceneObject* card = body.Object().Parent(); card; card = card->Parent())
        if (auto* fit = card->Get<UIFitCard>()) {
            fit->Fit();
            break;
        }
}

} // namespace vexa
