/*
 * Works out the price of a continue and keeps the count of videos that can replace it. Discount
 * steps live in the user data, video counts in the preferences, and the merge mode differs in prop
 * and allowance.
 */
#include "ui/battle/menus/ContinueTerms.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "platform/engine/Prefs.h"

namespace vexa::ContinueTerms {
namespace {

constexpr int kMergeVideosPerDay = 3;

bool IsMerge() {
    return GlobalData::GameMode() == GameMode::Combine;
}

} // namespace

int DiscountStep() {
    // With nothing stored the step is 0, which means the full price.
    return GlobalData::GetUserInt(UserMainKey::PropDiscounts, UserDataKey::ThreeDiscounts).value_or(0);
}

int FullPrice() {
    return CommonTools::PropCost(IsMerge() ? PropId::RetainThreeLine : PropId::SubThree);
}

double Price() {
    return (1 - DiscountStep() / 10.0) * FullPrice();
}

std::string PriceText() {
    // Fifteen significant digits round the binary error away, and whole prices show no decimals.
    return fmt::format("{:.15g}", Price());
}

// Going from step 3 to 2 raises the price from 70% to 80%, so Price() has to be read before this
// call.
void UseDiscount() {
    const int step = DiscountStep();
    if (step <= 0)
        return;
    GlobalData::UpdateUserData(UserMainKey::PropDiscounts,
                               UserData{UserDataKey::ThreeDiscounts, std::to_string(step - 1)});
    GlobalData::UseContinueDiscount();
}

void RefillMergeVideos() {
    if (!IsMerge())
        return;
    const auto firstVideo = static_cast<std::int64_t>(Prefs::GetFloat(PlayerKey::SubThrFirstTime));
    const DateTime then = CommonTools::FormatTime(firstVideo);
    const DateTime now = CommonTools::FormatTime(CommonTools::LocalNow());
    if (now.year > then.year || now.month > then.month || now.day > then.day)
        Prefs::SetInt(PlayerKey::SubThrTimes, kMergeVideosPerDay);
}

bool HasVideo() {
    // The merge mode also needs its single-use mark, which UseVideo clears.
    return Prefs::GetInt(PlayerKey::SubThrTimes) > 0 && (!IsMerge() || Prefs::GetInt(PlayerKey::SubThrUseOnce) != 0);
}

void UseVideo() {
    const int left = Prefs::GetInt(PlayerKey::SubThrTimes) - 1;
    Prefs::SetInt(PlayerKey::SubThrTimes, left);
    // Only the first video of a full allowance, 3 down to 2, records the time that the daily
    // refill compares with.
    if (left == kMergeVideosPerDay - 1)
        Prefs::SetFloat(PlayerKey::SubThrFirstTime, static_cast<float>(CommonTools::LocalNow()));
    if (IsMerge())
        Prefs::SetInt(PlayerKey::SubThrUseOnce, 0);
}

} // namespace vexa::ContinueTerms
