/*
 * Draws the weekly contest: the ranking, the level choice, the chests, the rank prizes and the
 * icon that leads to them. The screens keep little of their own and ask Activity_Weekly for the
 * state when they are shown, doing without it when there is no event. From UIWeekly the start
 * button leads to UIWeeklySelectLevel, which hands the chosen level and the streak to the event
 * before the level preview opens. Messages about time, energy, coins and the player's name bring
 * open screens up to date. Gems and grades change only in the event, while claiming a chest and
 * paying a rank prize are started from here.
 */
#include "events/weekly/UIWeekly.h"

#include <string>

#include "config/CommonTools.h"
#include "config/LanType.h"
#include "config/TableManager.h"
#include "config/rows/EventRows.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// "Win streak: 3", with the colon of the player's language: Chinese and Japanese have a wide one of their own.
std::string StreakText(int streak) {
    const LanType language = GlobalData::CurrentLan();
    const bool wide =
        language == LanType::Chinese || language == LanType::Chinese_Traditional || language == LanType::Japanese;
    return fmt::format("{}{}{}", CommonTools::FormatLan("UI_Weekgame_text25"), wide ? "：" : ": ", streak);
}

// Ranks 1 to 5 have a chest in the list and a prize. The event's kLastRewardedRank has to agree.
constexpr int kRankedRows = 5;

// Can be null, so each caller checks it before use.
Activity_Weekly* WeeklyEvent() {
    return ActivityManager::GetActivity<Activity_Weekly>();
}

// Gives a copy, and an empty list when the record has none. OpenBox can thus add to the record's
// own list while a claim still works on this one.
std::vector<int> TakenChests(const WeeklyItem& item) {
    return item.openChest.value_or(std::vector<int>{});
}

// Takes an index from 0: first and second place have a chest of their own, and the others share
// the third.
const char* RankChestTexture(int index) {
    return index == 0 ? "Star_box3" : index == 1 ? "Star_box2" : "Star_box1";
}

} // namespace

VEXA_COMPONENT(WeeklyRankItem);
VEXA_COMPONENT(UIWeekly);
VEXA_COMPONENT(UIWeeklySelectLevel);
VEXA_COMPONENT(UIWeeklyChestItem);
VEXA_COMPONENT(UIWeeklyCollectReward);
VEXA_COMPONENT(UIWeeklyRankReward);
VEXA_COMPONENT(UIWeeklyGetReward);
VEXA_COMPONENT(UIWeeklyHalfWay);
VEXA_COMPONENT(UIWeeklyHelp);
VEXA_COMPONENT(UIWeeklyBuy);
VEXA_COMPONENT(UIWeeklyIcon);

// A ranking row.

void WeeklyRankItem::Describe(Fields& fields) {
    fields.Part("back", mBack).Part("rank", mRankNum).Part("name", mName).Part("gems", mGemText);
    fields.Part("avatar", mIcon).Part("self", mIcon_bg_self).Part("prize", mChestIcon);
    fields.Attribute("effectTop", mEffectTop).Attribute("effectBottom", mEffectBottom);
}

void WeeklyRankItem::OnCreate() {
    AddButtonEvent(&mChestIcon->Object(), &WeeklyRankItem::OnChest);
}

