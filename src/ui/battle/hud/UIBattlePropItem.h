#pragma once

#include <optional>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// One button of a prop bar. It shows how many the player owns, or else the price, and dims while the game would
/// refuse its prop.
class UIBattlePropItem final : public UIViewSon {
public:
    using Callback = Delegate<void(const std::string& propId)>;

    void Describe(Fields& fields) override;

    /// `index` is its place in the bar. `PropId::UnKnown` makes a locked slot.
    void SetData(int index, const std::string& propId, Callback callback);
    void SetShow(bool shown) { SetActive(shown); }
    /// Marks the next use as free, in place of the count or the price.
    void ShowFreeUse(bool free);
    /// The game has used the prop `id`.
    void DeailUse(const std::string& id);
    void CheckCanRollback();

    const std::string& Id() const { return m_PropId; }
    Sprite* Icon() const { return m_Icon; }

private:
    void OnCreate() override;
    void OnEnable() override { m_PropClickEff->SetActive(false); }
    void OnRoundBegin();
    void OnClick();
    void DressForSeason(int index);
    void SetUsable(bool usable);
    bool IsOncePerRound() const;

    Ref<Sprite> mChristmasIcon;
    Ref<Sprite> m_Icon;
    Ref<SceneObject> m_UnLimitIcon;
    Ref<SceneObject> m_Have;
    Ref<Label> m_PropNum;
    Ref<SceneObject> m_UnHave;
    Ref<Label> m_Cost;
    Ref<SceneObject> m_PropClickEff;

    std::string m_PropId;
    Callback m_CallBack;
    /// The real time of the last tap that counted.
    std::optional<double> lastUse;
    /// A prop that cannot be used now is dimmed to this.
    float mDimmedAlpha = 1;
};

} // namespace vexa
