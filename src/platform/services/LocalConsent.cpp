#include "platform/services/LocalConsent.h"

#include "platform/engine/Prefs.h"
#include "platform/engine/Scheduler.h"
#include "platform/services/ServiceDialog.h"

namespace vexa {
namespace {

constexpr const char* kAgreedKey = "consent.agreed";
constexpr const char* kPersonalAdsKey = "consent.personalAds";

} // namespace

void LocalConsent::Ask(Delegate<void(const std::string&)> answer) {
    mAnswer = std::move(answer);
    Scheduler::After(0, {this, &LocalConsent::Decide});
}

bool LocalConsent::HasAgreed() const {
    return Prefs::GetInt(kAgreedKey) == 1;
}

bool LocalConsent::AllowsPersonalAds() const {
    return HasAgreed() && Prefs::GetInt(kPersonalAdsKey, 1) == 1;
}

void LocalConsent::SetAllowsPersonalAds(bool allowed) {
    Prefs::SetInt(kPersonalAdsKey, allowed);
}

void LocalConsent::Decide() {
    if (mScripted)
        Finish(*mScripted);
    else if (HasAgreed())
        Finish(true);
    else
        ServiceDialog::Show("Services/ConsentDialog", {this, &LocalConsent::Finish});
}

void LocalConsent::Finish(bool agreed) {
    if (agreed)
        Prefs::SetInt(kAgreedKey, 1);
    mAnswer(agreed ? "true" : "false");
}

} // namespace vexa
