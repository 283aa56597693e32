/*
 * Draws one group row of the map in a current, past or locked look, chosen by where the player's
 * current level falls against the group's range. The map panel gives the same row to other groups
 * as it scrolls, so SetData can run many times on one object. A tap only reports a wish through
 * OpenCallBack; the answer comes back through SetOpenState, which alone changes showCurDetail and
 * turns the arrow.
 */
#include "ui/home/map/UIMapGroupItem.h"

#include "config/CommonTools.h"
#include "config/LevelData.h"
#include "data/GlobalData.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/LevelMiniature.h"
#include "ui/home/map/MapLayout.h"

namespace vexa {
namespace {

/// Every group counts against three stars for each of fifteen levels, however many it has.
constexpr int kGroupStars = 3 * MapLayout::kLevelsPerGroup;
// A group n without its own icon takes number (n + 5) % 6 + 1: group 1 gets 1, group 6 gets 6, and
// group 7 starts again at 1.
constexpr int kIconCount = 6;
/// The discs that the groups take in turn along the way, so that neighbours differ.
constexpr const char* kGroupDiscs[] = {"Disc_mint", "Disc_sky", "Disc_violet", "Disc_rose", "Disc_gold", "Disc_coral"};

struct RowLook {
    const char* background;
    const char* iconBg;
    const char* openButton;
    const char* progressBg;
};

// A null iconBg marks a look that sets none of its three sprites. SetData tests that field alone,
// so a look has to fill all three or leave all three null.
constexpr RowLook kCurrentRow{"UI/UITexture/Map_Btn_Now", "Map_Icon_bg", "Map_Btn", "Pb_Now"};
constexpr RowLook kPastRow{"UI/UITexture/Map_Btn_Past", "Map_Icon_bg2", "Map_Btn2", "Pb_Past"};
constexpr RowLook kLockedRow{"UI/UITexture/Map_Btn_Not unlocked_d", nullptr, nullptr, nullptr};

// An id that is no number, or not above zero, gives 0, which matches no group because groups count
// from 1.
int ParseGroupNumber(const std::string& id) {
    const std::optional<int> number = text::ParseInt(id);
    return number && *number > 0 ? *number : 0;
}

} // namespace

VEXA_COMPONENT(UIMapGroupItem);

void UIMapGroupItem::Describe(Fields& fields) {
    fields.Part("arrow", m_OpenButton).Part("icon", m_Icon).Part("iconBg", m_IconBg).Part("background", m_Bg);
    fields.Part("openArea", m_OpenArea);
    fields.Part("stars", m_Progress).Part("lockedRange", m_Levellock).Part("range", m_Level);
    fields.Part("progress", m_ProgressBar).Part("progressBg", m_ProgressBg);
    fields.Part("open", m_OpenState).Part("locked", m_LockState).Part("shine", m_SaoGuang);
    fields.Attribute("rowHeight", mRowHeight).Attribute("lockedRowHeight", mLockedRowHeight);
    fields.Attribute("starsColor", mStarsColor).Attribute("fullStarsColor", mFullStarsColor);
    fields.Part("cells", mPicture)
        .Part("groupPicture", mPictureRoot)
        .Attribute("lockedPictureAlpha", mLockedPictureAlpha);
}

void UIMapGroupItem::OnCreate() {
    AddButtonEvent(m_OpenArea, &UIMapGroupItem::OnOpenButton);
}

void UIMapGroupItem::OnOpenButton() {
    // Asks for the opposite of the present state but does not change it here, so the row and the
    // panel cannot disagree about which group is open.
    if (OpenCallBack)
        OpenCallBack(!showCurDetail, *this);
}

void UIMapGroupItem::SetData(const Record_LevelGroup& group, OpenCallback callback) {
    record_LevelGroup = &group;
    mGroupNumber = ParseGroupNumber(group.ID);
    Object().SetName("Group" + group.ID); // Tests and tools find a group's row by it.
    OpenCallBack = std::move(callback);

    const std::string range =
        fmt::format("{} {}-{}", CommonTools::FormatLan("UI_Map_Text1"), group.MinLevel, group.MaxLevel);
    m_Level->SetText(range);
    m_Levellock->SetText(range);
    // Groups without an icon of their own take turns with the map's.
    m_Icon->SetSpriteName(!group.IconFlag.empty()
                              ? group.IconFlag
                              : fmt::format("Map_Group_{}", (mGroupNumber + kIconCount - 1) % kIconCount + 1));
    m_Icon->SetNativeSize();

    const int current = GlobalData::CurrentLevel();
    const bool isCurrent = group.MinLevel <= current && current <= group.MaxLevel;
    // For levels 16-30, a current level of 20 makes the row current, 31 makes it past and 15
    // leaves it locked. The choice has to stay a reference to one of the three constants, because
    // the lines below compare its address with kLockedRow.
    const RowLook& look = isCurrent ? kCurrentRow : group.MaxLevel < current ? kPastRow : kLockedRow;
    m_Bg->SetTexture(look.background);
    m_Bg->SetHeight(&look == &kLockedRow ? mLockedRowHeight : mRowHeight);
    if (look.iconBg) {
        m_IconBg->SetSpriteName(look.iconBg);
        m_OpenButton->SetSpriteName(look.openButton);
        m_ProgressBg->SetSpriteName(look.progressBg);
    }
    // Must be set before ShowPicture, which reads it for the picture's alpha and for the disc.
    bOpen = &look != &kLockedRow;
    ShowPicture(group, isCurrent);
    m_OpenState->SetActive(bOpen);
    m_LockState->SetActive(!bOpen);
    m_SaoGuang->SetActive(isCurrent);

    int stars = 0;
    for (int level = group.MinLevel; level <= group.MaxLevel; ++level)
        stars += GlobalData::GetLevelStar(level);
    // The total is fixed at 45, so 30 stars read "30/45" and fill two thirds of the bar. The full
    // colour and the effect start at 45.
    m_Progress->SetText(fmt::format("{}/{}", stars, kGroupStars));
    m_Progress->SetTint(stars >= kGroupStars ? mFullStarsColor : mStarsColor);
    m_ProgressBar->SetValue(float(stars) / float(kGroupStars));
    m_PassEff.Show(stars >= kGroupStars, "UIEffect/Eff_MapFullStar", m_ProgressBar->Object());
}

void UIMapGroupItem::ShowPicture(const Record_LevelGroup& group, bool isCurrent) {
    // The finale's board is the group's picture; the icon stays for a group that has none.
    const std::shared_ptr<LevelData> finale = LevelMiniature::ReadLevel(group.MaxLevel);
    const int columns = finale ? finale->GridX() : 0;
    // Without a finale, or with one that has no columns, the window height is left alone; this
    // also keeps the division below from dividing by zero.
    if (columns > 0) {
        // The miniature lays its cells on whole units, as here.
        const int cell = LevelMiniature::kMiniatureWidth / columns;
        // Whole-number division drops the remainder. If the width were 100, 11 columns would give
        // cells of 9, and a start row of 8 in a grid of 20 rows a window of 9 * 9 = 81.
        mPicture->SetWindowHeight(float(cell * (std::min(finale->mStartRow, finale->GridY()) + 1)));
    }
    // Draw is called even with a null level, and its result decides which of picture and icon is
    // shown, so exactly one of them is active.
    const bool drawn = mPicture->Draw(finale.get());
    mPictureRoot->Object().SetActive(drawn);
    m_Icon->SetActive(!drawn);
    mPictureRoot->SetAlpha(bOpen ? 1.f : mLockedPictureAlpha);
    // Replaces the backing that SetData has just given a past row, so this has to run after it;
    // the current row keeps its own. Groups 1 and 7 both come to index 0, and adding the size
    // before subtracting 1 keeps group number 0 in range as well.
    if (!isCurrent && bOpen)
        m_IconBg->SetSpriteName(kGroupDiscs[(mGroupNumber + std::size(kGroupDiscs) - 1) % std::size(kGroupDiscs)]);
}

void UIMapGroupItem::SetOpenState(bool open) {
    showCurDetail = open;
    m_OpenButton->Object().SetLocalAngle(open ? 180.f : 0.f);
}

float UIMapGroupItem::Height() const {
    return m_Bg->Height();
}

} // namespace vexa
