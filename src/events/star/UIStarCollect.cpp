/*
 * Shows star collect to the player: the path of nodes, the chest that the stars count toward, the
 * chest overview, the rules, the energy purchase and the home icon. The round itself lives in
 * Activity_StarCollect, which is looked up anew through StarEvent or OpenStarEvent; the views read
 * it and pass taps on to it. UIStarCollect builds the path first, and doing so adds up all_star,
 * which the chest display and the chest claim then use. A tap on a node records it with the event
 * before the level preview opens, so that a later win can be credited to it.
 */
#include "events/star/UIStarCollect.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/star/Activity_StarCollect.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

Activity_StarCollect* StarEvent() {
    return ActivityManager::GetActivity<Activity_StarCollect>();
}

/// The event, while its round is open: a screen left open past the round's end plays nothing.
Activity_StarCollect* OpenStarEvent() {
    Activity_StarCollect* event = StarEvent();
    return event && event->IsOpen() ? event : nullptr;
}

} // namespace

VEXA_COMPONENT(StarCollectItem);
VEXA_COMPONENT(UIStarCollect);
VEXA_COMPONENT(UIStarCollectChestItem);
VEXA_COMPONENT(UIStarCollectChest);
VEXA_COMPONENT(UIStarCollectHelp);
VEXA_COMPONENT(UIStarCollectBuy);
VEXA_COMPONENT(UIStarCollectIcon);

// A node.

void StarCollectItem::Describe(Fields& fields) {
    fields.Part("number", m_level).Part("back", m_back).Part("star1", m_star1).Part("star2", m_star2);
    fields.Part("star3", m_star3).Part("double", m_double_obj).Part("locked", m_lock).Part("unlocked", m_un_Lock);
    fields.Part("play", m_button);
}

void StarCollectItem::OnCreate() {
    AddButtonEvent(m_button, &StarCollectItem::OnTap);
}

// The value of stars picks the look: below 0 the node is locked, 0 marks the next one to play, and
// 1 to 3 light that many stars, so 2 lights m_star1 and m_star2. The node and its level are kept
// for OnTap.
void StarCollectItem::ShowInfo(int node, int levelId, bool isDouble, int stars) {
    mID = node;
    level = levelId;
    m_level->SetText(std::to_string(node));
    m_double_obj->SetActive(isDouble);
    for (SceneObject* star : {&*m_star1, &*m_star2, &*m_star3})
        star->SetActive(false);
    // A locked node stops here, with its number and double badge already set, and gets no effect.
    if (stars < 0) {
        m_lock->SetActive(true);
        m_un_Lock->SetActive(false);
        return;
    }
    std::string effect;
    if (stars == 0) {
        m_back->SetSpriteName("Map_Btn_Small_Now");
        effect = "UIEffect/Eff_Guanka";
    }
    // Being double wins over being next: a node that is both keeps the sprite of the next node but
    // gets the double effect.
    if (isDouble)
        effect = "UIEffect/Eff_Guanka_1";
    if (!effect.empty())
        AddEffect(effect, &*m_un_Lock);
    m_lock->SetActive(false);
    m_un_Lock->SetActive(true);
    m_star1->SetActive(stars >= 1);
    m_star2->SetActive(stars >= 2);
    m_star3->SetActive(stars >= 3);
}

void StarCollectItem::OnTap() {
    Activity_StarCollect* event = OpenStarEvent();
    if (!event)
        return;
    // Energy is only checked here, not spent; without enough of it the tap offers the purchase
    // instead.
    if (!event->EnoughVit()) {
        UIManager::OpenUI<UIStarCollectBuy>();
        return;
    }
    // ChangeLevelStar credits a win to the node noted here, so this has to come before the level
    // can start.
    event->SetCurrentLevel(mID, level);
    GlobalData::SetGameMode(GameMode::StarCollect);
    UIManager::OpenUI<UILevelReviewPanel>(level);
}

// The screen.

void UIStarCollect::Describe(Fields& fields) {
    EventScreen::Describe(fields);
    fields.Part("addVit", mAddVit).Part("help", mHelpBtn).Part("close", mCloseBtn).Part("chest", mChest);
    fields.Part("vit", mVitText).Part("time", mTime).Part("stars", mAllStar).Part("chestTexture", mChestTexture);
    fields.Part("bar", mProgressSprite).Part("node", m_item).Part("path", mGrid);
    fields.Attribute("barWidth", progress_max_width);
}

void UIStarCollect::OnCreate() {
    // m_item is the pattern that BuildPath copies, so it must not show as a node itself.
    m_item->SetActive(false);
    AddButtonEvent(mAddVit, [] { UIManager::OpenUI<UIStarCollectBuy>(); });
    AddButtonEvent(mHelpBtn, [] { UIManager::OpenUI<UIStarCollectHelp>(); });
    AddButtonEvent(mChest, &UIStarCollect::OnChest);
    AddButtonEvent(mCloseBtn, [this] { CloseToIcon("Anm_UIstarCollect_Tongyong", kIconPath); });
    AddMessageListener(DataEvt::ActivityTime, &UIStarCollect::ShowTime);
    AddMessageListener(DataEvt::VitChange, &UIStarCollect::ShowVit);
    AddMessageListener(DataEvt::ActivityClose, &UIStarCollect::OnEventClosed);
}

void UIStarCollect::OnEventClosed() {
    // The handler is not told which event closed, so the screen asks about its own and stays while
    // that one is open.
    if (!OpenStarEvent())
        Close();
}

