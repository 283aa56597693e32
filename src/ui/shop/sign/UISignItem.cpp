/*
 * Draws one cell of the sign-in strip from the numbers that the panel hands it. To fill the strip
 * the panel calls SetDayIndex, SetData and FreshBgState in that order: SetData passes on to
 * SetAward, and FreshBgState reads the weekday that SetDayIndex stored. ShowSign plays the signing
 * effect on the matching cell, and HideFlag ends it 1.2 seconds later with the still check mark.
 */
#include "ui/shop/sign/UISignItem.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

constexpr const char* kTodayCell = "Tile_sky";
constexpr const char* kBigPrizeCell = "Tile_gold";
constexpr const char* kDayCell = "Tile_violet";

// Five pieces read "5" when bare and "x5" otherwise.
std::string CountText(const AwardItem& item, bool bare) {
    return bare ? std::to_string(item.propNum) : "x" + std::to_string(item.propNum);
}

} // namespace

VEXA_COMPONENT(UISignItem);

void UISignItem::Describe(Fields& fields) {
    fields.Part("dayName", m_Day).Part("cell", m_Bg).Part("signed", m_SignFlag);
    fields.Part("one", mAwardOne).Part("icon", m_AwardIcon).Part("count", m_WardNum);
    fields.Part("two", mAwardTwo).Part("icon1", mAwardIcon1).Part("count1", mWardNum1);
    fields.Part("icon2", m_AwardIcon2).Part("count2", m_WardNum2);
    fields.Attribute("signedAlpha", mSignedAlpha).Attribute("tomorrowColor", mTomorrowColor);
}

void UISignItem::OnCreate() {
    for (Label* label : {m_WardNum.Get(), mWardNum1.Get(), m_WardNum2.Get()})
        label->SetText("");
    m_SignFlag->SetActive(false);
}

std::string UISignItem::GetDayIndex(int day) {
    if (day < 1 || day > kDaysPerWeek)
        return "";
    // The text keys run one ahead of the day: day 1 reads UI_SignIn_Text2 and day 7 reads
    // UI_SignIn_Text8.
    return CommonTools::FormatLan(fmt::format("UI_SignIn_Text{}", day + 1));
}

void UISignItem::SetDayIndex(SignDayType type, int day, int canSignDay) {
    mCurDayIndex = day;
    if (type == SignDayType::Today) {
        m_Day->SetText(CommonTools::FormatLan("UI_SignIn_Text9"));
    } else if (type == SignDayType::Tomorrow) {
        m_Day->SetText(CommonTools::FormatLan("UI_SignIn_Text14"));
        // Tomorrow's name is tinted only when no day is left open to sign.
        if (canSignDay <= 0)
            m_Day->SetTint(mTomorrowColor);
    } else {
        m_Day->SetText(GetDayIndex(day));
    }
}

void UISignItem::SetData(int shownDay, int canSignDay, int lastSigned) {
    mCurReailDay = shownDay;
    mCurCanSignDay = canSignDay;
    mAllCanSignDay = lastSigned;
    // SetAward compares the day with mAllCanSignDay, so that field has to be stored first.
    SetAward(mCurReailDay);

    const bool isSigned = mCurReailDay <= lastSigned;
    m_SignFlag->SetActive(isSigned);
    const float alpha = isSigned ? mSignedAlpha : 1.0f;
    m_Bg->SetAlpha(alpha);
    m_Day->SetAlpha(alpha);
}

void UISignItem::SetAward(int day) {
    // A signed day shows no award: both layouts go off and the rows are not looked up.
    if (day <= mAllCanSignDay) {
        mAwardOne->SetActive(false);
        mAwardTwo->SetActive(false);
        return;
    }
    const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(day));
    const std::vector<AwardItem> items = CommonTools::AnalysisAward(row ? row->Award : "");
    if (items.empty())
        return;
    mAwardOne->SetActive(items.size() == 1);
    mAwardTwo->SetActive(items.size() >= 2);
    if (items.size() == 1) {
        const PropType type = CommonTools::Proptype(items[0].propId);
        m_AwardIcon->SetSpriteName(CommonTools::PropIcon(items[0].propId));
        MakePixelPerfect(*m_AwardIcon, type, 0.8f);
        m_WardNum->SetText(CountText(items[0], type == PropType::Coin));
        return;
    }
    mAwardIcon1->SetSpriteName(CommonTools::PropIcon(items[0].propId));
    MakePixelPerfect(*mAwardIcon1, CommonTools::Proptype(items[0].propId), 0.65f);
    // In a pair the first count is always bare, the second only for coins.
    mWardNum1->SetText(CountText(items[0], true));
    const PropType second = CommonTools::Proptype(items[1].propId);
    m_AwardIcon2->SetSpriteName(CommonTools::PropIcon(items[1].propId));
    MakePixelPerfect(*m_AwardIcon2, second, 0.65f);
    m_WardNum2->SetText(CountText(items[1], second == PropType::Coin));
}

void UISignItem::MakePixelPerfect(Sprite& sprite, PropType type, float coinScale) {
    // A coin takes the caller's scale, 0.8 alone and 0.65 in a pair; a prop or a ball is 0.8 in
    // both layouts.
    const float scale = type == PropType::Coin                               ? coinScale
                        : (type == PropType::Prop || type == PropType::Ball) ? 0.8f
                                                                             : 1.0f;
    sprite.Object().SetLocalScale(scale);
}

void UISignItem::FreshBgState(bool today) {
    // Today wins over the big prize, so a seventh day that is also today gets kTodayCell.
    m_Bg->SetSpriteName(today ? kTodayCell : mCurDayIndex == kDaysPerWeek ? kBigPrizeCell : kDayCell);
}

void UISignItem::ShowSign() {
    // The panel calls this on every cell, and only the one showing the day to sign goes on. A cell
    // that was never filled holds 1 and 0, which do not match.
    if (mCurReailDay != mCurCanSignDay)
        return;
    mAwardOne->SetActive(false);
    mAwardTwo->SetActive(false);
    mTickedDay = mCurReailDay;
    mSignFlag = AddEffect("UIEffect/Eff_Sign_DuiGou", m_SignFlag->Parent(), m_SignFlag->LocalPosition());
    AddEffect("UIEffect/Eff_qiandao", &Object());
    DelayCall(1.2, &UISignItem::HideFlag);
}

void UISignItem::HideFlag() {
    if (mSignFlag)
        mSignFlag->SetActive(false);
    // The server's answer may have come first and rolled the strip on: then this cell shows tomorrow, unticked.
    if (mCurReailDay == mTickedDay)
        m_SignFlag->SetActive(true);
}

} // namespace vexa
