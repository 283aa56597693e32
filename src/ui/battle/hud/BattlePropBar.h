#pragma once

#include <optional>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class UIBattlePropItem;

/// The five props of the battle screen. It sends a tapped one to the game, which charges for it, and counts the uses.
class BattlePropBar final : public UIViewSon {
public:
    /// What asks the game to use that prop; none for one that is not on the bar.
    static std::optional<SceneEvt> EventOf(std::string_view propId);
    /// Whether the player owns the prop or has its price. If coins are all that is lacking, the store opens.
    static bool CanPayOrOpenStore(const std::string& propId);

    void Describe(Fields& fields) override;
    void Begin(int level);
    /// While balls fly, only the rollback stays.
    void SetShooting(bool shooting);
    /// The uses of each prop in this game: the bar's five in their order, then clearing three lines.
    const std::vector<int>& Uses() const { return use_item_list; }

    Event<> RolledBack;

private:
    void OnCreate() override;
    void UpdateProp();
    void ClickPropCallBack(const std::string& propId);
    void PropUseResult(const EventValues<UIEvt::PropUseResult>& values);
    void UseItem(const std::string& propId, size_t index);

    Ref<Grid> m_Grid;
    Ref<UIBattlePropItem> m_Prop;
    std::vector<Ref<UIBattlePropItem>> m_PropList;
    std::vector<int> use_item_list;
    int mLevel = 0;
};

} // namespace vexa
