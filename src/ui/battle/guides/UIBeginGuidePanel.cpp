/*
 * Runs a prop bar of its own for the levels in which one prop is taught. OnStart looks up the
 * tutorial by PropID, removes it outside its band of progress, and otherwise builds the slots and
 * hides the battle screen's bar. UpdateProp refills the slots whenever props change and, on the
 * first level, marks the taught one as free. A press passes through ClickPropCallBack to
 * UseGuideProp, which sends the scene event to the game manager. m_PropList and m_PropIds run in
 * parallel, so a slot's index is also the index of its prop.
 */
#include "ui/battle/guides/UIBeginGuidePanel.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "game/GameManager.h"
#include "platform/base/Text.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Widget.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/BattlePropBar.h"
#include "ui/battle/hud/UIBattlePropItem.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIBeginGuidePanel);

namespace {

constexpr int kBarSize = 5;
/// The round after the first volley: the first time there is something to take back.
constexpr int kRollbackRound = 1;

// A backdrop without a widget counts as depth 0.
int BackdropDepth(const SceneObject& backdrop) {
    const Widget* widget = backdrop.Get<Widget>();
    return widget ? widget->Depth() : 0;
}

} // namespace

void UIBeginGuidePanel::Describe(Fields& fields) {
    fields.Part("backdrop", m_Bg).Part("prop", m_Prop).Part("propGrid", m_Grid).Part("tip", m_Tips);
    fields.OptionalPart("AnyWhere", m_AnyWhere).Attribute("propId", PropID);
}

void UIBeginGuidePanel::OnCreate() {
    AddMessageListener(DataEvt::PropChange, &UIBeginGuidePanel::UpdateProp);
    AddMessageListener(UIEvt::GuidePropHide, [this] { ShowItems(false); });
    AddMessageListener(UIEvt::GuidePropShow, [this] { ShowItems(true); });
    AddMessageListener(UIEvt::ShowRecycle, &UIBeginGuidePanel::ShowRecycle);
    AddMessageListener(UIEvt::ShowProp, [this] { ShowItems(true); });
    AddMessageListener(UIEvt::RoundBeg, &UIBeginGuidePanel::OnBackRoundGuide);
    AddMessageListener(UIEvt::PropUseResult, &UIBeginGuidePanel::PropUseResult);
    // The part is optional, so a layout without it gets no press handler.
    if (m_AnyWhere)
        AddButtonEvent(m_AnyWhere.Get(), &UIBeginGuidePanel::RollBackClick);
}

void UIBeginGuidePanel::OnStart() {
    record_BeginGuide = TableManager::GetRecord<Record_BeginGuide>(PropID);
    if (!record_BeginGuide) {
        // The slot list stays empty on this way out, so the message handlers that loop over it
        // find nothing to do.
        ShowTip(false);
        return;
    }
    m_PropIds = text::Split(record_BeginGuide->PropItem, ',');
    const int progress = GlobalData::CurrentLevel();
    // Both ends belong to the band: with OpenLevel 5 and EndLevel 7 the tutorial stays for 5, 6
    // and 7, and destroys itself at 4 or 8.
    if (progress < record_BeginGuide->OpenLevel || progress > record_BeginGuide->EndLevel) {
        SetActive(false);
        Object().Destroy();
        return;
    }
    if (m_PropIds.size() < kBarSize)
        Log::Error("The prop tutorial {} lists fewer than {} props: {}", PropID, kBarSize, record_BeginGuide->PropItem);

    SetActive(true);
    // The laid-out item is the first slot and the template for the others. Seven listed props
    // still give five slots, and three give three, so no slot lacks an id.
    m_PropList.push_back(m_Prop);
    while (m_PropList.size() < std::min<size_t>(kBarSize, m_PropIds.size()))
        m_PropList.push_back(m_Prop->Object().Clone(&m_Grid->Object()).Get<UIBattlePropItem>());
    m_Grid->Reposition();
    UIManager::Notify(UIEvt::HideBattlePropBar);
    // Comes before UpdateProp, which may show the tip again on the first level.
    ShowTip(false);
    UpdateProp();
}

// Progress and the level played must both match. With OpenLevel 5, replaying 5 at progress 6 does
// not count, nor does playing 4 at progress 5.
bool UIBeginGuidePanel::IsFirstLevel() const {
    return record_BeginGuide && GlobalData::CurrentLevel() == record_BeginGuide->OpenLevel &&
           currentLevel == record_BeginGuide->OpenLevel && GlobalData::GameMode() == GameMode::Normal;
}

void UIBeginGuidePanel::ShowTip(bool shown) {
    SetActive(m_Tips, shown);
    SetActive(m_Bg, shown);
}

