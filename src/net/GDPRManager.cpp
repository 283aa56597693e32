/*
 * Shows the consent dialog through the platform bridge and waits for its event. The answer goes to
 * SDKManager and into mAgreed, which IsInited reports; a refusal asks the engine to quit.
 */
#include "net/GDPRManager.h"

#include "platform/engine/Engine.h"
#include "sdk/SDKManager.h"
#include "sdk/bridges/VorkaGDPRUtils.h"

namespace vexa {

bool GDPRManager::Init() {
    VorkaGDPRUtils& bridge = VorkaGDPRUtils::Instance();
    bridge.showGDPRDialog();
    bridge.onGDPRAgreeEvent.Add({this, &GDPRManager::HandleOnGDPRAgreeEvent});
    return true;
}

void GDPRManager::Fini() {
    VorkaGDPRUtils::Instance().onGDPRAgreeEvent.Remove({this, &GDPRManager::HandleOnGDPRAgreeEvent});
}

bool GDPRManager::CheckIsGDPREnforcedCountry() const {
    return VorkaGDPRUtils::Instance().checkIsGDPREnforcedCountry();
}

void GDPRManager::SetGDPRAgreedAdStayInformed(bool isAgreed) {
    VorkaGDPRUtils::Instance().setGDPRAgreedAdStayInformed(isAgreed);
}

void GDPRManager::HandleOnGDPRAgreeEvent(bool isAgreed) {
    // Passed on before mAgreed is set, since that flag is what lets start-up go on.
    SDKManager::Instance().SetGDPRAgreedStatus(isAgreed);
    mAgreed = isAgreed;
    if (!isAgreed)
        Engine::RequestQuit();
}

} // namespace vexa
