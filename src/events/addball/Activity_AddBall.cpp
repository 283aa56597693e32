#include "events/addball/Activity_AddBall.h"

#include <charconv>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "game/GameManager.h"
#include "platform/engine/Prefs.h"

namespace vexa {

void Activity_AddBall::Init() {
    Activity::Init();
    mActObserver.BindEvt(ActivityEvt::GameBegin, {this, &Activity_AddBall::OnGameBegin});
}

std::int64_t Activity_AddBall::RemainTime() const {
    const std::string granted = Prefs::GetString(PlayerKey::AddBallCloseTime);
    if (granted.empty())
        return NewPlayerWindowEnd() - CommonTools::ServerNow();
    std::int64_t end = 0; // A damaged text reads as long past; DataChange reports it.
    std::from_chars(granted.data(), granted.data() + granted.size(), end);
    return end - CommonTools::LocalNow();
}

std::int64_t Activity_AddBall::NewPlayerWindowEnd() const {
    if (mCloseTime != 0)
        return mCloseTime;
    // Until the backend has said when the account was made, the record knows. A new player's first game starts
    // before the account exists: its window starts now. Any other player waits for the backend.
    std::optional<std::int64_t> created = GlobalData::Record().CreationTime();
    if (!created && GlobalData::CurrentLevel() == 1)
        created = CommonTools::ServerNow();
    return created ? *created + GameConfig::NewUserAddBallTime() * kMillisecondsPerHour : 0;
}

void Activity_AddBall::DataChange() {
    const std::string granted = Prefs::GetString(PlayerKey::AddBallCloseTime);
    const std::string created =
        GlobalData::GetUserData(UserMainKey::UserBaseInfo, UserDataKey::CreateTime).value_or("");
    if (!granted.empty())
        mCloseTime = TypeExtend::ToInt64(granted);
    else if (!created.empty())
        mCloseTime = TypeExtend::ToInt64(created) + GameConfig::NewUserAddBallTime() * kMillisecondsPerHour;
}

void Activity_AddBall::OnGameBegin() {
    if (IsOpen())
        GameManager::Instance().SujectMsg<SceneEvt::NewUserAddBall>(kExtraBalls);
}

} // namespace vexa
