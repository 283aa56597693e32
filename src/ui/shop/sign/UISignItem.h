#pragma once

#include "config/rows/ProgressRows.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

enum class SignDayType { None, Today, Tomorrow };

/// One day of the sign-in strip: its name, its award and, once signed, a check mark.
class UISignItem final : public UIViewSon {
public:
    static constexpr int kDaysPerWeek = 7;

    void Describe(Fields& fields) override;

    /// `day` is the cell's day of the week, 1 to 7.
    void SetDayIndex(SignDayType type, int day, int canSignDay);
    /// Shows that day of the calendar, signed when it is not after `lastSigned`.
    void SetData(int shownDay, int canSignDay, int lastSigned);
    void SetAward(int day);
    /// Marks the cell as signed, with a flourish, when it is the day being signed.
    void ShowSign();
    /// Gives the cell the look of today, of the week's big prize, or of an ordinary day.
    void FreshBgState(bool today);

    int DayOfWeek() const { return mCurDayIndex; }
    int ShownDay() const { return mCurReailDay; }
    static std::string GetDayIndex(int day);

private:
    void OnCreate() override;
    void HideFlag();
    static void MakePixelPerfect(Sprite& sprite, PropType type, float coinScale);

    Ref<Label> m_Day;
    float mSignedAlpha = 1;
    Color mTomorrowColor;
    Ref<Sprite> m_Bg;
    Ref<SceneObject> m_SignFlag;
    Ref<SceneObject> mAwardOne;
    Ref<Sprite> m_AwardIcon;
    Ref<Label> m_WardNum;
    Ref<SceneObject> mAwardTwo;
    Ref<Sprite> mAwardIcon1;
    Ref<Label> mWardNum1;
    Ref<Sprite> m_AwardIcon2;
    Ref<Label> m_WardNum2;
    Ref<SceneObject> mSignFlag;
    int mCurDayIndex = 1;
    int mCurReailDay = 1;
    /// The day whose tick is being drawn; the strip may have moved on to show another day here by the time it ends.
    int mTickedDay = 0;
    int mCurCanSignDay = 0;
    int mAllCanSignDay = 0;
};

} // namespace vexa