// The index counts from 0 in the ranking, so index 0 reads as rank 1. It is also kept for OnChest.
void WeeklyRankItem::ShowInfo(const RobotWeeklyItem& entry, int index, SceneObject* scrollView) {
    mScorllView = scrollView;
    mIndex = index;
    mIcon_bg_self->SetActive(entry.id == Activity_Weekly::kPlayerId);
    mRankNum->SetText(std::to_string(index + 1));
    mName->SetText(entry.name);
    mIcon->SetSpriteName(entry.icon_name.empty() ? "Icon_Person" : entry.icon_name);
    // The fraction is cut off just as Ranking does for its order, so rows that show the same
    // number are truly tied.
    mGemText->SetText(std::to_string(static_cast<std::int64_t>(entry.stoneNum)));
    const bool ranked = index < kRankedRows;
    mChestIcon->Object().SetActive(ranked);
    // The first four ranks take backgrounds 1 to 4, and later ones share the fourth. ShowAsPinned
    // uses the fifth.
    mBack->SetSpriteName(index < 4 ? fmt::format("weekly_rankina_bg{}", index + 1) : "weekly_rankina_bg4");
    // Rows below rank 5 get no effect, which CheckEffect then takes as nothing to do.
    if (!ranked)
        return;
    EventScreens::SetChestTexture(mChestIcon.Get(), RankChestTexture(index));
    const char* effect = index == 0   ? "GameEffect/Eff_Chest_three"
                         : index == 1 ? "GameEffect/Eff_Chest_two"
                                      : "GameEffect/Eff_Chest_one";
    mEffect = AddEffect(effect, &mChestIcon->Object());
}

// Call after ShowInfo, which sets the background and the chest that this replaces.
void WeeklyRankItem::ShowAsPinned() {
    mBack->SetSpriteName("weekly_rankina_bg5");
    mChestIcon->Object().SetActive(false);
}

// Switches the chest's effect off while its row is outside the band from mEffectBottom to
// mEffectTop, both included. With a band of -400 to 100, a list at -50 and a row at -300 give
// -350, so the effect shows; a row at -380 gives -430 and hides it.
void WeeklyRankItem::CheckEffect() {
    if (!mEffect || !mScorllView)
        return;
    const float y = mScorllView->LocalPosition().y + Object().LocalPosition().y;
    const bool wanted = y >= mEffectBottom && y <= mEffectTop;
    // This runs for every row in each frame of a scroll, so the object is touched only when the
    // answer changes.
    if (wanted == effect_state)
        return;
    effect_state = wanted;
    mEffect->SetActive(wanted);
}

// Passes the index from 0; UIWeeklyRankReward adds the one that makes it a rank.
void WeeklyRankItem::OnChest() {
    UIManager::OpenUI<UIWeeklyRankReward>(mIndex);
}

// The contest screen.

void UIWeekly::Describe(Fields& fields) {
    EventScreen::Describe(fields);
    fields.Part("podium", mScroll).Part("list", mScrollView).Part("rows", mScrollTrans);
    fields.Part("firstName", mPodiumName[0]).Part("secondName", mPodiumName[1]).Part("thirdName", mPodiumName[2]);
    fields.Part("firstIcon", mPodiumIcon[0]).Part("secondIcon", mPodiumIcon[1]).Part("thirdIcon", mPodiumIcon[2]);
    fields.Part("addVit", mAddVit).Part("help", mHelpBtn).Part("close", mCloseBtn).Part("start", mStartBtn);
    fields.Part("chest", mChestBtn).Part("vit", mVitText).Part("time", mTime).Part("gemCount", mAllGemCount);
    fields.Part("bar", mProgressSprite).Part("chestTexture", mChestTexture).Parts("chestPlace", mChestPlaces);
    fields.Part("row", mItem).Attribute("barWidth", progress_max_width);
    fields.Attribute("podiumFollow", mPodiumFollow).Attribute("podiumFollowLimit", mPodiumFollowLimit);
}

void UIWeekly::OnCreate() {
    mGrid = &*mScrollTrans;
    // This row is only the pattern that AddRow copies, so it stays hidden and BuildRanking must
    // not destroy it.
    mItem->SetActive(false);
}

void UIWeekly::ShowPanel() {
    // The ranking shows the player's name and icon, so a player without either is asked for them.
    // The change comes back as AvatarOrNickChange and rebuilds the list.
    if (GlobalData::NickName().empty() || GlobalData::Avatar().empty())
        UIManager::OpenUI("UISetPanel", "Weekly");
    EventScreen::ShowPanel();
    ShowTime();
}

