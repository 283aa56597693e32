/*
 * Decides whether the banner may show, and builds the texts for device ids, versions and
 * multiplied prices. The banner rule joins the shared BannerState with the top screen's row and
 * the player's purchases, and SetBanner turns the outcome into calls to SDKManager. BannerBlocker
 * objects only change the shared count, so the banner itself follows at the next SetBanner.
 */
#include "sdk/SDKHelper.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/resource/AssetUtility.h"
#include "platform/base/Text.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKSettings.h"
#include "sdk/bridges/VorkaNativeUtil.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

struct BannerState {
    // Stays set once EnterMainUI has run.
    bool enteredMainUI = false;
    // Counts the raised blockers, so that several can overlap and the banner stays away until the
    // last is lowered.
    int blockers = 0;
};

BannerState& Banner() {
    return Engine::Service<BannerState>();
}

/// The row of the screen that the banner rule goes by; none while the rule does not apply.
const Record_view* TopScreen() {
    return Banner().enteredMainUI ? UIManager::GetLastViewConfig() : nullptr;
}

// On other screens a raised blocker is ignored, and IsBanner alone speaks for the screen.
bool CanHoldBlockers(const Record_view& screen) {
    return screen.ID == "UIMainPanel" || screen.ID == "UILevelReviewPanel" || screen.ID == "UIPlayResultPanel";
}

constexpr std::string_view kDigits = "0123456789";

/// Takes the next run of digits, and all before it, off the front of the text.
std::string_view TakeDigits(std::string_view& text) {
    // With no digit left, the search returns npos; the minimum turns that into the whole length,
    // so the text ends up empty and so does the result.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return digits;
}

} // namespace

void SDKHelper::EnterMainUI() {
    Banner().enteredMainUI = true;
}

void SDKHelper::SetBanner() {
    if (!TopScreen())
        return;
    // Hiding comes before the level check, so it works at any level. Below kFirstAdLevel a banner
    // that is allowed is simply not asked for.
    if (IsBannerUnwanted())
        SDKManager::Instance().HideBannerAd();
    else if (GlobalData::CurrentLevel() >= kFirstAdLevel)
        SDKManager::Instance().ShowBannerAd();
}

bool SDKHelper::IsBannerUnwanted() {
    const Record_view* screen = TopScreen();
    // A purchase counts even while there is no top screen; the screen and blocker rules need one.
    return IsBuyADFree() || (screen && (!screen->IsBanner || (HasBannerBlocker() && CanHoldBlockers(*screen))));
}

bool SDKHelper::HasBannerBlocker() {
    return Banner().blockers > 0;
}

bool SDKHelper::IsBuyADFree() {
    return GlobalData::isHaveProp(PropId::ADFree) || SDKManager::Instance().SubscriptionInTime();
}

bool SDKHelper::IsHaveGoldenAim() {
    return GlobalData::isHaveProp(PropId::GoldenAim) || SDKManager::Instance().SubscriptionInTime();
}

std::string SDKHelper::GetDeviceId(bool md5) {
    const std::string id = VorkaNativeUtil::getAndroidId();
    return md5 ? AssetUtility::StringFormatToMD5(SDKSettings::Get().packageId + id) : id;
}

std::string SDKHelper::GetDeviceCode() {
    constexpr size_t kHalf = 4;
    // The prefix keeps this digest apart from the one in GetAnalyticsId, which starts from the
    // same Android id. Only the first eight characters are used: "3fa9c04b" becomes "3FA9-C04B".
    std::string code = AssetUtility::StringFormatToMD5("device code:" + VorkaNativeUtil::getAndroidId());
    std::ranges::transform(code, code.begin(), [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    return code.substr(0, kHalf) + "-" + code.substr(kHalf, kHalf);
}

std::string SDKHelper::GetAnalyticsId() {
    return AssetUtility::StringFormatToMD5("analytics:" + VorkaNativeUtil::getAndroidId());
}

std::string SDKHelper::GetVersionCode() {
    return VorkaNativeUtil::getVersionCode();
}

std::string SDKHelper::GetVersionName() {
    return "Ver " + VorkaNativeUtil::getVersionName();
}

std::string SDKHelper::GetShowPrice(std::string_view price, int multiple) {
    constexpr std::size_t kGroupLength = 3;
    constexpr std::int64_t kHundred = 100;

    const std::string_view currency = price.substr(0, price.find_first_of(kDigits));
    std::string whole(TakeDigits(price));
    // Stores write 1,299.00 as well as 1.299,00: only its length tells a group of thousands from the fraction.
    std::string_view next = TakeDigits(price);
    // Joins groups for as long as they have three digits. In "US$1,299.00" the "299" is added to
    // "1", and "00" ends the loop and stays in next as the fraction.
    for (; next.size() == kGroupLength; next = TakeDigits(price))
        whole += next;

    const std::int64_t units = text::ParseInt64(whole).value_or(0);
    // A price without a fraction stays without one: "$5" times 2 is "$10". Thousands separators
    // are not put back.
    if (next.empty() && units >= 1)
        return fmt::format("{}{}", currency, units * multiple);
    // One digit is padded on the right, so "4.5" has 50 hundredths, and digits after the second
    // are dropped. Whole hundredths avoid rounding errors: "4.99" times 2 is 499 * 2 = 998,
    // printed as 9.98.
    const int fraction = text::ParseInt(fmt::format("{:0<2}", next.substr(0, 2))).value_or(0);
    const std::int64_t hundredths = (units * kHundred + fraction) * multiple;
    return fmt::format("{}{}.{:02}", currency, hundredths / kHundred, hundredths % kHundred);
}

void BannerBlocker::SetRaised(bool raised) {
    // Setting the same value again does nothing, so one blocker never adds more than one to the
    // count.
    if (std::exchange(mRaised, raised) == raised)
        return;
    // Raising may create the state, but lowering only looks for it, as the destructor may run when
    // the service no longer exists.
    if (raised)
        ++Banner().blockers;
    else if (auto* state = Engine::FindService<BannerState>())
        --state->blockers;
}

} // namespace vexa
