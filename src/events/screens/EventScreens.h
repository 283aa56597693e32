#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/AwardItem.h"
#include "config/TableManager.h"
#include "config/rows/EventRows.h"
#include "data/ConsumeWay.h"
#include "events/ActivityIcon.h"
#include "ui/core/UIView.h"

namespace vexa {

class Activity;
class ClipPlayer;
class EnergyActivity;
class Label;
class Picture;
class Widget;

/// What the screens of the live events share: the chest bar, the award views and the chest textures.
namespace EventScreens {

/// The width of a bar that is `total` of `need` full: never past `maxWidth`, rounded half to even.
int BarWidth(int total, int need, int maxWidth);
/// The same, with the fraction cut to a whole number.
int BarWidthCut(int total, int need, int maxWidth);

/// Shows the award on a view with the children "icon" and "Label". An item without a row keeps the template's look.
void FillAward(SceneObject* view, const AwardItem& award);
/// Fills `first` with the first award and a copy of it under `grid` with each further one.
void FillAwards(SceneObject* first, SceneObject* grid, const std::vector<AwardItem>& awards);

/// Credits a chest's award string and shows what it held; `onShown` follows when the pop-up has shown it all.
void PayChest(const std::string& award, Action onShown = {});

/// Sets the picture to "UI/UITexture/" and the name; false, keeping the old one, when there is no such texture.
bool SetChestTexture(Picture* picture, const std::string& name);

/// The chest that a chest button shows: the first not yet earned, or the first earned and not taken.
struct ChestChoice {
    int number = 0;     // 1 to 3; 0 when every chest has been taken
    bool ready = false; // earned and not taken
};
/// Chests are rows "1", "2" and "3" whose `Count` rises. `needs` are their counts, in order.
ChestChoice ChooseChest(const std::vector<int>& needs, int total, const std::vector<int>& taken);

/// The three chests of an event's chest table, and what each needs.
template <class Row>
std::vector<int> ChestNeeds() {
    std::vector<int> needs;
    for (int chest = 1; chest <= 3; ++chest) {
        const Row* row = TableManager::GetRecord<Row>(chest);
        needs.push_back(row ? row->Count : 0);
    }
    return needs;
}

template <class Row>
ChestChoice ChooseChest(int total, const std::vector<int>& taken) {
    return ChooseChest(ChestNeeds<Row>(), total, taken);
}

/// How a chest button shows its chest: the chosen chest, closed until it is earned; once every chest has been
/// taken, the last one, open.
struct ChestLook {
    const EventChestRow* row = nullptr; // null when the table lacks it
    int need = 0;
    std::string texture;
    std::string effect;
};
template <class Row>
ChestLook LookOfChest(int total, const std::vector<int>& taken) {
    const ChestChoice choice = ChooseChest<Row>(total, taken);
    const Row* row = TableManager::GetRecord<Row>(choice.number);
    if (row && !(choice.ready ? row->Open_Texture : row->Close_Texture).empty())
        return {row, row->Count, choice.ready ? row->Open_Texture : row->Close_Texture,
                choice.ready ? row->Open_Effect : row->Close_Effect};
    row = TableManager::GetRecord<Row>(3);
    return row ? ChestLook{row, row->Count, row->Open_Texture, row->Open_Effect} : ChestLook{};
}

/// Shows it with its texture on `picture`, "total/need" on `label` and a bar of that share; answers whether the
/// texture was set. Nothing without a row.
bool ShowChest(const ChestLook& look, int total, Picture* picture, Label* label, Widget* bar, int barWidth);

/// Claims chest `number`: its award string is credited and shown (then `onShown` is called), the claim journalled
/// with `journal(number)`, and recorded with `open(number)`.
template <class Journal, class Open>
void ClaimChest(int number, const std::string& award, Journal journal, Open open, Action onShown = {}) {
    PayChest(award, std::move(onShown));
    journal(std::to_string(number));
    open(number);
}

/// A chest button's tap: the chest that is ready is claimed; answers false when none is ready, for the screen to show
/// its overview.
template <class Row, class Journal, class Open>
bool ClaimChest(int total, const std::vector<int>& taken, Journal journal, Open open) {
    const ChestChoice choice = ChooseChest<Row>(total, taken);
    const Row* row = choice.ready ? TableManager::GetRecord<Row>(choice.number) : nullptr;
    if (!row)
        return false;
    ClaimChest(choice.number, row->Award, std::move(journal), std::move(open));
    return true;
}

/// The closing of a screen that belongs to an icon: takes the screen's taps away, plays `clip` on `player`, waits for
/// it, flies to `target()` while shrinking to `scale`, and then calls `close`. Without a target it closes where it is,
/// after the same wait.
Routine FlyToIcon(UIView& screen, ClipPlayer& player, std::string clip, std::function<std::optional<Vec2>()> target,
                  float scale, std::function<void()> close);
/// Shows on `time` how long the event's round has left, 0 once it is over. Nothing without an event.
void ShowTime(Label& time, const Activity* event);

/// The world position of the main screen's child at `path`, when the main screen is loaded.
std::optional<Vec2> HomeIcon(std::string_view path);

} // namespace EventScreens

/// The base of the three energy events' main screens, which fly back into their home icon when closed.
class EventScreen : public UIView {
public:
    void Describe(Fields& fields) override;

protected:
    /// Plays the closing clip, flies to the home icon at `iconPath` and closes. A second tap does nothing.
    void CloseToIcon(std::string clip, std::string iconPath);

    Ref<ClipPlayer> mAni;

private:
    bool mClosing = false;
};

/// The pop-up that sells one point of an energy event's energy for coins.
class EnergyBuyPanel : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

protected:
    virtual EnergyActivity* Event() const = 0;
    virtual ConsumeWay Way() const = 0;

private:
    void ShowVit();
    void CoolStep();
    void Buy();
    void SetCool(bool cool);

    Ref<SceneObject> mHeart;
    Ref<Label> mVit;
    Ref<Label> mTime;
    Ref<Label> mCoin;
    Ref<SceneObject> mClose;
    Ref<SceneObject> mBuyButton;
    Ref<SceneObject> mCool;
    bool isCool = false;
};

/// The home icon of an energy event: shown while the event is open, with a red dot when something waits there.
class EventHomeIcon : public ActivityIcon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Init() override;
    void UpdateState() override;

protected:
    virtual const char* EventId() const = 0;
    virtual ActivityEvt ChangeNotice() const = 0;
    virtual void OnTap() = 0;
    /// Only asked while the event is open.
    virtual bool WantsRedDot() const = 0;

private:
    void RedDotStep();

    Ref<SceneObject> mRed;
};

} // namespace vexa