void UIWeekly::OnStart() {
    // Remembers that the screen was seen today, which is half of what UIWeeklyIcon::WantsRedDot
    // asks. The day is stored before the message goes out, so that listeners read the new value.
    if (const std::int64_t today = CommonTools::GetAllDay(); Prefs::GetInt(PlayerKey::WeeklyShowRed) != today) {
        Prefs::SetInt(PlayerKey::WeeklyShowRed, int(today));
        ActivityManager::SubjectMsg(ActivityEvt::WeeklyDataChange);
    }
    AddButtonEvent(mStartBtn, [] { UIManager::OpenUI<UIWeeklySelectLevel>(); });
    AddButtonEvent(mAddVit, [] { UIManager::OpenUI<UIWeeklyBuy>(); });
    AddButtonEvent(mHelpBtn, [] { UIManager::OpenUI<UIWeeklyHelp>(); });
    AddButtonEvent(mChestBtn, &UIWeekly::OnChest);
    AddButtonEvent(mCloseBtn, [this] { CloseToIcon("Anm_zhousai_off", kIconPath); });
    AddMessageListener(DataEvt::ActivityTime, &UIWeekly::ShowTime);
    AddMessageListener(DataEvt::VitChange, &UIWeekly::ShowVit);
    AddMessageListener(DataEvt::AvatarOrNickChange, &UIWeekly::BuildRanking);
    BuildRanking();
    ShowChest();
    ShowVit();
    // The resting height of the list, from which OnAfterFrame measures how far it has been
    // scrolled. It must be read before the player can drag.
    m_min_y = mScrollTrans->LocalPosition().y;
    // Set from the start of a drag until the list has come to rest, so the glide after the finger
    // lifts is followed too.
    mScrollView->DragStarted.Add({this, [this] { m_move = true; }});
    mScrollView->StoppedMoving.Add({this, [this] { m_move = false; }});
}

// Called at the start and again after each change of name or avatar. Without progress or rivals it
// leaves the list as it is.
void UIWeekly::BuildRanking() {
    const Activity_Weekly* event = WeeklyEvent();
    if (!event || !event->GetWeeklyItem() || event->GetRobotList().empty())
        return;
    for (SceneObject* child : mGrid->Children())
        if (child != &*mItem)
            child->Destroy();
    // The rows it refers to have just been destroyed.
    item_list.clear();
    const std::vector<RobotWeeklyItem> ranking = event->Ranking();
    // The player's row is added twice: pinned at the top with the true rank, and again in its
    // place below. A player in third place among 20 entries gets a first row that reads 3, and the
    // list has 21 rows.
    const auto own = std::ranges::find(ranking, Activity_Weekly::kPlayerId, &RobotWeeklyItem::id);
    if (own != ranking.end()) {
        AddRow(*own, int(own - ranking.begin()));
        item_list.back()->ShowAsPinned();
    }
    for (size_t i = 0; i < ranking.size(); ++i)
        AddRow(ranking[i], int(i));
    // Laid out once, after the last row is in.
    if (auto* grid = mGrid->Get<LayoutGroup>())
        grid->Reposition();
}

// The index is the place in the ranking, not in the list, so the pinned row shows the right rank.
void UIWeekly::AddRow(const RobotWeeklyItem& entry, int index) {
    auto* row = Copy<WeeklyRankItem>(mGrid, &*mItem);
    if (!row)
        return;
    row->ShowInfo(entry, index, &mScrollView->Object());
    // The first three also fill the podium. A player among them is written there twice, with the
    // same values.
    if (index < int(mPodiumName.size())) {
        mPodiumIcon[size_t(index)]->SetSpriteName(entry.icon_name.empty() ? "Icon_Person" : entry.icon_name);
        mPodiumName[size_t(index)]->SetText(entry.name);
    }
    item_list.emplace_back(row);
}

