#pragma once

#include "config/LanType.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Sprite;

/// One language on the settings screen's list, written in that language; the one in use is lit.
class UISetLanSelect final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    void UpdateState();
    LanType Language() const { return lanType; }

    Delegate<void(LanType)> m_ClickCallBack;

private:
    void OnCreate() override;

    Ref<Sprite> uISprite;
    Ref<Sprite> uISpriteBg;
    LanType lanType = LanType::English;
};

} // namespace vexa
