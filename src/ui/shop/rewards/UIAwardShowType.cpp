/*
 * Shows one reward item and, when played, flies it to its target: a coin as five scattered copies,
 * anything else as its own icon. SetData must come before Play, because the stored id chooses the
 * path and Fly dereferences the stored target.
 */
#include "ui/shop/rewards/UIAwardShowType.h"

#include "config/CommonTools.h"
#include "platform/animation/Tween.h"
#include "platform/animation/VisualRandom.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIAwardShowType);

void UIAwardShowType::Describe(Fields& fields) {
    fields.Part("icon", m_Icon).Part("count", m_Num).Part("glow", m_BgEff);
}

void UIAwardShowType::SetData(const std::string& id, int num, SceneObject* target) {
    propId = id;
    endPos = target;
    m_Icon->SetSpriteName(CommonTools::PropIcon(id));
    m_Num->SetText(std::to_string(num));
}

void UIAwardShowType::Play() {
    m_Num->SetActive(false);
    if (CommonTools::Proptype(propId) == PropType::Coin) {
        m_Icon->SetActive(false);
        HideEffect();
        StartRoutine(ScatterCoins());
    } else {
        Fly(m_Icon->Object());
        // The glow outlasts the start of the flight by 0.1 seconds, half the flight's length.
        After(0.1, &UIAwardShowType::HideEffect);
    }
}

Routine UIAwardShowType::ScatterCoins() {
    constexpr int kCoins = 5;
    constexpr float kSpread = 100;
    constexpr float kScatterSeconds = 0.2f;
    constexpr float kFlyingScale = 0.6f;

    std::vector<Ref<SceneObject>> coins;
    RandomStream& random = VisualRandom::Get();
    for (int i = 0; i < kCoins; ++i) {
        SceneObject* coin = coins.emplace_back(Copy(&Object(), &m_Icon->Object()));
        const Vec2 place{random.Range(-kSpread, kSpread), random.Range(-kSpread, kSpread)};
        Tween::MoveLocal(*coin, place, kScatterSeconds).Ease(Ease::Out);
    }
    co_await Wait::Seconds(kScatterSeconds);

    for (const Ref<SceneObject>& coin : coins) {
        // Staggers the coins: after the 0.2 second scatter they leave at about 0.25, 0.30 and so
        // on to 0.45 seconds, and the last lands near 0.65.
        co_await Wait::Seconds(0.05);
        coin->SetLocalScale(kFlyingScale);
        Fly(*coin);
    }
}

void UIAwardShowType::Fly(SceneObject& object) {
    constexpr float kFlightSeconds = 0.2f;
    // The target's position is read once, at take-off, so a target that moves later is not
    // followed.
    Tween::Move(object, endPos->WorldPosition(), kFlightSeconds).Ease(Ease::In).OnFinished({&object, [&object] {
                                                                                                FlyFinish(object);
                                                                                            }});
}

} // namespace vexa
