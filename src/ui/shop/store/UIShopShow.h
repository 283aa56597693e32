#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

struct Record_Shop;

/// The content of one shop row: draws a row of the Shop table and sells it. The row's template carries one of the
/// kinds below, and the container that shows the row (`UIShopItem`) finds it by this base.
class UIShopShow : public UIViewSon {
public:
    /// Draws the row anew. A null row leaves it as it is.
    virtual void SetData(const Record_Shop* data) = 0;
    /// The corner tag shows only when asked and when the row has one.
    virtual void SetTagShow(bool show) = 0;
    /// Whether the row's kind of purchase is one the store sells. No screen asks it yet.
    bool CheckCanBuy() const;
    /// Reads the price again.
    void ResetCost() { SetData(m_Data); }
    const Record_Shop* Data() const { return m_Data; }
    /// Asks the store for a shop row. On success, after the award, the row's purchase is counted and `delivered` runs,
    /// whatever screen is still there. While the store is asked, another request does nothing.
    static void BuyRow(const Record_Shop& row, Action delivered);
    /// Whether a purchase may be asked for now: none is pending, and none was asked for a moment ago, as a quick
    /// second tap would. Answering true counts as asking.
    static bool TakePurchaseTurn();

protected:
    /// Asks the store for the row's product. A second tap while the store is asked does nothing.
    void Buy();
    /// What a purchase of this kind does besides its award: ad removal takes the ads away, a coin pack shows its coins.
    /// A purchase may end after the row or its screen is gone, so this holds nothing of the row.
    virtual Action Delivered() const = 0;

    /// The price the store shows, or the table's while it has not said.
    std::string PriceText() const;
    /// The tag is the parent of its label.
    void ShowTag(const Ref<class Label>& flag, bool show) const;
    void DrawTag(const Ref<class Label>& flag) const;
    /// Shows the product's bonus line, when it has one.
    void DrawBonus(SceneObject* bonus, class Label* text) const;

    const Record_Shop* m_Data = nullptr;
};

/// What the two rows that sell something for good share: a price until it is owned, then a mark; and an info button.
class UIShopOwnedShow : public UIShopShow {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Shop* data) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual bool IsOwned() const = 0;
    virtual void ClickPromit() = 0;
    /// The glow over the row's icon.
    virtual const char* IconEffect() const = 0;
    void RefreshData() { SetData(m_Data); }

    Ref<class Label> m_Cost;
    Ref<SceneObject> mIcon;
    Ref<SceneObject> m_Buy;
    Ref<SceneObject> mHasBuy;
    Ref<SceneObject> m_Promit;
};

/// Removes the ads for good.
class UIShopItemTypeOne final : public UIShopOwnedShow {
public:
    void SetData(const Record_Shop* data) override;
    void SetTagShow(bool) override {}

private:
    Action Delivered() const override;
    bool IsOwned() const override;
    void ClickPromit() override;
    const char* IconEffect() const override { return "UIEffect/Eff_Mall_guanggao"; }
};

/// The golden aiming line, for good.
class UIShopItemTypeTwo final : public UIShopOwnedShow {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Shop* data) override;
    void SetTagShow(bool show) override { ShowTag(m_Flag, show); }

private:
    Action Delivered() const override;
    bool IsOwned() const override;
    void ClickPromit() override;
    const char* IconEffect() const override { return "UIEffect/Eff_Mall_miaozhun"; }

    Ref<class Label> m_Flag;
};

/// Free coins for a rewarded video, as many times a day as the server allows.
class UIShopItemTypeThree final : public UIShopShow {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Shop* data) override;
    void SetTagShow(bool show) override { ShowTag(m_Flag, show); }
    /// Reads the views left from the server's data, which the page and the pop-up share.
    void FlushVideoState();
    /// Pays a watched video of that row: its coins, one view fewer, and the shop's count. It holds nothing of a screen,
    /// as the pop-up that offered the video may have closed before the video said it paid.
    static void PayVideo(const std::string& rowId);

private:
    void OnCreate() override;
    void OnStart() override { FlushVideoState(); }
    void OnEnable() override { FlushVideoState(); }
    Action Delivered() const override;
    /// Tells the backend that one of the day's videos was watched.
    static void SendLookVideo();

    Ref<class Label> m_Flag;
    Ref<class VideoButton> mVideo;
    Ref<class Label> m_LookTime;
    Ref<class Label> m_AwardNum;
    Ref<SceneObject> m_LookClose;
    int addCoinNum = 0;
    int m_last_times = 0;
};

/// A pack of coins.
class UIShopItemTypeFour final : public UIShopShow {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Shop* data) override;
    void SetTagShow(bool show) override { ShowTag(m_Flag, show); }

private:
    void OnCreate() override;
    Action Delivered() const override;

    Ref<SceneObject> m_gain_bonus;
    Ref<class Label> m_gain_bonus_text;
    Ref<class Label> m_Cost;
    Ref<class Sprite> m_Icon;
    Ref<class Label> m_Flag;
    Ref<class Label> m_AwardNum;
    Ref<SceneObject> m_BuyButton;
    int addCoinNum = 0;
};

/// A big pack of coins and props, opened as a chest when it is bought.
class UIShopItemTypeFive final : public UIShopShow {
public:
    static constexpr int kCellCount = 6;

    void Describe(Fields& fields) override;
    void SetData(const Record_Shop* data) override;
    void SetTagShow(bool show) override { ShowTag(m_Flag, show); }

private:
    void OnCreate() override;
    Action Delivered() const override;
    void DrawCells();
    void DrawEffect();

    Ref<SceneObject> m_gain_bonus;
    Ref<class Label> m_gain_bonus_text;
    Ref<class Label> m_Cost;
    Ref<class Label> m_Flag;
    Ref<SceneObject> m_Icon;
    Ref<SceneObject> m_AwardDemo;
    Ref<class Grid> m_Table;
    Ref<SceneObject> m_BuyButton;
    Ref<SceneObject> m_BoxEffect;
    /// The asset the effect was made from.
    std::string mEffectPath;
    std::vector<Ref<class Sprite>> m_Awards;
    std::vector<Ref<class Label>> m_AwardNum;
};

} // namespace vexa