void UIWeekly::OnAfterFrame() {
    if (!m_move)
        return;
    // The podium follows the list by a fraction of its movement, down to a limit. With a factor of
    // -0.5 and a limit of -200, scrolling by 300 puts it at -150, and scrolling by 600 stops it at
    // -200. The limit must not be above 0, as std::clamp needs its lower bound first.
    const float y = std::clamp((mScrollTrans->LocalPosition().y - m_min_y) * mPodiumFollow, mPodiumFollowLimit, 0.f);
    mScroll->SetLocalPosition({mScroll->LocalPosition().x, y});
    for (const Ref<WeeklyRankItem>& row : item_list)
        if (row)
            row->CheckEffect();
}

void UIWeekly::ShowChest() {
    const Activity_Weekly* event = WeeklyEvent();
    const WeeklyItem* item = event ? event->GetWeeklyItem() : nullptr;
    if (!item)
        return;
    // The gems and the chests already taken decide which chest is shown. When that gives no row,
    // the picture, count and bar stay as they were.
    const EventScreens::ChestLook look =
        EventScreens::LookOfChest<Record_WeeklyChest>(item->gemCount, TakenChests(*item));
    if (!look.row)
        return;
    // Clears what was attached for the chest shown before, so that nothing piles up when a claim
    // brings the next one.
    mChestTexture->Object().DestroyChildren();
    if (!EventScreens::ShowChest(look, item->gemCount, mChestTexture.Get(), mAllGemCount.Get(), mProgressSprite.Get(),
                                 progress_max_width))
        return;
    // Chest ids are text and count from 1, so chest "3" takes the position and size of the third
    // place. An id that is no number, or has no place, leaves the picture where it is.
    if (const auto number = text::ParseInt(look.row->ID);
        number && *number >= 1 && *number <= int(mChestPlaces.size())) {
        const Widget& place = *mChestPlaces[size_t(*number - 1)];
        mChestTexture->Object().SetLocalPosition(place.Object().LocalPosition());
        mChestTexture->SetSize(place.Size());
    }
}

void UIWeekly::OnChest() {
    Activity_Weekly* event = WeeklyEvent();
    const WeeklyItem* item = event ? event->GetWeeklyItem() : nullptr;
    if (!item)
        return;
    // The two callbacks run the event's side of a claim: the first journals the chest, the second
    // marks it open in the player's progress.
    const bool claimed = EventScreens::ClaimChest<Record_WeeklyChest>(
        item->gemCount, TakenChests(*item),
        [](std::string chest) { GlobalData::SendAction(ABWeeklyCollectReward{std::move(chest)}); },
        [event](int chest) { event->OpenBox(chest); });
    // When there was nothing to claim, the tap shows all the chests and what they need instead.
    if (!claimed) {
        UIManager::OpenUI<UIWeeklyCollectReward>();
        return;
    }
    // The chest just claimed now counts as taken, so this moves on to the next one.
    ShowChest();
}

void UIWeekly::ShowTime() {
    EventScreens::ShowTime(*mTime, WeeklyEvent());
}

void UIWeekly::ShowVit() {
    if (const Activity_Weekly* event = WeeklyEvent())
        mVitText->SetText(event->GetVitString());
}

// The level choice.

void UIWeeklySelectLevel::Describe(Fields& fields) {
    fields.Part("coins", m_Coin).Part("addCoins", m_AddButton).Part("rerollEffect", mEffect_parent);
    fields.Part("close", mCloseBtn).Part("start", mStartBtn).Part("reroll", mRerollBtn);
    fields.Part("noCombo", mNoComboObj).Part("combo", mComboObj).Part("comboCount", mComboCount);
    fields.Part("comboBonus", mAddDes).Part("title", mTitle).Parts("gem", mGemArray).Parts("mark", mDifficultyArray);
}

