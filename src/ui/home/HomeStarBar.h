#pragma once

#include "ui/home/LazyEffect.h"

namespace vexa {

class ClipPlayer;
class Label;
class ProgressBar;

/// The bar that fills with the player's stars, and the chest at its end.
class HomeStarBar final : public UIViewSon {
public:
    void Refresh() override;
    /// Shows the bar as it was before these stars were won, and flies them into it from a point of the world.
    void Welcome(int starNum, Vec2 from);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowProgress(int starsOnTheirWay);
    void onFlayFinish(SceneObject& star);
    void OnTap();
    void TakeAward(bool doubled);

    Ref<SceneObject> m_StarButton;
    Ref<ClipPlayer> mChest;
    Ref<SceneObject> mEmblem;
    /// Stands in the bar's place while the chest can be opened.
    Ref<SceneObject> m_Eff_Baoxiang;
    Ref<Label> m_progress;
    Ref<ProgressBar> m_progressBar;
    std::vector<Ref<SceneObject>> m_Stars;
    LazyEffect mBoxEff;
};

} // namespace vexa
