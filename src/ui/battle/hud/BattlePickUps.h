#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class Sprite;

/// Flies the coins and weekly gems that balls pick up to the top of the battle screen, and counts the coins.
class BattlePickUps final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    void Begin();
    int Coins() const { return m_coin_count; }

private:
    void OnCreate() override;

    void FlyCoin(const EventValues<UIEvt::ObtainGold>& values);
    void LandCoin(SceneObject& coin, int count);

    void BuildGemSlots(int count);
    void FlyGem(const EventValues<UIEvt::GemChange>& values);
    void LandGem(int slot);
    void DrawGems();

    Ref<SceneObject> m_obtainGold;
    Ref<Grid> mWeeklyBackGrid;
    std::vector<Ref<SceneObject>> mWeeklyGemBackArray;
    std::vector<Ref<Sprite>> mWeeklyGemArray;

    int m_coin_count = 0;
    /// Gems that the game has counted, but that are still on their way to a slot.
    int play_gem_count = 0;
};

} // namespace vexa