void UIWeeklySelectLevel::OnCreate() {
    AddButtonEvent(mCloseBtn, [this] { Close(); });
    AddButtonEvent(mStartBtn, &UIWeeklySelectLevel::StartLevel);
    AddButtonEvent(mRerollBtn, &UIWeeklySelectLevel::Reroll);
    AddButtonEvent(m_AddButton, [] {
        UIManager::OpenUI("UIStorePanel");
        AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::AddGoldButton);
    });
    AddMessageListener(DataEvt::CoinChange, &UIWeeklySelectLevel::ShowCoins);
}

void UIWeeklySelectLevel::OnStart() {
    ShowCoins();
    Activity_Weekly* event = WeeklyEvent();
    if (!event)
        return;
    // A level that was dealt but not entered comes back. Closing and reopening the screen
    // therefore gives no new level for free; another one costs a reroll.
    m_level = Activity_Weekly::WaitingLevel();
    if (!m_level)
        m_level = event->RandomWeeklyLevel();
    ShowLevel();
}

void UIWeeklySelectLevel::ShowCoins() {
    m_Coin->SetText(CommonTools::CoinString());
}

// Shows the level and the stored streak, which is still whole here because EnterLevel has not run
// yet.
void UIWeeklySelectLevel::ShowLevel() {
    if (!m_level)
        return;
    mTitle->SetText(CommonTools::FormatLan(m_level->level_name));
    const int combo = Activity_Weekly::ComboCount();
    mComboObj->SetActive(combo != 0);
    mNoComboObj->SetActive(combo == 0);
    if (combo != 0) {
        const Activity_Weekly* event = WeeklyEvent();
        // The same percentage that GetAdditionGem applies: a streak of 3 at 10 percent a win shows
        // x130%.
        const int bonus = combo * (event ? event->GetComboAddNumber() : 0) + 100;
        mComboCount->SetText(StreakText(combo));
        mAddDes->SetText(fmt::format("{} x{}%", CommonTools::FormatLan("UI_Weekgame_text13"), bonus));
    }
    // Lights the first item_count gems and hides the rest; the marks below do the same for the
    // difficulty.
    for (size_t i = 0; i < mGemArray.size(); ++i)
        mGemArray[i]->SetActive(int(i) < m_level->item_count);
    for (size_t i = 0; i < mDifficultyArray.size(); ++i)
        mDifficultyArray[i]->SetActive(int(i) < m_level->difficulty);
}

void UIWeeklySelectLevel::Reroll() {
    SoundManager::Instance().Play("V52yx10");
    Activity_Weekly* event = WeeklyEvent();
    if (!event)
        return;
    const int cost = event->GetRerollCost();
    // Checked before anything is taken, so a player who is short goes to the store and keeps the
    // level on offer. Having exactly the cost is enough.
    if (GlobalData::Coins() < cost) {
        UIManager::OpenUI("UIStorePanel");
        return;
    }
    GlobalData::ReduceCoin(cost, ConsumeWay::WeeklyReroll);
    // The new level also replaces the waiting one, so it is this one that returns when the screen
    // is reopened.
    m_level = event->RandomWeeklyLevel();
    ShowLevel();
    if (SceneObject* effect = PlayEffect("GameEffect/Eff_UIWeeklySelectLevel", mEffect_parent))
        effect->DestroyAfter(2);
}

void UIWeeklySelectLevel::StartLevel() {
    Activity_Weekly* event = WeeklyEvent();
    if (!m_level || !event)
        return;
    // Energy is only checked here. EnterLevel spends it, so backing out of the preview costs
    // nothing.
    if (!event->EnoughVit()) {
        UIManager::OpenUI<UIWeeklyBuy>();
        return;
    }
    // The event must know the row and the streak before the level is entered, since entering
    // clears both from Prefs. ID names the weekly row, while level_id below names the level to be
    // played.
    event->SetEnterWeeklyLevelID(m_level->ID);
    event->SetCurrentComboNumber(Activity_Weekly::ComboCount());
    GlobalData::SetGameMode(GameMode::Weekly);
    UIManager::OpenUI<UILevelReviewPanel>(m_level->level_id);
}

