#pragma once

#include "ui/core/UIViewSon.h"
#include "ui/home/LazyEffect.h"

namespace vexa {

class Label;
class Sprite;

/// A level's button in the open group of the map. A tap on an unlocked one opens its preview.
class UIMapLevelItem final : public UIViewSon {
public:
    /// Its place in the group; the buttons where the snake of levels turns carry a marker.
    void SetIndex(int index);
    void SetData(int level);
    int Level() const { return m_curlevel; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTap();

    Ref<Label> m_Level;
    Ref<Sprite> m_Bg;
    std::vector<Ref<SceneObject>> m_Stars;
    Ref<Sprite> m_Lock;
    Ref<SceneObject> m_StarRoot;
    Ref<SceneObject> m_Flag;
    Ref<Sprite> m_levelBg;
    Ref<Sprite> m_Difficulty;
    /// The button of a level that can be played, and of a locked one.
    Vec2 mOpenSize;
    Vec2 mLockedSize;
    int m_curlevel = 0;
    /// Made for the first current level it shows, and kept in that look.
    LazyEffect m_Eff;
};

} // namespace vexa
