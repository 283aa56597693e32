/*
 * Fills three tabbed lists, for balls, effects and the collection, from the rows of
 * BallCollection. Each grid gets its cells once by copying a template, and from then on cell i
 * shows row i in the current order, so sorting has to come before drawing. The ball list and the
 * collection read the same rows in different orders, which is why ShowTabs sorts again at each
 * switch. The panel remembers the cell in use in each list, so a new choice redraws just the old
 * and the new cell.
 */
#include "ui/home/balls/UIBallsPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scheduler.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "ui/home/balls/BallCollection.h"
#include "ui/home/balls/UIBallItem_View1.h"
#include "ui/home/balls/UIBallItem_View3.h"
#include "ui/home/balls/UIEffectItem_View2.h"

namespace vexa {

VEXA_COMPONENT(UIBallsPanel);

namespace {

/// How many lines from either end keep the list at that end when it looks for the item in use.
constexpr int kEffectsFocusPage = 2;
constexpr int kEffectsFocusPopup = 3;
constexpr int kCollectionFocusPage = 5;
constexpr int kCollectionFocusPopup = 6;
// Stands in when the grid reports no columns, and is the line length by which SetBallLable finds
// the cells at the edges.
constexpr int kCollectionColumns = 5;

// A child without the component stays in the result as null, so an index here is also the child's
// index and the row's.
template <class Item>
std::vector<Item*> ItemsOf(const Grid& grid) {
    std::vector<Item*> items;
    for (SceneObject* child : grid.Object().Children())
        items.push_back(child->Get<Item>());
    return items;
}

// Tests only the height of the object's own position, with both borders excluded; a cell partly in
// view counts only if that point lies inside.
bool InBand(const SceneObject& object, const Rect& band) {
    const float y = object.WorldPosition().y;
    return y > band.min.y && y < band.max.y;
}

} // namespace

void UIBallsPanel::Describe(Fields& fields) {
    fields.Part("toggle1", toggle1).Part("toggle2", toggle2).Part("toggle3", toggle3);
    fields.Part("btnLeft", btnLeft).Part("btnMid", btnMid).Part("btnRight", btnRight);
    fields.Part("view1", view1).Part("view2", view2).Part("view3", view3);
    fields.Part("grid_V1", grid_V1).Part("grid_V2", grid_V2).Part("grid_V3", grid_V3);
    fields.Part("sv_v1", sv_v1).Part("sv_v2", sv_v2).Part("sv_v3", sv_v3);
    fields.Part("m_BallNum_V3", m_BallNum_V3).Part("m_OwnedNum_V3", m_OwnedNum_V3);
    fields.Part("descriptionLable", descriptionLable);
    fields.Attribute("repeatTime", repeatTime).Attribute("popup", mPopup);
    fields.Attribute("hintPadding", mHintPadding)
        .Attribute("hintWidth", mHintWidth)
        .Attribute("hintMargin", mHintMargin);
}

void UIBallsPanel::OnCreate() {
    for (Toggle* toggle : {toggle1.Get(), toggle2.Get(), toggle3.Get()})
        toggle->Changed.Add({this, &UIBallsPanel::OnToggleClick});
    // The popup opens on the collection, the page on the balls.
    toggle1->SetOn(!mPopup);
    toggle3->SetOn(mPopup);

    AddMessageListener(DataEvt::BallChange, &UIBallsPanel::OnBallDateChange);
    // Redraws caused by messages pass false, so the list does not jump away from where the player
    // has scrolled.
    AddMessageListener(DataEvt::BrickBrokenEffectChange, [this] { RefreshView2(false); });
    AddMessageListener(SceneEvt::ChangeUseBall, [this] { RefreshView1(false); });
    AddMessageListener(SceneEvt::ChangeBrokenEffect, [this] { RefreshView2(false); });
    // The effects in view change with scrolling, so the set that plays is collected again when the
    // list comes to rest.
    sv_v2->StoppedMoving.Add({this, &UIBallsPanel::OnDragEnd});

    InitView1();
    InitView2();
    InitView3();
    descriptionLable->SetActive(false);
}

void UIBallsPanel::InitView1() {
    InitView(*grid_V1, BallCollection::Balls().size());
    grid_V1->Repositioned.Add({this, [this] { RefreshView1(true); }});
}

void UIBallsPanel::InitView2() {
    if (!mPopup)
        BallCollection::EnsureDefaultEffect();
    InitView(*grid_V2, BallCollection::Effects().size());
    // A new layout moves the cells, so the list is redrawn and brought to the effect in use again.
    grid_V2->Repositioned.Add({this, [this] { RefreshView2(true); }});
    if (mPopup)
        BallCollection::EnsureDefaultEffect();
}

void UIBallsPanel::InitView3() {
    InitView(*grid_V3, BallCollection::Balls().size());
    grid_V3->Repositioned.Add({this, [this] { RefreshView3(); }});
}

void UIBallsPanel::OnDestroy() {
    // PlayEffects loops for as long as there are cells to play and reads this object's members, so
    // it must not outlive the panel.
    Scheduler::StopRoutines(*this);
    UIViewSon::OnDestroy();
}

// Child 0 is the template. With 3 cells and 8 rows, five copies are added; with more cells than
// rows nothing is removed. An empty grid has nothing to copy and is left alone.
void UIBallsPanel::InitView(Grid& grid, size_t rows) {
    if (grid.Object().ChildCount() == 0)
        return;
    SceneObject& original = grid.Object().Child(0);
    while (size_t(grid.Object().ChildCount()) < rows)
        Copy(&grid.Object(), &original);
    grid.Reposition();
}

void UIBallsPanel::Refresh() {
    ShowTabs();
    ShowNewBallsPoint();
}

void UIBallsPanel::OnToggleClick(bool on) {
    if (on)
        ShowTabs();
}

void UIBallsPanel::ShowTabs() {
    const std::array<std::pair<Toggle*, std::array<SceneObject*, 2>>, 3> tabs{{
        {toggle1.Get(), {btnLeft.Get(), view1.Get()}},
        {toggle2.Get(), {btnMid.Get(), view2.Get()}},
        {toggle3.Get(), {btnRight.Get(), view3.Get()}},
    }};
    for (const auto& [toggle, looks] : tabs)
        for (SceneObject* look : looks)
            look->SetActive(toggle->IsOn());

    // Sorting comes first because the refresh binds rows to cells by index; in the other order the
    // cells would show the previous tab's sequence.
    if (toggle1->IsOn()) {
        BallCollection::SortBalls(BallCollection::CustomSort_V1);
        RefreshView1(true);
    } else if (toggle2->IsOn()) {
        BallCollection::SortEffects();
        RefreshView2(true);
    } else if (toggle3->IsOn()) {
        BallCollection::SortBalls(BallCollection::CustomSort_V3);
        RefreshView3();
    }
}

// The dot stays on while the saved list of newly opened balls has entries. RefreshView3 turns it
// off when it takes that list.
void UIBallsPanel::ShowNewBallsPoint() {
    SetActive(toggle3->Object().Find("RedPoint"), !Prefs::GetString(PlayerKey::OpenBalls).empty());
}

void UIBallsPanel::OnBallDateChange() {
    // While the collection is open the shared rows are in its order, and drawing the first list
    // now would bind them in that order. ShowTabs sorts and redraws that list when its tab is
    // chosen. This also absorbs the message RefreshView3 sends from the page.
    if (toggle3->IsOn())
        return;
    RefreshView1(false);
    ShowNewBallsPoint();
}

void UIBallsPanel::Focus(ScrollView& list, const Grid& grid, int position, int rows, int threshold) const {
    // A grid without a column count is treated as one column, so the line length passed on is
    // never zero.
    const int perLine = grid.Columns() > 0 ? grid.Columns() : 1;
    list.SetRelativePosition(BallCollection::FocusPosition(position, rows, perLine, threshold));
}

void UIBallsPanel::RefreshView1(bool focus) {
    const auto& rows = BallCollection::Balls();
    const std::string trial = Prefs::GetString(PlayerKey::TryUseBallByRewardAD);
    const std::string gameBall = BallCollection::GameBall();
    const std::vector<UIBallItem_View1*> items = ItemsOf<UIBallItem_View1>(*grid_V1);
    // Stops at the shorter of the two, so surplus cells are left untouched and surplus rows are
    // not shown.
    for (size_t index = 0; index < items.size() && index < rows.size(); ++index) {
        UIBallItem_View1* item = items[index];
        if (!item) {
            Log::Error("{} has no UIBallItem_View1", grid_V1->Object().Child(int(index)).Path());
            return;
        }
        const Record_Ball& row = *rows[index];
        item->SetDate(&row, {this, &UIBallsPanel::FreshView1Item});
        if (!mPopup) {
            // On the page a pending trial outranks the saved ball: with "3" saved and "7" on
            // trial, the cell of "7" is remembered as the one in use.
            if ((trial.empty() && row.ID == GlobalData::CurrentBall()) || trial == row.ID)
                currentBallItem_v1 = item;
        } else if (row.Icon == gameBall) {
            FreshView1Item(*item, false);
        }
    }
    // Focusing this list means going back to the top, while the other two look for the item in
    // use.
    if (focus)
        sv_v1->SetRelativePosition(0);
}

void UIBallsPanel::RefreshView2(bool focus) {
    // The playing routine walks this list, so it is stopped before the cells get new rows. If a
    // cell lacks its component, the early return leaves the effects stopped.
    showedItemList.clear();
    Scheduler::StopRoutines(*this);
    const auto& rows = BallCollection::Effects();
    const std::string trial = Prefs::GetString(PlayerKey::TryBrickBrokenEffect);
    const std::string gameEffect = BallCollection::GameEffect();
    const std::vector<UIEffectItem_View2*> items = ItemsOf<UIEffectItem_View2>(*grid_V2);
    int inUse = -1;
    for (size_t index = 0; index < items.size() && index < rows.size(); ++index) {
        UIEffectItem_View2* item = items[index];
        if (!item) {
            Log::Error("{} has no UIEffectItem_View2", grid_V2->Object().Child(int(index)).Path());
            return;
        }
        const Record_BrokenEffect& row = *rows[index];
        item->SetDate(&row, {this, &UIBallsPanel::FreshView2Item});
        if (!mPopup) {
            if ((trial.empty() && row.ID == GlobalData::CurrentBrokenEffect()) || trial == row.ID) {
                currentEffectItem = item;
                inUse = int(index);
            }
        } else if (row.AssetPath == gameEffect) {
            FreshView2Item(*item, false);
            inUse = int(index);
        }
    }
    // The index stays -1 when no row matches, and the list then keeps its position.
    if (focus && inUse >= 0)
        Focus(*sv_v2, *grid_V2, inUse, int(rows.size()), mPopup ? kEffectsFocusPopup : kEffectsFocusPage);
    // Comes after focusing, since the cells in view are found by their position on the screen.
    CollectShownEffects();
}

// Silences every active cell, then gathers those inside the visible band and starts playing them.
// Callers must stop the running routine first, or two loops would play over the same list.
void UIBallsPanel::CollectShownEffects() {
    showedItemList.clear();
    const Rect band = sv_v2->WorldRect();
    for (SceneObject* child : grid_V2->Object().Children()) {
        auto* item = child->Get<UIEffectItem_View2>();
        if (!item || !child->IsActive())
            continue;
        item->PlayEffect(false);
        if (InBand(*child, band))
            showedItemList.emplace_back(item);
    }
    StartRoutine(PlayEffects());
}

// Plays the gathered effects one at a time and wraps round: three cells give 0, 1, 2, 0, and a
// single cell repeats itself. A null entry is skipped but still takes its wait. If the list is
// empty after a wait, the index becomes 0 and the loop ends.
Routine UIBallsPanel::PlayEffects() {
    size_t index = 0;
    while (index < showedItemList.size()) {
        if (UIEffectItem_View2* item = showedItemList[index])
            item->PlayEffect(true);
        co_await Wait::Seconds(repeatTime);
        index = showedItemList.empty() ? 0 : (index + 1) % showedItemList.size();
    }
}

void UIBallsPanel::OnDragEnd() {
    Scheduler::StopRoutines(*this);
    CollectShownEffects();
}

void UIBallsPanel::RefreshView3() {
    // Kept in a member because the cells hold a pointer to this list; a local would leave them
    // pointing at nothing.
    mNewBalls = BallCollection::TakeNewBalls();
    const auto& rows = BallCollection::Balls();
    // The total is the number of cells, which InitView raised to at least the number of balls.
    m_BallNum_V3->SetText("/" + std::to_string(grid_V3->Object().ChildCount()));
    m_OwnedNum_V3->SetText(std::to_string(GlobalData::BallData().size()));
    SetActive(toggle3->Object().Find("RedPoint"), false);
    if (!mPopup)
        GlobalData::Instance().subject.Notify(DataEvt::BallChange);

    const std::vector<UIBallItem_View3*> items = ItemsOf<UIBallItem_View3>(*grid_V3);
    for (size_t index = 0; index < items.size() && index < rows.size(); ++index) {
        UIBallItem_View3* item = items[index];
        if (!item)
            continue;
        item->SetDate(rows[index], {this, &UIBallsPanel::RefreshView3Item}, &mNewBalls);
        item->posIndex = int(index);
        // The collection goes by the saved ball alone here; the cell itself checks the trial and
        // the game's ball before it shows its mark.
        if (rows[index]->ID != GlobalData::CurrentBall())
            continue;
        if (mPopup)
            RefreshView3Item(*item);
        else
            currentBallItem_V3 = item;
        Focus(*sv_v3, *grid_V3, int(index), int(rows.size()), mPopup ? kCollectionFocusPopup : kCollectionFocusPage);
    }
    // Has to follow the loop, which gives each cell the lock state and position that the choice of
    // a hint depends on.
    RandomBallLable();
}

void UIBallsPanel::FreshView1Item(UIBallItem_View1& item, bool showEff) {
    // The cell that was in use is redrawn as well, so that it can drop its mark. On a second tap
    // on the same cell, both calls reach that one cell.
    if (currentBallItem_v1)
        currentBallItem_v1->RefreshView(showEff);
    currentBallItem_v1 = &item;
    item.RefreshView(showEff);
    const std::string gameBall = BallCollection::GameBall();
    if (gameBall.empty())
        return;
    const auto* trial = TableManager::GetRecord<Record_Ball>(Prefs::GetString(PlayerKey::TryUseBallByRewardAD));
    // A trial is cleared once the running game uses its ball. The cells above are drawn while the
    // key is still set, and without a game ball the return leaves the trial pending.
    if (trial && trial->Icon == gameBall)
        Prefs::SetString(PlayerKey::TryUseBallByRewardAD, "");
}

// Works as FreshView1Item does for balls, except that the game's effect is matched by asset path
// rather than by icon.
void UIBallsPanel::FreshView2Item(UIEffectItem_View2& item, bool showEff) {
    if (currentEffectItem)
        currentEffectItem->RefreshView(showEff);
    currentEffectItem = &item;
    item.RefreshView(showEff);
    const std::string gameEffect = BallCollection::GameEffect();
    if (gameEffect.empty())
        return;
    const auto* trial = TableManager::GetRecord<Record_BrokenEffect>(Prefs::GetString(PlayerKey::TryBrickBrokenEffect));
    if (trial && trial->AssetPath == gameEffect)
        Prefs::SetString(PlayerKey::TryBrickBrokenEffect, "");
}

void UIBallsPanel::RefreshView3Item(UIBallItem_View3& item) {
    // Tapping a locked ball only moves the hint; the cell in use and its mark stay as they are.
    if (item.IsLocked()) {
        SetBallLable(item);
        return;
    }
    if (currentBallItem_V3)
        currentBallItem_V3->RefreshView();
    currentBallItem_V3 = &item;
    item.RefreshView();
}

// Picks a locked ball at random and hangs the hint on it. Until the player owns kHintAnyBallFrom
// balls, only the first kHintLines lines are eligible; from then on any line is. With no candidate
// the hint is hidden.
void UIBallsPanel::RandomBallLable() {
    const bool anyLine = int(GlobalData::BallData().size()) >= kHintAnyBallFrom;
    const int perLine = grid_V3->Columns() > 0 ? grid_V3->Columns() : kCollectionColumns;
    std::vector<UIBallItem_View3*> candidates;
    for (UIBallItem_View3* item : ItemsOf<UIBallItem_View3>(*grid_V3))
        if (item && item->Row() && item->IsLocked() &&
            (anyLine || BallCollection::LineOf(item->posIndex, perLine) <= kHintLines))
            candidates.push_back(item);
    descriptionLable->SetActive(!candidates.empty());
    if (!candidates.empty())
        SetBallLable(*Random::Pick(candidates));
}

// One label serves the whole collection and is moved from cell to cell. The item must have a row:
// RandomBallLable checks for it, and a tap on a cell without one is dropped by the cell.
void UIBallsPanel::SetBallLable(UIBallItem_View3& item) {
    SceneObject& hint = descriptionLable->Object();
    hint.SetParent(item.HintPlace());
    // Clears the sideways shift left from the previous cell, and fits the label to its new parent.
    hint.SetLocalPosition({});
    hint.SetLocalScale({1, 1});
    hint.SetActive(true);
    const std::string& key = item.Row()->GetCondition;
    if (const std::string text = key.empty() ? "" : CommonTools::FormatLan(key); !text.empty())
        descriptionLable->SetText(text);

    // The bubble around the text is what has to stay inside the window.
    const float width = descriptionLable->TextSize().x + mHintPadding.x;
    // Measured after the text is set, so the bubble fits the new text and not the last one.
    if (auto* bubble = hint.FindDescendant("bubble"); bubble && bubble->Get<Sprite>())
        bubble->Get<Sprite>()->SetSize(descriptionLable->TextSize() + mHintPadding);
    if (width <= mHintWidth)
        return;
    // Half the excess width plus the margin: a width of 300 against a limit of 200 with a margin
    // of 10 gives 60.
    const float shift = (width - mHintWidth) * 0.5f + mHintMargin;
    // With five columns, positions 0, 5 and 10 are at the left edge and shift right, while 4, 9
    // and 14 are at the right edge and shift left. The columns between keep the hint centred on
    // its place.
    if (item.posIndex % kCollectionColumns == 0)
        hint.SetLocalPosition({shift, 0});
    else if ((item.posIndex + 1) % kCollectionColumns == 0)
        hint.SetLocalPosition({-shift, 0});
}

} // namespace vexa