// Gives all widgets under the item one depth: with the backdrop at 20 they go to 21 or 19.
void UIBeginGuidePanel::Raise(UIBattlePropItem& item, bool above) const {
    const int depth = BackdropDepth(*m_Bg) + (above ? 1 : -1);
    item.Object().ForEachInTree([depth](SceneObject& object) {
        if (Widget* widget = object.Get<Widget>())
            widget->SetDepth(depth);
    });
}

void UIBeginGuidePanel::UpdateProp() {
    if (!record_BeginGuide)
        return;
    const int progress = GlobalData::CurrentLevel();
    const bool firstLevel = IsFirstLevel();
    for (size_t i = 0; i < m_PropList.size(); ++i) {
        UIBattlePropItem* item = m_PropList[i];
        const std::string& id = m_PropIds[i];
        item->SetData(static_cast<int>(i), id, {this, &UIBeginGuidePanel::ClickPropCallBack});
        if (!firstLevel) {
            // Past the opening level, the slots of unknown props have their free-use mark taken
            // off; the other slots keep what SetData gave them.
            if (id == PropId::UnKnown && record_BeginGuide->OpenLevel < progress &&
                progress <= record_BeginGuide->EndLevel)
                item->ShowFreeUse(false);
            continue;
        }
        // A tutorial whose own id is the unknown prop teaches nothing, so nothing is raised or
        // made free.
        const bool taught = id == PropID && id != PropId::UnKnown;
        Raise(*item, taught);
        if (!taught)
            continue;
        item->ShowFreeUse(true);
        Unlimited = true;
        // The rollback's tip is held back here; OnBackRoundGuide shows it once a shot has been
        // made.
        ShowTip(PropID != PropId::Rollback);
        if (PropID == PropId::Rollback)
            UIManager::Notify(UIEvt::BeginShoot);
    }
}

void UIBeginGuidePanel::ClickPropCallBack(const std::string& propId) {
    const bool free = Unlimited && propId == PropID;
    // A prop that is neither free nor owned needs a table row and enough coins. This only checks
    // the balance; too few coins open the store and the press ends there.
    if (!free && !GlobalData::isHaveProp(propId)) {
        const auto* row = TableManager::GetRecord<Record_Prop>(propId);
        if (!row || !GameFlow::CanAffordOrOpenStore(row->BuyCost))
            return;
    }
    // Props without a scene event cannot be used from the bar, and the tip stays as it was.
    const std::optional<SceneEvt> event = BattlePropBar::EventOf(propId);
    if (!event)
        return;
    UseGuideProp(propId, *event);
    ShowTip(false);
    if (propId == PropId::Rollback)
        UIManager::Notify(UIEvt::ScoreChange);
}

// Works out anew whether the use is free, from the tutorial row of the pressed prop: progress must
// stand at that row's opening level. A prop without such a row is not free.
void UIBeginGuidePanel::UseGuideProp(const std::string& propId, SceneEvt evt) {
    const auto* row = TableManager::GetRecord<Record_BeginGuide>(propId);
    const bool free = row && GlobalData::CurrentLevel() == row->OpenLevel && Unlimited;
    GameManager::Instance().SujectMsg(evt, free);
}

void UIBeginGuidePanel::ShowItems(bool shown) {
    for (UIBattlePropItem* item : m_PropList)
        item->SetShow(shown);
}

void UIBeginGuidePanel::ShowRecycle() {
    // Only the last slot can stay visible, and only in the rollback tutorial; in the others the
    // whole bar disappears.
    for (size_t i = 0; i < m_PropList.size(); ++i)
        m_PropList[i]->SetShow(PropID == PropId::Rollback && i + 1 == m_PropList.size());
}

void UIBeginGuidePanel::OnBackRoundGuide(const EventValues<UIEvt::RoundBeg>& values) {
    // Other rounds return before the listener is removed, so it keeps waiting for round 1.
    if (m_PropList.empty() || values.Get<0>() != kRollbackRound || PropID != PropId::Rollback || !IsFirstLevel())
        return;
    for (size_t i = 0; i < m_PropList.size(); ++i) {
        UIBattlePropItem* item = m_PropList[i];
        const bool taught = m_PropIds[i] == PropID;
        Raise(*item, taught);
        if (!taught)
            continue;
        item->ShowFreeUse(true);
        Unlimited = true;
        // Only the tip is shown; the backdrop stays as ShowTip last left it.
        SetActive(m_Tips, true);
    }
    // The lesson is given once, so later rounds need not be heard.
    RemoveMessageListener(UIEvt::RoundBeg, &UIBeginGuidePanel::OnBackRoundGuide);
}

// Dismisses the tip without using the prop, which remains free to press.
void UIBeginGuidePanel::RollBackClick() {
    ShowTip(false);
}

void UIBeginGuidePanel::PropUseResult(const EventValues<UIEvt::PropUseResult>& values) {
    for (UIBattlePropItem* item : m_PropList)
        item->DeailUse(values.Get<0>());
}

} // namespace vexa
