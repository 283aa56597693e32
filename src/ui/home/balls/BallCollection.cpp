/*
 * Holds the rules that the ball and effect screens share: how rows are ordered, what a row offers,
 * and what using, trying or buying it changes. The player's choice and ownership live in the
 * global data, while a trial is a row ID kept in the preferences. Each change is saved first and
 * then announced to the running game. Buying ends in the same step as using, so a bought row is in
 * use at once.
 */
#include "ui/home/balls/BallCollection.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GameRecord.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"

namespace vexa::BallCollection {
namespace {

constexpr const char* kBuySound = "V7yx01";
// Both values tell the analytics how a row was gained: by purchase or by trial.
constexpr int kBoughtState = 1;
constexpr int kTrialState = 2;

// Returns a reference to the table's own list, so a sort through it lasts. Without a table the
// caller gets a shared empty list, cleared each time so that nothing added by an earlier caller
// shows up.
template <class Row>
std::vector<const Row*>& RowsOf() {
    static std::vector<const Row*> none;
    auto* table = TableManager::GetTable<Table<Row>>();
    if (!table) {
        none.clear();
        return none;
    }
    return table->DataList();
}

/// Default first, then `ownedFirst` or not, then by key. False for two defaults, so it stays a strict weak order.
template <class Row, class Key>
bool Before(const Row* a, const Row* b, const char* defaultId, bool ownedFirst, Key key) {
    const bool aDefault = a->ID == defaultId;
    const bool bDefault = b->ID == defaultId;
    if (aDefault != bDefault)
        return aDefault;
    const bool aOwned = Owns(*a);
    const bool bOwned = Owns(*b);
    // With `ownedFirst` false, an owned `a` against an unowned `b` gives false, and the swapped
    // call gives true, so the unowned row leads.
    if (aOwned != bOwned)
        return ownedFirst ? aOwned : bOwned;
    return key(*a) < key(*b);
}

std::string TrialBall() {
    return Prefs::GetString(PlayerKey::TryUseBallByRewardAD);
}

std::string TrialEffect() {
    return Prefs::GetString(PlayerKey::TryBrickBrokenEffect);
}

// The first message carries the value and the second, sent only on request, has no arguments.
// Listeners of either form are reached separately.
void TellGame(SceneEvt event, const std::string& value, bool alsoScreens) {
    GameManager::Instance().SujectMsg(event, value);
    if (alsoScreens)
        GameManager::Instance().SujectMsg(event);
}

/// Plays the sound and decides whether the row may be bought now.
template <class Row>
Purchase MayBuy(const Row& row) {
    // Played ahead of the checks, so a refused purchase is heard as well.
    SoundManager::Instance().Play(kBuySound);
    // Checked before ownership, so an owned row without a price reports NotForSale, not Owned.
    if (row.BuyCoin <= 0)
        return Purchase::NotForSale;
    // A second tap arrives a moment after the first has already paid.
    if (Owns(row))
        return Purchase::Owned;
    if (GlobalData::Coins() < row.BuyCoin) {
        OpenStore();
        return Purchase::TooFewCoins;
    }
    // Nothing has been paid yet: this is only permission, and `Buy` does the paying.
    return Purchase::Bought;
}

} // namespace

bool DrawnByEffectOnly(const Record_Ball& row) {
    return row.ID == "2031" || row.ID == "2032";
}

bool Owns(const Record_Ball& row) {
    return GlobalData::isHasBall(row.ID);
}

bool Owns(const Record_BrokenEffect& row) {
    return GlobalData::HasBrokenEffect(row.ID);
}

std::vector<const Record_Ball*>& Balls() {
    return RowsOf<Record_Ball>();
}

std::vector<const Record_BrokenEffect*>& Effects() {
    return RowsOf<Record_BrokenEffect>();
}

bool CustomSort_V1(const Record_Ball* a, const Record_Ball* b) {
    return Before(a, b, kDefaultBall, false, [](const Record_Ball& row) { return row.BuySortID; });
}

bool CustomSort_V2(const Record_BrokenEffect* a, const Record_BrokenEffect* b) {
    return Before(a, b, kDefaultBrokenEffect, false, [](const Record_BrokenEffect& row) { return row.SortID; });
}

bool CustomSort_V3(const Record_Ball* a, const Record_Ball* b) {
    return Before(a, b, kDefaultBall, true, [](const Record_Ball& row) { return row.SortID; });
}

// The sort is not stable, so rows that tie on every criterion may end up in any order. `order`
// must be a strict weak order.
void SortBalls(bool (*order)(const Record_Ball*, const Record_Ball*)) {
    std::vector<const Record_Ball*>& rows = Balls();
    std::sort(rows.begin(), rows.end(), order);
}

void SortEffects() {
    std::vector<const Record_BrokenEffect*>& rows = Effects();
    std::sort(rows.begin(), rows.end(), CustomSort_V2);
}

std::string GameBall() {
    const GameBase* game = GameManager::Instance().CurrentGame();
    return game ? game->CurBall() : std::string();
}

std::string GameEffect() {
    const GameBase* game = GameManager::Instance().CurrentGame();
    return game ? game->BrokenEff() : std::string();
}

std::string BattleBall() {
    return UIManager::GetPanelScript("UIBattlePanel") ? GameBall() : std::string();
}

std::string BattleEffect() {
    return UIManager::GetPanelScript("UIBattlePanel") ? GameEffect() : std::string();
}

// With a game running, the ball in play decides what is in use; without one, the saved choice
// does, and only while no trial is pending. For example, with no game, saved ball A and trial ball
// B, an owned A reads Owned and an unowned B reads OnTrial.
Offer OfferOf(const Record_Ball& row, const std::string& gameBall) {
    const std::string trial = TrialBall();
    // The game reports its ball as an icon, so that side is compared with `Icon`, while the saved
    // choice is compared with `ID`.
    const bool inUse = gameBall.empty() ? GlobalData::CurrentBall() == row.ID && trial.empty() : gameBall == row.Icon;
    if (Owns(row))
        return inUse ? Offer::InUse : Offer::Owned;
    if (trial == row.ID || (!gameBall.empty() && gameBall == row.Icon))
        return Offer::OnTrial;
    return row.BuyCoin > 0 ? Offer::ForSale : Offer::NotForSale;
}

// Follows the same steps as for balls, except that the running game identifies its effect by
// `AssetPath`.
Offer OfferOf(const Record_BrokenEffect& row, const std::string& gameEffect) {
    const std::string trial = TrialEffect();
    const bool inUse =
        gameEffect.empty() ? GlobalData::CurrentBrokenEffect() == row.ID && trial.empty() : gameEffect == row.AssetPath;
    if (Owns(row))
        return inUse ? Offer::InUse : Offer::Owned;
    if (trial == row.ID || (!gameEffect.empty() && gameEffect == row.AssetPath))
        return Offer::OnTrial;
    return row.BuyCoin > 0 ? Offer::ForSale : Offer::NotForSale;
}

int LineOf(int position, int perLine) {
    // Keeps a `perLine` of zero or less from dividing by zero; every item then has a line of its
    // own.
    perLine = std::max(perLine, 1);
    return position / perLine + 1;
}

float FocusPosition(int position, int count, int perLine, int threshold) {
    perLine = std::max(perLine, 1);
    const int line = LineOf(position, perLine);
    // Rounds up so that a partly filled last line counts: 20 items at 3 to a line make 7.
    const int lines = (count + perLine - 1) / perLine;
    if (line <= threshold)
        return 0;
    return lines - line + 1 > threshold ? 0.5f : 1;
}

std::vector<std::string> TakeNewBalls() {
    const std::string marked = Prefs::GetString(PlayerKey::OpenBalls);
    if (marked.empty())
        return {};
    // Cleared before returning, so each marked ball is handed out once and a second call finds
    // nothing.
    Prefs::SetString(PlayerKey::OpenBalls, "");
    return text::Split(marked, ',');
}

void EnsureDefaultEffect() {
    // Quietly: no screen needs to hear of it.
    if (!GlobalData::HasBrokenEffect(kDefaultBrokenEffect))
        GlobalData::SafeModifyValue([](GameRecord& record) { record.effectsData.emplace_back(kDefaultBrokenEffect); });
}

void Use(const Record_Ball& row, bool alsoScreens) {
    GlobalData::SetCurrentBall(row.ID);
    // A choice ends any trial. Were the trial left in place, `OfferOf` would not report this row
    // as in use outside a game.
    Prefs::SetString(PlayerKey::TryUseBallByRewardAD, "");
    TellGame(SceneEvt::ChangeUseBall, row.ID, alsoScreens);
}

void Use(const Record_BrokenEffect& row, bool alsoScreens) {
    GlobalData::SetCurrentBrokenEffect(row.ID);
    Prefs::SetString(PlayerKey::TryBrickBrokenEffect, "");
    // Effects are announced by asset path, balls by row ID.
    TellGame(SceneEvt::ChangeBrokenEffect, row.AssetPath, alsoScreens);
}

// The saved choice and ownership stay untouched; only the trial entry changes, replacing any
// earlier trial.
void Try(const Record_Ball& row, bool alsoScreens) {
    Prefs::SetString(PlayerKey::TryUseBallByRewardAD, row.ID);
    TellGame(SceneEvt::ChangeUseBall, row.ID, alsoScreens);
    AnalyticsThinkingdata::Instance().TrackGetBall(row.ID, kTrialState);
}

void Try(const Record_BrokenEffect& row, bool alsoScreens) {
    Prefs::SetString(PlayerKey::TryBrickBrokenEffect, row.ID);
    TellGame(SceneEvt::ChangeBrokenEffect, row.AssetPath, alsoScreens);
    AnalyticsThinkingdata::Instance().TrackGetEffect(row.ID, kTrialState);
}

// Coins go first, then ownership is recorded, and only then is the row put in use and announced,
// so a listener that redraws on the news already finds it owned. Any verdict but Bought returns
// with coins and ownership unchanged.
Purchase Buy(const Record_Ball& row, bool alsoScreens) {
    const Purchase verdict = MayBuy(row);
    if (verdict != Purchase::Bought)
        return verdict;
    GlobalData::ReduceCoin(row.BuyCoin, ConsumeWay::BuyBall);
    GlobalData::AddBall(row.ID, true);
    Use(row, alsoScreens);
    AnalyticsThinkingdata::Instance().TrackGetBall(row.ID, kBoughtState);
    return verdict;
}

Purchase Buy(const Record_BrokenEffect& row, bool alsoScreens) {
    const Purchase verdict = MayBuy(row);
    if (verdict != Purchase::Bought)
        return verdict;
    Prefs::SetString(PlayerKey::TryBrickBrokenEffect, "");
    GlobalData::ReduceCoin(row.BuyCoin, ConsumeWay::BuyBrickEffect);
    GlobalData::AddBrickBrokenEffect(row.ID, true);
    Use(row, alsoScreens);
    AnalyticsThinkingdata::Instance().TrackGetEffect(row.ID, kBoughtState);
    return verdict;
}

void OpenStore() {
    UIManager::OpenAndAnnounce("UIStorePanel");
}

} // namespace vexa::BallCollection
