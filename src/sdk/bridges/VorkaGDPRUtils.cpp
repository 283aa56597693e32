/*
 * Passes the game's consent questions to ConsentService and keeps no answer itself. showGDPRDialog
 * hands over onGDPRAgree as the callback, which raises onGDPRAgreeEvent for the listeners.
 */
#include "sdk/bridges/VorkaGDPRUtils.h"

#include "platform/base/Text.h"
#include "platform/services/ConsentService.h"

namespace vexa {

void VorkaGDPRUtils::showGDPRDialog() {
    ConsentService::Get().Ask({this, &VorkaGDPRUtils::onGDPRAgree});
}

bool VorkaGDPRUtils::checkIsGDPREnforcedCountry() const {
    return ConsentService::Get().IsEnforced();
}

bool VorkaGDPRUtils::checkIfGDPRAgreedPolicyUpdates() const {
    return ConsentService::Get().HasAgreed();
}

bool VorkaGDPRUtils::checkIfGDPRAgreedAdStayInformed() const {
    return ConsentService::Get().AllowsPersonalAds();
}

void VorkaGDPRUtils::setGDPRAgreedAdStayInformed(bool isAgreed) {
    ConsentService::Get().SetAllowsPersonalAds(isAgreed);
}

void VorkaGDPRUtils::onGDPRAgree(const std::string& answer) {
    Log::Info("onGDPRAgree {}", answer);
    const bool agreed = text::EqualsIgnoringCase(answer, "true");
    // Both words are checked, so an answer that is neither is logged but raises no event, rather
    // than counting as a refusal.
    if (agreed || text::EqualsIgnoringCase(answer, "false"))
        onGDPRAgreeEvent(agreed);
}

} // namespace vexa
