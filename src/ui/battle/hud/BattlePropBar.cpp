/*
 * Builds the bar from a single table that ties each slot to a prop id and to the message that uses
 * the prop. A click passes through EventOf and CanPayOrOpenStore, is counted, and only then goes
 * to the running game, whose result comes back as PropUseResult and is passed on to all items. The
 * slot's index also serves as its place in use_item_list.
 */
#include "ui/battle/hud/BattlePropBar.h"

#include <algorithm>
#include <array>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "game/GameManager.h"
#include "platform/widgets/Grid.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/UIBattlePropItem.h"

namespace vexa {

VEXA_COMPONENT(BattlePropBar);

namespace {

struct PropSlot {
    const char* id;
    SceneEvt event;
};

// The order is the order on the bar. A new row adds a button and a counter by itself, as both are
// sized from this table.
constexpr std::array kPropSlots{
    PropSlot{PropId::Boom, SceneEvt::PropMissile},       PropSlot{PropId::SubOne, SceneEvt::PropClearLine1},
    PropSlot{PropId::Addball, SceneEvt::PropAddBall},    PropSlot{PropId::Shield, SceneEvt::PropRebound},
    PropSlot{PropId::Rollback, SceneEvt::PropBackRound},
};
// Clearing three lines has no slot on the bar, so its uses are counted one place past the slots:
// index 5 after slots 0 to 4.
constexpr size_t kClearThreeLinesCounter = kPropSlots.size();

/// Past the last slot for a prop that is not on the bar.
size_t SlotOf(std::string_view propId) {
    return std::ranges::find(kPropSlots, propId, &PropSlot::id) - kPropSlots.begin();
}

} // namespace

std::optional<SceneEvt> BattlePropBar::EventOf(std::string_view propId) {
    const size_t slot = SlotOf(propId);
    return slot < kPropSlots.size() ? std::optional(kPropSlots[slot].event) : std::nullopt;
}

// A prop in stock is enough; otherwise its price decides, and a player who cannot pay is sent to
// the store. An id without a row in the table answers false.
bool BattlePropBar::CanPayOrOpenStore(const std::string& propId) {
    if (GlobalData::isHaveProp(propId))
        return true;
    const auto* row = TableManager::GetRecord<Record_Prop>(propId);
    return row && GameFlow::CanAffordOrOpenStore(row->BuyCost);
}

void BattlePropBar::Describe(Fields& fields) {
    fields.Part("propGrid", m_Grid).Part("prop", m_Prop);
}

void BattlePropBar::OnCreate() {
    use_item_list.assign(kClearThreeLinesCounter + 1, 0);
    m_PropList.push_back(m_Prop);
    // The prop already in the scene is the first slot, and four clones fill up the five.
    // UpdateProp uses one index for both lists, so m_PropList must not grow longer than
    // kPropSlots.
    while (m_PropList.size() < kPropSlots.size())
        m_PropList.push_back(m_Prop->Object().Clone(&m_Grid->Object()).Get<UIBattlePropItem>());
    m_Grid->Reposition();

    AddMessageListener(DataEvt::PropChange, &BattlePropBar::UpdateProp);
    AddMessageListener(UIEvt::PropUseResult, &BattlePropBar::PropUseResult);
    AddMessageListener(UIEvt::HideBattlePropBar, [this] { m_Grid->SetActive(false); });
    AddMessageListener(SceneEvt::PropClearLine3, [this](const EventValues<SceneEvt::PropClearLine3>&) {
        UseItem(PropId::SubThree, kClearThreeLinesCounter);
    });
}

void BattlePropBar::Begin(int level) {
    mLevel = level;
    UpdateProp();
}

void BattlePropBar::SetShooting(bool shooting) {
    // While balls fly, only the rollback stays on show.
    for (UIBattlePropItem* item : m_PropList)
        item->SetShow(!shooting || item->Id() == PropId::Rollback);
}

void BattlePropBar::UpdateProp() {
    for (int i = 0; i < std::ssize(m_PropList); ++i)
        m_PropList[i]->SetData(i, kPropSlots[i].id, {this, &BattlePropBar::ClickPropCallBack});
}

void BattlePropBar::ClickPropCallBack(const std::string& propId) {
    const std::optional<SceneEvt> event = EventOf(propId);
    // Unknown ids must stop here: SlotOf would give them index 5, and their use would be counted
    // as a clearing of three lines.
    if (!event || !CanPayOrOpenStore(propId))
        return;
    // Comes before the message to the game, because UseItem reports whether the player owned the
    // prop, and using it can change that.
    UseItem(propId, SlotOf(propId));
    GameManager::Instance().SujectMsg(*event, /*free=*/false);
    if (*event == SceneEvt::PropBackRound)
        RolledBack();
}

void BattlePropBar::PropUseResult(const EventValues<UIEvt::PropUseResult>& values) {
    for (UIBattlePropItem* item : m_PropList)
        item->DeailUse(values.Get<0>());
}

void BattlePropBar::UseItem(const std::string& propId, size_t index) {
    ++use_item_list[index];
    // The second value is true when the player has none of the prop in stock.
    AnalyticsThinkingdata::Instance().TrackLevelUseItem(mLevel, !GlobalData::isHaveProp(propId));
}

} // namespace vexa
