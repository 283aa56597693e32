// The operations of CommonTools that read or change the player's data.

#include "config/CommonTools.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"

namespace vexa {
namespace {

constexpr int kMostCoinsShown = 9'999'999;

// Balls and effects are credited by id alone; propNum plays no part for them. The type comes from
// a table by an unchecked cast, and a value without a case credits nothing.
void Credit(const AwardItem& item, PropType type) {
    switch (type) {
    case PropType::Coin:
        GlobalData::AddCoin(item.propNum);
        break;
    case PropType::Prop:
        GlobalData::AddProp(item.propId, item.propNum);
        break;
    case PropType::Ball:
        GlobalData::AddBall(item.propId, false);
        break;
    case PropType::BrickBrokenEffect:
        GlobalData::AddBrickBrokenEffect(item.propId, false);
        break;
    case PropType::ThreeLine: // bought on the spot, never kept
        break;
    }
}

// Gives nullopt for a kind without a case, which CheckAchiGoal must tell apart from a count of 0.
std::optional<int> AchievementCount(AchiType kind) {
    switch (kind) {
    case AchiType::BrickNum:
        return GlobalData::BrickNum();
    case AchiType::UsePropNum:
        return GlobalData::UsePropNum();
    case AchiType::PassLevelNum:
        // The current level is not passed yet: a player at level 12 has passed 11.
        return GlobalData::CurrentLevel() - 1;
    case AchiType::BallShootNum:
        return GlobalData::BallShootNum();
    case AchiType::AllStarNum:
        return GlobalData::StarsNum(3);
    case AchiType::FirstPassNum:
        return GlobalData::FirstPassNum();
    }
    return std::nullopt;
}

} // namespace

int CommonTools::GetInDay() {
    const std::optional<std::int64_t> created = GlobalData::Record().CreationTime();
    if (!created || *created < 0) {
        Log::Error("UseID:{},GameRecord.CreateTime is IsNullOrEmpty", GlobalData::UserId());
        return -1;
    }
    // Days are counted in full 24-hour spans from the moment of creation, not from midnight: 30
    // hours after it, the result is 1 + 1 = 2.
    return static_cast<int>((ServerNow() - *created) / kMillisecondsPerDay + 1);
}

// The overload for text parses the whole award before calling this, so a malformed one throws
// before anything is credited. Here an unknown id costs only its own item.
void CommonTools::DispenseAward(const std::vector<AwardItem>& items) {
    // Crediting raises events, and a listener may change the list that was handed in.
    for (const AwardItem& item : std::vector(items)) {
        if (const Record_Prop* prop = TableManager::GetProp(item.propId))
            Credit(item, static_cast<PropType>(prop->Type));
        else
            Log::Error("cannot award \"{}\": there is no such prop", item.propId);
    }
}

// Only checks; neither the prop nor the coins are taken. An owned prop is usable even without a
// row in the table.
bool CommonTools::CanUseProp(const std::string& propId) {
    if (GlobalData::PropCount(propId) > 0)
        return true;
    const Record_Prop* prop = TableManager::GetProp(propId);
    return prop && GlobalData::Coins() >= prop->BuyCost;
}

bool CommonTools::CheckAchiGoal(AchiType kind, int goal, int& current) {
    const std::optional<int> count = AchievementCount(kind);
    current = count.value_or(0);
    // A kind without a count fails even for a goal of 0, although current then reads 0.
    return count && *count >= goal;
}

std::string CommonTools::CoinString() {
    const auto coins = GlobalData::Coins();
    // Exactly 9,999,999 is still shown in full; one coin more reads "9999999+".
    return coins > kMostCoinsShown ? fmt::format("{}+", kMostCoinsShown) : std::to_string(coins);
}

std::string CommonTools::FormatLan(const std::string& key) {
    return GlobalData::LanguageFormat(key);
}

} // namespace vexa
