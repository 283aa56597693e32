/*
 * Draws one level button as locked, current or passed by comparing its level with the player's
 * current one; the Type of the level's table row picks the plain or the special sprites. SetIndex
 * depends only on the button's place, while SetData runs again whenever the button is given a
 * level of another group. The lock's active flag doubles as the locked state that OnTap reads, so
 * SetData has to come before any tap.
 */
#include "ui/home/map/UIMapLevelItem.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"
#include "ui/home/LevelLook.h"

namespace vexa {
namespace {

/// The buttons where the snake of levels turns upward.
constexpr int kTurns[] = {5, 14};

} // namespace

VEXA_COMPONENT(UIMapLevelItem);

void UIMapLevelItem::Describe(Fields& fields) {
    fields.Part("number", m_Level).Part("button", m_Bg).Parts("star", m_Stars).Part("lock", m_Lock);
    fields.Part("starRoot", m_StarRoot)
        .Part("turn", m_Flag)
        .Part("numberBg", m_levelBg)
        .Part("difficulty", m_Difficulty);
    fields.Attribute("openSize", mOpenSize).Attribute("lockedSize", mLockedSize);
}

void UIMapLevelItem::OnCreate() {
    AddButtonEvent(&m_Bg->Object(), &UIMapLevelItem::OnTap);
}

void UIMapLevelItem::SetIndex(int index) {
    // In a group of levels 1-15, button 14 holds level 5, the end of the bottom line, and button 5
    // holds level 10, the end of the middle line. The path climbs to the next line after each.
    m_Flag->SetActive(std::ranges::find(kTurns, index) != std::end(kTurns));
}

void UIMapLevelItem::SetData(int level) {
    m_curlevel = level;
    Object().SetName(fmt::format("Level{}", level)); // Tests and tools find a level's button by it.
    const int current = GlobalData::CurrentLevel();
    m_Level->SetText(std::to_string(level));
    m_StarRoot->SetActive(level <= current);
    m_Level->SetActive(level <= current);
    m_Lock->SetActive(level > current);
    m_levelBg->SetActive(level == current);

    const Record_Level* row = TableManager::GetRecord<Record_Level>(level);
    if (!row)
        Log::Warning("The map has no row for level {}", level);
    // A missing row becomes type -1, which is neither known nor special: an unlocked button then
    // keeps the background and size it had.
    const int type = row ? row->Type : -1;
    const bool known = type >= 0 && type <= 2;
    // Types 1 and 2 share one look; type 0 is the plain one.
    const bool special = type == 1 || type == 2;
    if (level > current) {
        if (known)
            m_Lock->SetSpriteName(special ? "Map_Btn_pic4" : "Map_Btn_pic2");
        m_Bg->SetSpriteName("Map_Btn_Small_Not unlocked_d");
        m_Bg->SetSize(mLockedSize);
    } else if (known) {
        if (level == current) {
            m_Bg->SetSpriteName(special ? "Map_Btn_Small_Past3" : "Map_Btn_Small_Now");
            // The number's backing is shown for the current level only, so its sprite is set only
            // here. For special levels it is also what tells current from passed, as both use the
            // same button sprite.
            m_levelBg->SetSpriteName(special ? "Map_Number_bg2" : "Map_Number_bg");
        } else {
            m_Bg->SetSpriteName(special ? "Map_Btn_Small_Past3" : "Map_Btn_Small_Past");
        }
        m_Bg->SetSize(mOpenSize);
    }

    const int stars = GlobalData::GetLevelStar(level);
    // Two stars light the objects at index 0 and 1 and switch the others off, which clears what an
    // earlier level left.
    for (int index = 0; index < int(m_Stars.size()); ++index)
        m_Stars[index]->SetActive(stars > index);
    m_Difficulty->SetSpriteName(row ? DifficultyMark(*row) : "");
    // An empty sprite name means that there is no mark, so the name just set decides whether the
    // object shows.
    m_Difficulty->SetActive(!m_Difficulty->SpriteName().empty());

    m_Eff.Show(level == current, special ? "UIEffect/Eff_Guanka_caise" : "UIEffect/Eff_Guanka_now", m_Bg->Object());
}

void UIMapLevelItem::OnTap() {
    // SetData activates the lock exactly for levels above the current one.
    if (m_Lock->Object().IsActive())
        return;
    // The mode is set first, so that normal play is already in force when the preview opens.
    GlobalData::SetGameMode(GameMode::Normal);
    UIManager::OpenUI<UILevelReviewPanel>(m_curlevel);
}

} // namespace vexa
