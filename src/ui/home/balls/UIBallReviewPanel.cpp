/*
 * Shows one ball or one brick-break effect, with a looping demo and the action on offer. ShowPanel
 * takes the row from the opening parameter and keeps it as either the ball or the effect record;
 * stepping, using, trying and buying all branch on which of them is set. RefreshView draws a row
 * together with its offer and neighbours, while ReSetToBegin starts a demo round that OnUpdate
 * advances and, once it is over, schedules again.
 */
#include "ui/home/balls/UIBallReviewPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/engine/Scheduler.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/home/balls/BallCollection.h"
#include "ui/home/balls/CardParts.h"

namespace vexa {

VEXA_COMPONENT(UIBallReviewPanel);

namespace {

using BallCollection::Offer;

// Size 1 gives 0.8 and size 3 gives 1.2; size 2 and any unexpected value give 1.
float ScaleOfSize(int size) {
    switch (size) {
    case 1:
        return 0.8f;
    case 3:
        return 1.2f;
    default:
        return 1;
    }
}

} // namespace

void UIBallReviewPanel::Describe(Fields& fields) {
    fields.Part("lastBtn", lastBtn).Part("nextBtn", nextBtn).Part("buyBtn", buyBtn).Parts("tryBtn", mTryButtons);
    fields.Part("useBtn", useBtn).Part("closeBtn", closeBtn).Part("usingIcon", usingIcon);
    fields.Part("NameLable", NameLable).Part("sizeRoot", sizeRoot).Part("qualityRoot", qualityRoot);
    fields.Part("descripLable", descripLable).Part("BallNum", BallNum).Part("ballDemo", ballDemo);
    fields.Part("shootPoint", shootPoint).Part("shootSprite", shootSprite).Parts("tryBrick", mTryBricks);
}

void UIBallReviewPanel::OnCreate() {
    AddButtonEvent(lastBtn, &UIBallReviewPanel::OnLastBtnClick);
    AddButtonEvent(nextBtn, &UIBallReviewPanel::OnNextBtnClick);
    AddButtonEvent(useBtn, &UIBallReviewPanel::OnUseBtnClick);
    AddButtonEvent(buyBtn, &UIBallReviewPanel::OnBuyBtnClick);
    AddButtonEvent(closeBtn, [this] { Close(); });
    // The try buttons share one handler, since OnADClose tells a ball from an effect by the record
    // that is set.
    for (VideoButton* video : mTryButtons)
        video->Rewarded = {this, &UIBallReviewPanel::OnADClose};
    // Init moves the quality strip to the middle for an effect, so its original place is kept here
    // to be restored for a ball.
    if (const SceneObject* quality = qualityRoot->Parent())
        mQualityBesideSize = quality->LocalPosition();
}

void UIBallReviewPanel::Destory() {
    for (VideoButton* video : mTryButtons)
        video->Cancel();
    UIView::Destory();
}

void UIBallReviewPanel::ShowPanel() {
    UIView::ShowPanel();
    // Sorted before anything is drawn, because Step and ShowNeighbours walk these lists by
    // position. The balls take the same order as the first tab of the balls page.
    BallCollection::SortBalls(BallCollection::CustomSort_V1);
    BallCollection::SortEffects();
    if (const auto* ball = m_Param.As<const Record_Ball*>()) {
        // Setting one record must clear the other: the ball is tested first everywhere, so a
        // leftover ball would hide a newly opened effect.
        currentBallRecord = *ball;
        currentEffectRecord = nullptr;
    } else if (const auto* effect = m_Param.As<const Record_BrokenEffect*>()) {
        currentEffectRecord = *effect;
        currentBallRecord = nullptr;
    }
    Init();
    ReSetToBegin();
}

void UIBallReviewPanel::Init() {
    mTryBalls.Fill(*ballDemo);
    // The actions start hidden and ShowOffer brings back the fitting ones. With neither record set
    // they stay hidden.
    for (SceneObject* hidden : {buyBtn.Get(), useBtn.Get(), usingIcon.Get()})
        hidden->SetActive(false);
    for (VideoButton* video : mTryButtons)
        video->SetActive(false);
    descripLable->SetActive(false);
    sizeRoot->Parent()->SetActive(currentBallRecord != nullptr);
    // An effect has no size, so its quality takes the middle of the strip.
    if (SceneObject* quality = qualityRoot->Parent())
        quality->SetLocalPosition(currentBallRecord ? mQualityBesideSize : Vec2{});
    if (currentBallRecord) {
        RefreshView(*currentBallRecord);
    } else if (currentEffectRecord) {
        // The demo still needs balls when an effect is previewed, so they wear the ball in use.
        // DressBalls is called rather than RefreshView, which would set the ball record and turn
        // this into a ball preview.
        if (const auto* own = TableManager::GetRecord<Record_Ball>(GlobalData::CurrentBall()))
            DressBalls(*own);
        else
            Log::Warning("The ball in use \"{}\" has no row", GlobalData::CurrentBall());
        RefreshView(*currentEffectRecord);
    }
}

// Dresses the ball waiting at the shooting point and the flying ones alike, with one scale for
// all. It changes neither record, so it serves both kinds of preview.
void UIBallReviewPanel::DressBalls(const Record_Ball& record) {
    const float scale = ScaleOfSize(record.Size);
    shootSprite->SetSpriteName(record.Icon);
    shootSprite->SetActive(!BallCollection::DrawnByEffectOnly(record));
    // Each step to another ball comes through here again, so the previous ready effect is
    // destroyed before its replacement; a row without an effect path leaves none.
    if (mReadyEffect)
        mReadyEffect->Destroy();
    mReadyEffect = record.BallEffectPath.empty() ? nullptr : PlayEffect(record.BallEffectPath, shootPoint.Get());
    shootPoint->SetLocalScale({scale, scale});
    for (UITryBallMove* ball : mTryBalls.Balls()) {
        ball->Object().SetLocalScale({scale, scale});
        if (Sprite* look = ball->Object().Get<Sprite>())
            look->SetSpriteName(record.Icon);
        ball->SetMoveEffect(record.MoveEffect);
    }
}

void UIBallReviewPanel::RefreshView(const Record_Ball& record) {
    currentBallRecord = &record;
    DressBalls(record);
    CardParts::ShowPips(sizeRoot, record.Size);
    CardParts::ShowPips(qualityRoot, record.Quality);
    NameLable->SetText(CommonTools::FormatLan(record.BallName));
    ShowOffer(int(BallCollection::OfferOf(record, BallCollection::BattleBall())), record.BuyCoin, record.GetCondition);
    ShowNeighbours(BallCollection::Balls(), record, "的小球");
}

void UIBallReviewPanel::RefreshView(const Record_BrokenEffect& record) {
    // Only the bricks change with the effect; the balls keep the look Init gave them, also while
    // stepping through effects.
    currentEffectRecord = &record;
    for (UITryBrick* brick : mTryBricks)
        brick->ChangeBrokenEffect(record.AssetPath);
    CardParts::ShowPips(qualityRoot, record.Quality);
    NameLable->SetText(CommonTools::FormatLan(record.EffectName));
    ShowOffer(int(BallCollection::OfferOf(record, BallCollection::BattleEffect())), record.BuyCoin, record.Descrip);
    ShowNeighbours(BallCollection::Effects(), record, "的特效");
}

// Maps the offer to what is visible: in use or on trial shows the icon, owned shows the use
// button, for sale shows buying and trying together, and not for sale shows the condition text.
// For example, a row for sale at 500 shows "500" on the buy button and one try button, with the
// rest hidden.
void UIBallReviewPanel::ShowOffer(int offer, int price, const std::string& condition) {
    const auto shown = Offer(offer);
    usingIcon->SetActive(shown == Offer::InUse || shown == Offer::OnTrial);
    useBtn->SetActive(shown == Offer::Owned);
    buyBtn->SetActive(shown == Offer::ForSale);
    // All are hidden first, because the button that fits depends on whether a ball or an effect is
    // shown.
    for (VideoButton* video : mTryButtons)
        video->SetActive(false);
    TryButton().SetActive(shown == Offer::ForSale);
    if (shown == Offer::ForSale) {
        if (Label* label = buyBtn->GetInTree<Label>(Search::All))
            label->SetText(std::to_string(price));
    }
    descripLable->SetActive(shown == Offer::NotForSale);
    if (shown == Offer::NotForSale)
        descripLable->SetText(condition.empty() ? "" : CommonTools::FormatLan(condition));
}

// Looks the row up by address, not by ID, so the record must be the very object the list points
// to. In a list of five, position 0 hides the button to the previous row and position 4 the one to
// the next. A row that is not found is logged and both buttons stay as they were.
template <class Row>
void UIBallReviewPanel::ShowNeighbours(const std::vector<const Row*>& rows, const Row& record, const char* kind) {
    const auto found = std::ranges::find(rows, &record);
    if (found == rows.end()) {
        Log::Error("不存在ID为{}{}", record.ID, kind);
        return;
    }
    const auto position = found - rows.begin();
    lastBtn->SetActive(position > 0);
    nextBtn->SetActive(position < std::ssize(rows) - 1);
}

void UIBallReviewPanel::ReSetToBegin() {
    // Stepping during the pause between rounds would otherwise leave the old restart pending, and
    // it would cut the new round short.
    Scheduler::Cancel(mRestart);
    mTryBalls.Reset();
    for (UITryBrick* brick : mTryBricks)
        brick->ReSet();
    BallNum->SetText(mTryBalls.Counter());
    ifBegin = true;
}

void UIBallReviewPanel::OnUpdate() {
    // StepDemo is not called while ifBegin is false, so the demo rests until the delayed reset
    // sets it again. Clearing the flag here also keeps the restart from being scheduled on every
    // frame.
    if (ifBegin && StepDemo(mTryBalls, shootPoint->WorldPosition(), beginDric, *BallNum)) {
        ifBegin = false;
        mRestart = DelayCall(kRestartDelay, &UIBallReviewPanel::ReSetToBegin);
    }
}

void UIBallReviewPanel::OnLastBtnClick() {
    Step(-1);
}

void UIBallReviewPanel::OnNextBtnClick() {
    Step(1);
}

// Moves by -1 or 1 within the list of the current kind. At position 7 of eight rows, a step of 1
// gives 8, which is out of range, so the row stays. The demo starts over in either case.
void UIBallReviewPanel::Step(int by) {
    ifBegin = false;
    if (currentBallRecord) {
        const auto& rows = BallCollection::Balls();
        const auto found = std::ranges::find(rows, currentBallRecord) - rows.begin();
        if (found + by >= 0 && found + by < std::ssize(rows))
            RefreshView(*rows[found + by]);
    } else if (currentEffectRecord) {
        const auto& rows = BallCollection::Effects();
        const auto found = std::ranges::find(rows, currentEffectRecord) - rows.begin();
        if (found + by >= 0 && found + by < std::ssize(rows))
            RefreshView(*rows[found + by]);
    }
    ReSetToBegin();
}

// Draws the current row again after an action, so the offer and buttons follow the new state. It
// does not reset the demo, so a running round goes on.
void UIBallReviewPanel::Redraw() {
    if (currentBallRecord)
        RefreshView(*currentBallRecord);
    else if (currentEffectRecord)
        RefreshView(*currentEffectRecord);
}

// A ball uses button 0 and an effect button 1. If the template has just one button, effects fall
// back to 0; the list must not be empty.
VideoButton& UIBallReviewPanel::TryButton() const {
    return *mTryButtons[currentBallRecord || mTryButtons.size() < 2 ? 0 : 1];
}

void UIBallReviewPanel::OnUseBtnClick() {
    if (currentBallRecord)
        BallCollection::Use(*currentBallRecord, true);
    else if (currentEffectRecord)
        BallCollection::Use(*currentEffectRecord, true);
    Redraw();
}

void UIBallReviewPanel::OnADClose() {
    if (currentBallRecord)
        BallCollection::Try(*currentBallRecord, true);
    else if (currentEffectRecord)
        BallCollection::Try(*currentEffectRecord, true);
    Redraw();
}

void UIBallReviewPanel::OnBuyBtnClick() {
    using BallCollection::Purchase;
    const bool bought = currentBallRecord     ? BallCollection::Buy(*currentBallRecord, true) == Purchase::Bought
                        : currentEffectRecord ? BallCollection::Buy(*currentEffectRecord, true) == Purchase::Bought
                                              : false;
    // Any other result leaves the panel as it was, with the row still on offer.
    if (bought)
        Redraw();
}

} // namespace vexa
