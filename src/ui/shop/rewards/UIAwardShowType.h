#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// One item of a reward that can be doubled. When it is collected it flies to where such items are kept.
class UIAwardShowType final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    void SetData(const std::string& id, int num, SceneObject* target);
    void Double(const std::string& id, int num, SceneObject* target) { SetData(id, num * 2, target); }
    void Play();

private:
    void HideEffect() { m_BgEff->SetActive(false); }
    Routine ScatterCoins();
    void Fly(SceneObject& object);
    /// What has landed is hidden.
    static void FlyFinish(SceneObject& landed) { landed.SetActive(false); }

    Ref<Sprite> m_Icon;
    Ref<Label> m_Num;
    Ref<SceneObject> m_BgEff;
    std::string propId;
    Ref<SceneObject> endPos;
};

} // namespace vexa