void UIStarCollect::ShowPanel() {
    EventScreen::ShowPanel();
    if (mAni)
        mAni->Play("Anm_UIstarCollect_Tongyong_open");
    ShowTime();
}

void UIStarCollect::OnStart() {
    // BuildPath adds to all_star, so the count starts from 0 here, and ShowChest has to follow
    // BuildPath to see the full total.
    all_star = 0;
    const Activity_StarCollect* event = StarEvent();
    if (!event || !event->IsOpen() || !event->GetStarColletData())
        return;
    BuildPath(*event);
    ShowChest();
    ShowVit();
}

void UIStarCollect::BuildPath(const Activity_StarCollect& event) {
    const std::vector<int>& stars = event.GetStarColletData()->starts;
    // GetLevels gives the nodes in the order of the grid's cells, not of play, so the copies can
    // be laid out in the order they are made.
    for (const int node : Activity_StarCollect::GetLevels()) {
        const Activity_StarCollect::NodeLevel level = event.GetLevelIDAndDouble(node);
        auto* item = Copy<StarCollectItem>(mGrid, &*m_item);
        const int star = Activity_StarCollect::GetLevelStar(node, stars);
        // Locked nodes (-1) and the next one (0) add nothing. A double node with 3 stars adds 6, a
        // plain one 3.
        if (star > 0)
            all_star += level.isDouble ? star * 2 : star;
        if (item)
            item->ShowInfo(node, level.level, level.isDouble, star);
    }
    if (auto* grid = mGrid->Get<LayoutGroup>())
        grid->Reposition();
}

void UIStarCollect::ShowChest() {
    const StarCollect* record = StarEvent() ? StarEvent()->GetStarColletData() : nullptr;
    const EventScreens::ChestLook look =
        EventScreens::LookOfChest<Record_StarCollectChest>(all_star, record ? record->openChest : std::vector<int>{});
    if (!look.row)
        return;
    EventScreens::ShowChest(look, all_star, mChestTexture.Get(), mAllStar.Get(), mProgressSprite.Get(),
                            progress_max_width);
    // Clears the effect left by the previous call, so that effects do not pile up when this runs
    // again after a claim.
    mChestTexture->Object().DestroyChildren();
    if (!look.effect.empty())
        PlayEffect(look.effect, &mChestTexture->Object());
}

void UIStarCollect::OnChest() {
    Activity_StarCollect* event = OpenStarEvent();
    if (!event || !event->GetStarColletData())
        return;
    const bool claimed = EventScreens::ClaimChest<Record_StarCollectChest>(
        all_star, event->GetStarColletData()->openChest,
        [](std::string chest) { GlobalData::SendAction(ABStarCollectReward{std::move(chest)}); },
        [event](int chest) { event->OpenBox(chest); });
    // When no chest could be claimed, the tap shows what the chests hold instead.
    if (!claimed) {
        UIManager::OpenUI<UIStarCollectChest>();
        return;
    }
    ShowChest();
}

void UIStarCollect::ShowTime() {
    EventScreens::ShowTime(*mTime, StarEvent());
}

void UIStarCollect::ShowVit() {
    if (const Activity_StarCollect* event = StarEvent())
        mVitText->SetText(event->GetVitString());
}

// The chest overview.

void UIStarCollectChestItem::Describe(Fields& fields) {
    fields.Part("taken", mOpen)
        .Part("content", mWidget)
        .Part("need", mStar)
        .Part("awards", mGrid)
        .Part("award", mReward);
    fields.Attribute("takenAlpha", mTakenAlpha);
}

void UIStarCollectChestItem::ShowInfo(int chest, bool taken) {
    const auto* row = TableManager::GetRecord<Record_StarCollectChest>(chest);
    if (!row)
        return;
    mStar->SetText(std::to_string(row->Count));
    mOpen->SetActive(taken);
    mWidget->SetAlpha(taken ? mTakenAlpha : 1.0f);
    EventScreens::FillAwards(&*mReward, &*mGrid, CommonTools::AnalysisAward(row->Award));
}

void UIStarCollectChest::Describe(Fields& fields) {
    fields.Part("close", mClose).Parts("chestItem", mChest);
}

void UIStarCollectChest::OnCreate() {
    AddButtonEvent(mClose, [this] { Close(); });
}

void UIStarCollectChest::OnStart() {
    const Activity_StarCollect* event = StarEvent();
    if (!event || !event->GetStarColletData())
        return;
    // Chests are numbered from 1: the part at index 0 shows chest 1.
    for (size_t i = 0; i < mChest.size(); ++i)
        mChest[i]->ShowInfo(int(i) + 1, event->IsBoxOpen(int(i) + 1));
}

void UIStarCollectHelp::Describe(Fields& fields) {
    fields.Part("close", mClose);
}

void UIStarCollectHelp::OnCreate() {
    AddButtonEvent(mClose, [this] { Close(); });
}

EnergyActivity* UIStarCollectBuy::Event() const {
    return StarEvent();
}

// The icon.

const char* UIStarCollectIcon::EventId() const {
    return Activity_StarCollect::kId;
}

void UIStarCollectIcon::OnTap() {
    UIManager::OpenUI<UIStarCollect>();
}

bool UIStarCollectIcon::WantsRedDot() const {
    const Activity_StarCollect* event = StarEvent();
    if (!event || !event->IsOpen() || !event->GetStarColletData())
        return false;
    // The total comes from the event, since the icon has no all_star: that is counted only when
    // the screen builds its path.
    return EventScreens::ChooseChest<Record_StarCollectChest>(event->StarTotal(), event->GetStarColletData()->openChest)
        .ready;
}

} // namespace vexa