// The chest overview.

void UIWeeklyChestItem::Describe(Fields& fields) {
    fields.Part("taken", mOpen)
        .Part("content", mWidget)
        .Part("need", mGem)
        .Part("awards", mGrid)
        .Part("award", mReward);
    fields.Part("bar", mProgressSprite).Attribute("barWidth", progress_max_width).Attribute("takenAlpha", mTakenAlpha);
}

// Chests count from 1, and an unknown one leaves the item untouched. With 30 gems and a chest that
// needs 50, the text reads 30/50. A taken chest also shows its mark and is faded.
void UIWeeklyChestItem::ShowInfo(int chest, bool taken, int gems) {
    const auto* row = TableManager::GetRecord<Record_WeeklyChest>(chest);
    if (!row)
        return;
    mGem->SetText(fmt::format("{}/{}", gems, row->Count));
    mProgressSprite->SetWidth(float(EventScreens::BarWidth(gems, row->Count, progress_max_width)));
    mOpen->SetActive(taken);
    mWidget->SetAlpha(taken ? mTakenAlpha : 1.0f);
    EventScreens::FillAwards(&*mReward, &*mGrid, CommonTools::AnalysisAward(row->Award));
}

void UIWeeklyCollectReward::Describe(Fields& fields) {
    fields.Part("close", mCloseBtn).Parts("chestItem", mChest);
}

void UIWeeklyCollectReward::OnCreate() {
    AddButtonEvent(mCloseBtn, [this] { Close(); });
}

void UIWeeklyCollectReward::OnStart() {
    const Activity_Weekly* event = WeeklyEvent();
    const WeeklyItem* item = event ? event->GetWeeklyItem() : nullptr;
    if (!item)
        return;
    // The order of the items in the screen is the order of the chest ids: the first item shows
    // chest 1.
    for (size_t i = 0; i < mChest.size(); ++i)
        mChest[i]->ShowInfo(int(i) + 1, event->IsBoxOpen(int(i) + 1), item->gemCount);
}

// The rank prizes.

void UIWeeklyRankReward::Describe(Fields& fields) {
    fields.Part("close", mCloseBtn).Part("award", mReward).Part("content", mContent).Part("chest", mChest);
}

void UIWeeklyRankReward::OnCreate() {
    AddButtonEvent(mCloseBtn, [this] { Close(); });
}

void UIWeeklyRankReward::ShowPanel() {
    // A missing index counts as first place, and one outside 0 to 4 is brought to the nearest end,
    // so that a prize, a text and a chest can be looked up.
    const int index = std::clamp(m_Param.Or(0), 0, kRankedRows - 1);
    // Only the first award of the prize has a place here, although a prize may hold more.
    if (const std::vector<AwardItem> awards = Activity_Weekly::RankPrize(index + 1); !awards.empty())
        EventScreens::FillAward(mReward.Get(), awards.front());
    // The texts for ranks 1 to 5 are numbered 6 to 10, hence index 2, third place, takes text10
    // less two, which is UI_Weekgame_text8.
    mContent->SetText(CommonTools::FormatLan(fmt::format("UI_Weekgame_text{}", index + 6)));
    EventScreens::SetChestTexture(mChest.Get(), RankChestTexture(index));
    UIView::ShowPanel();
}

void UIWeeklyGetReward::Describe(Fields& fields) {
    fields.Part("ok", mSureBtn).Part("text", mDescribe).Part("count", mNum).Part("icon", mIcon);
}

void UIWeeklyGetReward::OnCreate() {
    AddButtonEvent(mSureBtn, [this] { Close(); });
}

