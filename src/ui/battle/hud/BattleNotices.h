#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// What flashes over the board during a game: a new round, danger, faster balls, and the lucky bonus.
class BattleNotices final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void Begin(int level);
    /// Lays the notices that frame the board over the board of the game that has just started, whatever its size.
    void FitBoard();

private:
    void OnCreate() override;
    void Warn();
    void ShowLuckyProp(const EventValues<UIEvt::ShowPropLabel>& values);
    void ShowFor(SceneObject& notice, double seconds);

    Ref<SceneObject> m_TopEff;
    Ref<SceneObject> m_JingGao;
    Ref<SceneObject> m_jingshi;
    Ref<SceneObject> m_JiaSu;
    Ref<SceneObject> mLuckyProp;
    Ref<Label> mLuckyPropLabel;
    /// How far the danger rim stands out of the board.
    float mRimSide = 0;
    float mRimAbove = 0;
    float mRimBelow = 0;
    bool mWarnsStrongly = false;
};

} // namespace vexa
