/*
 * Shows a map of any number of groups with twelve row objects and one set of fifteen level
 * buttons. mRows owns the row objects, m_MapGroupList lists those in use from the lowest group to
 * the highest, and mDetailId names the open group even while no row holds it. FillRows,
 * SetDetailState and Recycle change this state and then call LayOut, which places the rows and
 * moves the buttons to the open one. Scrolling comes after the layout, since it measures the new
 * positions.
 */
#include "ui/home/map/UIMapPanel.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollView.h"
#include "ui/home/map/MapLayout.h"
#include "ui/home/map/UIMapGroupItem.h"
#include "ui/home/map/UIMapLevelItem.h"

namespace vexa {
namespace {

constexpr int kButtonCount = MapLayout::kLevelsPerGroup;
/// The levels shown first: the group of this one and, below it, the two groups before.
constexpr int kLevelsShownBelow = 30;

// A stored 0 means that no level was picked, and the player's current level is used.
int ShownLevel() {
    const int selected = Prefs::GetInt(PlayerKey::SelectLevel);
    return selected != 0 ? selected : GlobalData::CurrentLevel();
}

} // namespace

VEXA_COMPONENT(UIMapPanel);

void UIMapPanel::Describe(Fields& fields) {
    fields.Part("GroupItem", m_GroupItem).Part("Rows", m_Table).Part("Detail", m_Detail).Part("Levels", m_Grid);
    fields.Part("LevelItem", m_LevelItem).Part("Scroll", mScrollView).Part("BackPoint", mBasePosBack);
    fields.Attribute("rowHeight", mRowHeight)
        .Attribute("rowSpacing", mRowSpacing)
        .Attribute("detailOffset", detailOffset);
    fields.Attribute("detailReach", mDetailReach).Attribute("windowPadding", mWindowPadding);
}

void UIMapPanel::Check(Checker& checker) const {
    for (const char* effect : {"UIEffect/Eff_MapFullStar", "UIEffect/Eff_Guanka_now", "UIEffect/Eff_Guanka_caise"})
        checker.Require("template", effect);
}

void UIMapPanel::OnCreate() {
    m_GroupItem->SetActive(true);
    mRows.emplace_back(m_GroupItem);
    // The sample row is itself the first of the twelve, and the sample button below likewise the
    // first of the fifteen.
    while (mRows.size() < MapLayout::kRowCount)
        mRows.emplace_back(Copy<UIMapGroupItem>(m_Table, &m_GroupItem->Object()));
    m_MapLevelList.emplace_back(m_LevelItem);
    while (m_MapLevelList.size() < kButtonCount)
        m_MapLevelList.emplace_back(Copy<UIMapLevelItem>(&m_Grid->Object(), &m_LevelItem->Object()));
    for (int index = 0; index < kButtonCount; ++index)
        m_MapLevelList[index]->SetIndex(index);
    m_Grid->Reposition();
    // The place of the detail relative to a row, saved before PlaceDetail moves it to other
    // parents.
    mDetailPosition = m_Detail->LocalPosition();
    m_Detail->SetActive(false);
    // A gift code can move the player on while the map is shown; it is drawn again once, on the next frame.
    AddMessageListener(DataEvt::LevelChange, [this] { mLevelChanged = true; });

    const int level = ShownLevel();
    // The inner max keeps the upper bound at 1 when the table is empty, as clamp needs a range
    // that is not reversed.
    const int group = std::clamp(MapLayout::GroupOfLevel(level), 1, std::max(GroupCount(), 1));
    // Level 50 lies in group 4 and level 20 in group 2, so the rows start at group 2 with group 4
    // open. For level 10 the max gives level 1, so they start at group 1.
    FillRows(MapLayout::GroupOfLevel(std::max(level - kLevelsShownBelow, 1)), group);
    if (UIMapGroupItem* row = RowOf(group))
        ScrollRowTo(*row, mBasePosBack->WorldPosition().y);
    hasScrolled = false;
}

void UIMapPanel::Refresh() {
    if (Prefs::GetInt(PlayerKey::SelectLevel) != 0) {
        Prefs::SetInt(PlayerKey::SelectLevel, 0); // The map keeps showing the level it was opened at.
        return;
    }
    hasScrolled = true;
    BackCurrentLevel();
}

// Has two ways to work. While hasScrolled is false the rows are still round the current group and
// it is enough to open that group if it is closed; otherwise the rows are filled anew and
// scrolled. Callers that need a full redraw set hasScrolled first.
void UIMapPanel::BackCurrentLevel() {
    const int count = GroupCount();
    if (count == 0)
        return;
    // A player who has won every level stays on the last group.
    const int group = std::clamp(MapLayout::GroupOfLevel(GlobalData::CurrentLevel()), 1, count);
    if (!hasScrolled) {
        if (UIMapGroupItem* row = RowOf(group); row && !row->IsOpen())
            SetDetailState(true, *row);
        return;
    }
    // Starts one group lower so that the row before is there as well. FirstGroupOfRows corrects
    // the ends: group 1 asks for 0 and gets 1, and group 20 of 20 asks for 19 and gets 9, which
    // fills rows 9 to 20.
    FillRows(group - 1, group);
    if (UIMapGroupItem* row = RowOf(group))
        ScrollRowTo(*row, mBasePosBack->WorldPosition().y);
    hasScrolled = false;
}

int UIMapPanel::GroupCount() const {
    return int(TableManager::Rows<Record_LevelGroup>().size());
}

UIMapGroupItem* UIMapPanel::RowOf(int group) const {
    for (const Ref<UIMapGroupItem>& row : m_MapGroupList)
        if (row->GroupNumber() == group)
            return row.Get();
    return nullptr;
}

void UIMapPanel::FillRows(int firstGroup, std::optional<int> detail) {
    // Set before the layout, because RowY and PlaceDetail read it.
    mDetailId = detail;
    m_MapGroupList.clear();
    int group = MapLayout::FirstGroupOfRows(firstGroup, GroupCount());
    for (const Ref<UIMapGroupItem>& row : mRows) {
        // A group without a record hides its row, yet the count goes on, so the rows after it
        // still get their own groups.
        const bool used = group <= GroupCount() && GiveGroup(*row, group);
        row->SetActive(used);
        if (used)
            m_MapGroupList.push_back(row);
        ++group;
    }
    LayOut();
}

bool UIMapPanel::GiveGroup(UIMapGroupItem& row, int group) {
    const Record_LevelGroup* record = TableManager::GetRecord<Record_LevelGroup>(group);
    // Checked before the row is touched, so on failure the row still holds its former group.
    if (!record) {
        Log::Error("The map has no group {}", group);
        return false;
    }
    row.SetData(*record, {this, &UIMapPanel::SetDetailState});
    return true;
}

// Higher groups lie higher, and the open group moves up with all above it to make room for its
// levels underneath. With a pitch of 100, an offset of 300 and group 3 open, group 2 is at 100,
// group 3 at 500 and group 4 at 600. The shift does not depend on the open group having a row, so
// rows keep their places when it is recycled.
float UIMapPanel::RowY(int group) const {
    const float y = float(group - 1) * (mRowHeight + mRowSpacing);
    return mDetailId && group >= *mDetailId ? y + detailOffset : y;
}

void UIMapPanel::LayOut() {
    for (const Ref<UIMapGroupItem>& row : m_MapGroupList)
        row->Object().SetLocalPosition({0, RowY(row->GroupNumber())});
    PlaceDetail();
}

void UIMapPanel::PlaceDetail() {
    UIMapGroupItem* owner = mDetailId ? RowOf(*mDetailId) : nullptr;
    for (const Ref<UIMapGroupItem>& row : m_MapGroupList)
        row->SetOpenState(row.Get() == owner);
    // No group is open, or its row now serves another group. The detail is parked on the panel so
    // that it does not travel with a reused row.
    if (!owner) {
        m_Detail->SetParent(&Object());
        m_Detail->SetActive(false);
        return;
    }
    if (m_Detail->Parent() != &owner->Object() || !m_Detail->IsActive()) {
        m_Detail->SetParent(&owner->Object());
        m_Detail->SetLocalPosition(mDetailPosition);
        const Record_LevelGroup& group = *owner->Group();
        for (int index = 0; index < kButtonCount; ++index)
            m_MapLevelList[index]->SetData(MapLayout::LevelOfButton(index, group.MinLevel, group.MaxLevel));
        m_Detail->SetActive(true);
    }
}

void UIMapPanel::SetDetailState(bool show, UIMapGroupItem& row) {
    // Measured before the layout, which can shift the row by detailOffset; scrolling back to this
    // height keeps the tapped row where the player touched it. As there is one mDetailId, opening
    // a group closes the one open before.
    const float before = row.Object().WorldPosition().y;
    mDetailId = show ? std::optional(row.GroupNumber()) : std::nullopt;
    LayOut();
    ScrollRowTo(row, before);
    if (show)
        RevealDetail();
}

void UIMapPanel::ScrollRowTo(const UIMapGroupItem& row, float worldY) {
    mScrollView->MoveByWorld({0, worldY - row.Object().WorldPosition().y});
    mScrollView->SpringBack(); // The first and the last group rest against the ends of the map.
}

void UIMapPanel::RevealDetail() {
    const UIMapGroupItem* owner = mDetailId ? RowOf(*mDetailId) : nullptr;
    if (!owner)
        return;
    const Rect window = mScrollView->WorldRect();
    const float scale = owner->Object().WorldScale().y;
    const float rowY = owner->Object().WorldPosition().y;
    // How far the detail's lower edge, with padding, lies below the window. With scale 1, a window
    // from 0 to 1000, padding 20, a row at 300 and a reach of 500, it is 20 - (300 - 500) = 220. A
    // row 100 high leaves 630 of room above, so the list moves by 220; a reach of 1100 would lack
    // 820 and move by 630 only.
    const float lacking = window.min.y + mWindowPadding * scale - (rowY - mDetailReach * scale);
    // The row itself stays in the window.
    const float room = window.max.y - mWindowPadding * scale - (rowY + owner->Height() / 2 * scale);
    if (const float lift = std::min(lacking, room); lift > 0)
        mScrollView->MoveByWorld({0, lift});
}

void UIMapPanel::OnUpdate() {
    // The exchange clears the flag as it reads it, so several level changes before this update
    // cause one redraw.
    if (std::exchange(mLevelChanged, false)) {
        hasScrolled = true;
        BackCurrentLevel();
    }
    // At most one row moves per update. Once one has, the rows may no longer surround the current
    // group, so BackCurrentLevel has to fill them again.
    if (Recycle())
        hasScrolled = true;
}

bool UIMapPanel::Recycle() {
    // With fewer than twelve groups each already has its row, so there is none to spare.
    if (m_MapGroupList.size() < MapLayout::kRowCount)
        return false;
    const Rect window = mScrollView->WorldRect();
    UIMapGroupItem& bottom = *m_MapGroupList.front();
    UIMapGroupItem& top = *m_MapGroupList.back();
    const float below = window.min.y - bottom.Object().WorldPosition().y;
    const float above = top.Object().WorldPosition().y - window.max.y;
    // The margin of one pitch stops a row from going back and forth. With a pitch of 100, 500
    // below and 300 above move a row up and leave 400 on each side, while 450 and 350 move
    // nothing; without the margin those would swap on every update.
    const float pitch = (mRowHeight + mRowSpacing) * bottom.Object().WorldScale().y;

    // The window is kept in the middle of the rows, so that a row is ready wherever the player scrolls.
    if (above < below - pitch && top.GroupNumber() < GroupCount()) {
        if (!GiveGroup(bottom, top.GroupNumber() + 1))
            return false;
        // Only once the row has its new group does it change places in the list, which keeps the
        // list in ascending order and front and back as the lowest and highest groups.
        std::rotate(m_MapGroupList.begin(), m_MapGroupList.begin() + 1, m_MapGroupList.end());
    } else if (below < above - pitch && bottom.GroupNumber() > 1) {
        if (!GiveGroup(top, bottom.GroupNumber() - 1))
            return false;
        std::rotate(m_MapGroupList.rbegin(), m_MapGroupList.rbegin() + 1, m_MapGroupList.rend());
    } else {
        return false;
    }
    // Positions follow from group numbers alone, so the reused row jumps to its new place while
    // the others stay put, and no scrolling is needed.
    LayOut();
    return true;
}

} // namespace vexa