// The prize is paid when the screen is shown, not when the button is tapped, so closing the game
// with the screen open does not lose it. The button merely closes.
void UIWeeklyGetReward::ShowPanel() {
    const WeeklyInfo* info = m_Param.As<WeeklyInfo>();
    // mInfo is empty only until the first valid round has been taken, so showing the screen again
    // neither fills it anew nor tries to pay. Ranks outside 1 to 5 have no text or prize.
    if (info && !mInfo && info->rank_num >= 1 && info->rank_num <= kRankedRows) {
        mInfo = *info;
        // The rank is added as a digit after the 3, so rank 2 reads UI_Weekgame_text32.
        mDescribe->SetText(CommonTools::FormatLan(fmt::format("UI_Weekgame_text3{}", info->rank_num)));
        // Shows the first award only, while PayRankPrize credits the whole list.
        if (const std::vector<AwardItem> awards = Activity_Weekly::RankPrize(info->rank_num); !awards.empty()) {
            if (const Record_Prop* prop = TableManager::GetProp(awards.front().propId)) {
                mIcon->SetSpriteName(prop->Icon);
                mIcon->SetNativeSize();
            }
            mNum->SetText(fmt::format("x{}", awards.front().propNum));
        }
        // The record knows whether it has been paid, also when the screen is shown again.
        Activity_Weekly::PayRankPrize(*mInfo);
    }
    UIView::ShowPanel();
}

// Leaving a level.

void UIWeeklyHalfWay::Describe(Fields& fields) {
    fields.Part("leave", mSureBtn).Part("stay", mCancelBtn).Part("combo", mCombo);
}

void UIWeeklyHalfWay::OnCreate() {
    AddButtonEvent(mSureBtn, &UIWeeklyHalfWay::Leave);
    AddButtonEvent(mCancelBtn, [this] { Close(); });
    // Shows the streak the level was started with. ComboCount would read 0 here, as entering the
    // level has already cleared the stored one.
    if (const Activity_Weekly* event = WeeklyEvent())
        mCombo->SetText(StreakText(event->CurrentComboNumber()));
}

// The result is taken from the battle screen before going home. Without an event or a battle
// screen there is nothing to count as a defeat, and the player just goes home.
void UIWeeklyHalfWay::Leave() {
    Activity_Weekly* event = WeeklyEvent();
    if (auto* battle = UIManager::GetPanelScript<UIBattlePanel>(); event && battle)
        event->HalfWayQuit(battle->GetHalfWayResultData());
    GameFlow::GoHome();
}

void UIWeeklyHelp::Describe(Fields& fields) {
    fields.Part("close", mClose).Part("text", mDescribe);
}

void UIWeeklyHelp::OnCreate() {
    AddButtonEvent(mClose, [this] { Close(); });
    std::string text = CommonTools::FormatLan("UI_Weekgame_text2");
    // Each bar in the text becomes a blank line. The search goes on two characters later, behind
    // the breaks just put in: "a|b" has its bar at 1 and continues at 3, the b.
    for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
        text.replace(at, 1, "\n\n");
    mDescribe->SetText(text);
}

EnergyActivity* UIWeeklyBuy::Event() const {
    return WeeklyEvent();
}

// The icon.

void UIWeeklyIcon::OnTap() {
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::WeeklyButton);
    UIManager::OpenUI<UIWeekly>();
}

// The dot has two reasons: a chest is ready to claim, or the contest screen has not been opened
// today. Opening the screen ends only the second, so a ready chest keeps the dot until it is
// claimed.
bool UIWeeklyIcon::WantsRedDot() const {
    const Activity_Weekly* event = WeeklyEvent();
    const WeeklyItem* item = event ? event->GetWeeklyItem() : nullptr;
    if (!item)
        return false;
    if (EventScreens::ChooseChest<Record_WeeklyChest>(item->gemCount, TakenChests(*item)).ready)
        return true;
    return CommonTools::GetAllDay() != Prefs::GetInt(PlayerKey::WeeklyShowRed);
}

} // namespace vexa
