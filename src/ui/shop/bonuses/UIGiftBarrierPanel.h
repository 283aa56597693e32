#pragma once

#include <memory>

#include "ui/core/UIView.h"

namespace vexa {

class GameBuffer;
class Label;
class Picture;
class Sprite;

/// The bonuses a gift box can hold. The names are the keys of the GiftBarrierPanel table.
enum class GiftBarrierBuff {
    None,
    AddTwentyBalls,
    BombProp,
    CleanOneLineProp,
    AddBallProp,
    ShieldProp,
    VerticalLaserBall,
    HorizontalLaserBall,
    CrossLaserBall,
    CircleLaserBall,
    Add20FlashBall,
    MaxCount
};

std::string_view NameOf(GiftBarrierBuff buff);

/// Opens over the board when a ball breaks a gift box: one bonus drawn at random, taken for coins or for a video and
/// handed to the running game, which uses it when it next aims.
class UIGiftBarrierPanel final : public UIView {
public:
    /// What taking it cost, for the analytics event.
    enum Use { Closed = 1, PaidWithCoins, PaidWithVideo };

    void Describe(Fields& fields) override;
    void ShowPanel() override;
    /// What a watched video pays, in the game that it was watched in: it is the game's, not this screen's.
    static void PayVideo(const std::shared_ptr<GameBuffer>& bonus);

    GiftBarrierBuff Drawn() const { return giftBarrierBuff; }
    /// Draws and shows that bonus; showing the screen draws one at random.
    void ShowBuff(GiftBarrierBuff buff);
    /// Any of the bonuses, with even chances.
    static GiftBarrierBuff RandomBuff();

private:
    void OnCreate() override;
    void UpdateBuffIcon(const std::string& sprite);
    void UpdateBuffTexture();
    /// `ball` is the picture of the ball that the effect plays over.
    void UpdateBuffeEffect(const std::string& path, bool blue, const std::string& ball);
    void OnCoinButtonClick();
    void OnVideoRewarded();
    void OnCloseButtonClick();
    /// Sends the bonus, once.
    void Deliver();
    void CloseUI(int use);

    Ref<SceneObject> coinButton;
    Ref<class VideoButton> adButton;
    Ref<SceneObject> closeButton;
    Ref<Label> subTitle;
    Ref<Label> descriptionLable;
    Ref<Label> coinLable;
    Ref<SceneObject> buffEffectRoot;
    Ref<Sprite> buffIcon;
    Ref<SceneObject> buffTexture;
    Ref<SceneObject> effectBg_L;
    Ref<SceneObject> effectBg_Z;
    Ref<Sprite> mBallArt;
    Ref<SceneObject> mEffectHolder;
    GiftBarrierBuff giftBarrierBuff = GiftBarrierBuff::None;
    float mIconScale = 1;
    float mEffectScale = 1;
    float mLargeEffectScale = 1;
    int consumeCoin = 0;
    std::shared_ptr<GameBuffer> gameBuffer;
    /// The bonus of this showing has been paid for.
    bool mTaken = false;
    bool mClosed = false;
};

} // namespace vexa
