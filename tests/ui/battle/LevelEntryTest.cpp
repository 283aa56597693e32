/*
 * Checks what the player brings into a level from its preview: a ball on trial, the golden line, a
 * gift brick, and the props and bonus that become buffs. Most of these depend on how far the
 * player has come, so the tests set the progress with ReachLevel and then ask about a level that
 * may be an earlier one. Ranges and costs are read from the game's configuration where possible,
 * which lets them change without breaking the tests. The last test covers the sprite names of the
 * preview's miniature.
 */
#include "ui/battle/preview/LevelEntry.h"

#include <gtest/gtest.h>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/LevelData.h"
#include "config/TableManager.h"
#include "data/PropId.h"
#include "framework/PlayerKey.h"
#include "game/buffs/BallBuffs.h"
#include "game/buffs/BoardBuffs.h"
#include "platform/engine/Prefs.h"
#include "support/PlayerTest.h"
#include "ui/battle/preview/LevelMiniature.h"

namespace vexa {
namespace {

class LevelEntryTest : public PlayerTest {
protected:
    LevelEntryTest() { GlobalData::SetGameMode(GameMode::Normal); }

    // One row of null cells: these boards differ only in their width.
    static LevelData Board(int columns) {
        LevelData level;
        level.mColumn = columns;
        level.mBlockDatas.assign(1, BlockRow(columns));
        return level;
    }
};

TEST_F(LevelEntryTest, TheBallTrialLendsItsBallOnlyWithoutAVideoTrialAndShowsItOffOnItsFirstLevel) {
    const std::vector<int> range = GameConfig::TryUseBallLevel();
    const std::string lent = GameConfig::TryUserBallID();
    // The first two cases differ only in progress, so the configured range has to span more than
    // one level. In the fourth, progress is past the range, and replaying a level inside it lends
    // nothing.
    struct Case {
        int progress, level;
        std::string videoBall;
        std::string ball;
        bool screen;
    } cases[] = {
        {range[0], range[0], "", lent, true},    {range[1], range[0], "", lent, false},
        {range[0], range[0], "2003", "", false}, // the video's ball wins, and no trial screen opens without a ball
        {range[1] + 1, range[1], "", "", false}, {range[0] - 1, range[0] - 1, "", "", false},
    };
    for (const Case& c : cases) {
        ReachLevel(c.progress);
        // TrialBall takes the flag by reference and may clear it. It starts as true in each case,
        // so a false afterwards is the call's own doing.
        bool screen = true;
        EXPECT_EQ(LevelEntry::TrialBall(c.level, c.videoBall, screen), c.ball) << c.progress << " " << c.level;
        EXPECT_EQ(screen, c.screen) << c.progress << " " << c.level;
    }
}

TEST_F(LevelEntryTest, TheGoldenLineIsFreeInsideTheTrialRangeAndItsDemoOpensOnlyOnTheFirstLevel) {
    const std::vector<int> range = GameConfig::TryGoldLineLevel().front();
    ReachLevel(range[0]);
    GlobalData::SetUseGoldLine(false);
    // The return value is the level whose demo opens, or 0 for none; the free line itself is
    // switched on as a side effect, in both calls.
    EXPECT_EQ(LevelEntry::TryGoldLine(range[0]), range[0]);
    EXPECT_TRUE(GlobalData::UseGoldLine());

    ReachLevel(range[1]);
    // Switched off again so that the check below proves the second call and not the first.
    GlobalData::SetUseGoldLine(false);
    EXPECT_EQ(LevelEntry::TryGoldLine(range[0]), 0);
    EXPECT_TRUE(GlobalData::UseGoldLine()) << "replaying an earlier level of the range";

    LevelEntry::CloseGoldLine(range[1] + 1);
    EXPECT_FALSE(GlobalData::UseGoldLine());
}

TEST_F(LevelEntryTest, AGiftBrickNeedsTheCurrentLevelAWidthOfNineOrElevenAndVideosLeftToday) {
    SetRows<Record_GiftBarrier>(R"([{"ID": "GiftBarrier", "ShowRate": 1, "RewardVideoLimit": 2, "OpenLevel": 5}])");
    ReachLevel(6);
    const LevelData nine = Board(9), ten = Board(10), eleven = Board(11);
    EXPECT_NE(LevelEntry::RefreshGiftBarrier(6, &nine), nullptr);
    EXPECT_NE(LevelEntry::RefreshGiftBarrier(6, &eleven), nullptr);
    EXPECT_EQ(LevelEntry::RefreshGiftBarrier(6, &ten), nullptr);
    // Level 5 satisfies OpenLevel; it is refused because the player has already reached 6.
    EXPECT_EQ(LevelEntry::RefreshGiftBarrier(5, &nine), nullptr) << "an earlier level";

    // The count is held against the limit only together with a time stamp of today, so both are
    // set: 3 videos against a limit of 2.
    Prefs::SetFloat(PlayerKey::GBPlayVideoTime, static_cast<float>(CommonTools::LocalNow()));
    Prefs::SetInt(PlayerKey::GBPlayVideoCounts, 3);
    EXPECT_EQ(LevelEntry::RefreshGiftBarrier(6, &nine), nullptr);
    // Two days of 86,400,000 milliseconds put the stamp on an earlier date at any hour, with room
    // for what the conversion to float rounds away.
    Prefs::SetFloat(PlayerKey::GBPlayVideoTime, static_cast<float>(CommonTools::LocalNow() - 2 * 86'400'000LL));
    EXPECT_NE(LevelEntry::RefreshGiftBarrier(6, &nine), nullptr) << "a new day starts the count again";
    // Asking for the brick is what writes the count back to 0; no separate daily reset runs here.
    EXPECT_EQ(Prefs::GetInt(PlayerKey::GBPlayVideoCounts), 0);

    SetRows<Record_GiftBarrier>("[]");
    EXPECT_EQ(LevelEntry::RefreshGiftBarrier(6, &nine), nullptr);
    // Exactly one error is logged, so the ordinary refusals above must have stayed silent.
    EXPECT_EQ(log.errors, std::vector<std::string>{"礼盒障碍记录为空"});
}

TEST_F(LevelEntryTest, ALuckyPropBonusComesOnTopOfThePropsTakenOnThePreview) {
    GlobalData::AddProp(PropId::CrossBoom, 1);
    // Brings the purse to exactly 1000, whatever the player started with.
    GlobalData::AddCoin(1000 - GlobalData::Coins());
    const LuckyPropData lucky{.type = LuckyPropType::AddBall10, .mCurrentLevel = 3};
    // The flag beside each prop tells how it is paid for: false takes one from the stock, true
    // buys it with coins. The lucky bonus comes last in the list.
    const BuffList buffs = LevelEntry::EntryBonuses({{PropId::CrossBoom, false}, {PropId::Lightning, true}}, &lucky);
    ASSERT_EQ(buffs.size(), 3u) << "the props, paid for, are all played";
    EXPECT_NE(dynamic_cast<const GameBuf_PrewarProp*>(buffs[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const GameBuf_PrewarProp*>(buffs[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const GameBuf_AddBall*>(buffs[2].get()), nullptr);
    EXPECT_EQ(GlobalData::PropCount(PropId::CrossBoom), 0);
    EXPECT_EQ(GlobalData::Coins(), 1000 - CommonTools::PropCost(PropId::Lightning));
}

TEST_F(LevelEntryTest, TheMiniatureDrawsEachKindFromItsOwnSpriteAndLeavesOutWhatItCannotShow) {
    auto data = [](BlockType kind, int colour = 0, DirctionType dir = DirctionType::None) {
        BlockData cell;
        cell.mBlockType = kind;
        cell.color = colour;
        cell.mDirType = dir;
        return cell;
    };
    // An empty sprite means that the cell is left out. Colour 7 is past the ordinary bricks'
    // sprites, and a slope pointing Cross or a bomb pointing L has no picture either.
    const struct {
        BlockData cell;
        std::optional<std::string> sprite;
    } cases[] = {
        {data(BlockType::Normal, 6), "Preview_Bricks12"},
        {data(BlockType::Normal, 7), std::nullopt},
        {data(BlockType::Triangle, 1, DirctionType::RU), "Preview_Bricks4"},
        {data(BlockType::Triangle, 4, DirctionType::D), "Preview_Bricks27"},
        {data(BlockType::Triangle, 0, DirctionType::Cross), std::nullopt},
        {data(BlockType::Laser, 0, DirctionType::Around), "Preview_Icon18"},
        {data(BlockType::Bomb, 0, DirctionType::L), std::nullopt},
        {data(BlockType::Gift), std::nullopt},
        {data(BlockType::Rotate), "Preview_Icon25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelMiniature::GetSpriteName(c.cell), c.sprite) << static_cast<int>(c.cell.mBlockType);
}

} // namespace
} // namespace vexa
