#include "events/Activity.h"

#include "events/ActivityManager.h"

namespace vexa {

void Activity::Init() {
    ActivityManager::RegisteEvt(mActObserver);
}

void Activity::Fin() {
    ActivityManager::UnRegisteEvt(mActObserver);
}

} // namespace vexa
