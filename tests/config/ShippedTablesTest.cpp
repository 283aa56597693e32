// Rules between rows, which the asset build cannot see by looking at one cell.

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "backend/Rules.h"
#include "config/GameConfig.h"
#include "config/TypeExtend.h"
#include "platform/base/Text.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/Markup.h"
#include "platform/render/text/TextLayout.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using ShippedTablesTest = FrameworkTest;

template <class Row>
void ExpectRising(int Row::*column) {
    const auto& rows = TableManager::Rows<Row>();
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]->*column, rows[i]->*column) << "row " << rows[i]->ID;
}

template <class Row>
void ExpectNumberedFrom(int number) {
    for (const Row* row : TableManager::Rows<Row>())
        EXPECT_EQ(row->ID, std::to_string(number++));
}

/// A purchase that ends after a restart is credited from the product's row, so it must say what the offer said.
template <class Row>
void ExpectAwardOfProduct() {
    for (const Row* row : TableManager::Rows<Row>()) {
        if (row->ProductConfigID.empty())
            continue; // given for a video, not sold
        const auto* product = TableManager::GetRecord<Record_Product>(row->ProductConfigID);
        ASSERT_NE(product, nullptr) << "row " << row->ID;
        EXPECT_EQ(row->Award, product->Award) << "row " << row->ID;
    }
}

TEST_F(ShippedTablesTest, OffersGrantWhatTheirProductsDo) {
    ExpectAwardOfProduct<Record_Shop>();
    ExpectAwardOfProduct<Record_Gift>();
}

/// Two tasks of one kind (five minutes and fifteen) may come on one day: each row has to say its own goal.
TEST_F(ShippedTablesTest, ADailyTaskSaysItsGoalInEveryLanguage) {
    for (const Record_DailyTask* task : TableManager::Rows<Record_DailyTask>()) {
        if (task->Condition_Value <= 1)
            continue; // playing a mode once says it all
        const auto* text = TableManager::GetRecord<Record_Language>(task->Description);
        ASSERT_NE(text, nullptr) << task->Description;
        for (int language = 0; language <= static_cast<int>(LanType::Bahasaindonesia); ++language) {
            const std::string& shown = text->Text(static_cast<LanType>(language));
            EXPECT_NE(shown.find("{0}"), std::string::npos)
                << "task " << task->ID << " in " << language << ": " << shown;
        }
    }
}

/// A task's icon says what it asks for, whatever its difficulty: every task of a kind has the same one.
TEST_F(ShippedTablesTest, EveryDailyTaskOfAKindShowsOneIcon) {
    std::map<std::string, std::string> iconOfKind;
    for (const Record_DailyTask* task : TableManager::Rows<Record_DailyTask>()) {
        EXPECT_FALSE(task->Icon.empty()) << "task " << task->ID;
        const auto [known, added] = iconOfKind.emplace(task->Condition_Key, task->Icon);
        EXPECT_EQ(task->Icon, known->second) << "task " << task->ID << " of " << task->Condition_Key;
    }
    EXPECT_EQ(iconOfKind["Online_Time"], "Icon_Clock");
    EXPECT_EQ(iconOfKind["Enter_Endless_Mode"], "Icon_Infinity");
}

/// In Japanese 列 alone is a column: a row of bricks is a 段 or 行 (or 横一列, "a column lying down").
TEST_F(ShippedTablesTest, JapaneseCallsARowOfBricksNoColumn) {
    for (const Record_Language* text : TableManager::Rows<Record_Language>()) {
        if (text->English.find("column") != std::string::npos)
            continue;
        const std::string& japanese = text->Japanese;
        for (std::size_t at = japanese.find("列"); at != std::string::npos; at = japanese.find("列", at + 1)) {
            const bool lying = at >= 3 && (japanese.compare(at - 3, 3, "横") == 0 ||
                                           (at >= 6 && japanese.compare(at - 6, 6, "横一") == 0));
            EXPECT_TRUE(lying) << text->ID << ": " << japanese;
        }
    }
}

/// The other way round, 段 is the row of bricks and nothing else: a level is a レベル, so that "3・5・7段" cannot be
/// read as rows where the one-life event means levels.
TEST_F(ShippedTablesTest, JapaneseKeepsTheWordForARowOfBricksForRows) {
    for (const Record_Language* text : TableManager::Rows<Record_Language>()) {
        if (text->Japanese.find("段") == std::string::npos)
            continue;
        const std::string& english = text->English;
        const bool aboutRows = english.find("line") != std::string::npos || english.find("row") != std::string::npos;
        EXPECT_TRUE(aboutRows) << text->ID << ": " << text->Japanese << " / " << english;
    }
}

/// The number of glyphs on the last line of that text laid out in that style; the whole text's when it fits one line.
int LastLineLength(const std::string& text, const TextStyle& style) {
    const TextLayout layout = TextLayout::Make(ReadPlainText(text), style, Fonts::Get());
    int lastLine = 0;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i)
        lastLine = i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y ? 1 : lastLine + 1;
    return layout.lineCount > 1 ? lastLine : std::numeric_limits<int>::max();
}

/// No text leaves a word's tail, such as "す。", alone on its last line: neither a tip in the bottom banner (two
/// lines of 820 at 30) nor the help's line beside a brick or a booster (660 at 38).
TEST_F(ShippedTablesTest, NoTextLeavesATailAloneOnItsLastLine) {
    std::vector<std::string> helpTexts;
    for (const Record_Des* row : TableManager::Rows<Record_Des>())
        helpTexts.push_back(row->Info);
    const std::vector<std::string>* help = &helpTexts;
    struct Case {
        const char* where;
        TextStyle style;
        std::function<bool(const std::string&)> shows;
    };
    const Case cases[] = {
        {"banner",
         {.fontSize = 30, .box = {820, 90}, .maxLines = 2},
         [](const std::string& id) { return id.starts_with("UI_Ad_Tip"); }},
        {"help",
         {.fontSize = 38, .weight = FontWeight::SemiBold, .box = {660, 156}, .align = 0},
         [help](const std::string& id) { return std::ranges::count(*help, id) > 0; }},
    };
    for (const Case& place : cases) {
        for (const Record_Language* text : TableManager::Rows<Record_Language>()) {
            if (!place.shows(text->ID))
                continue;
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string& shown = text->Text(static_cast<LanType>(language));
                EXPECT_GE(LastLineLength(shown, place.style), 3)
                    << place.where << ", " << text->ID << " in " << language << ": " << shown;
            }
        }
    }
}

/// Nor does a daily task's goal, with its number, on the two lines of its row (466 x 96 at 50).
TEST_F(ShippedTablesTest, NoDailyTaskLeavesATailAloneOnItsLastLine) {
    const TextStyle row{.fontSize = 50, .box = {466, 96}, .maxLines = 2, .align = 0};
    for (const Record_DailyTask* task : TableManager::Rows<Record_DailyTask>()) {
        const auto* text = TableManager::GetRecord<Record_Language>(task->Description);
        ASSERT_NE(text, nullptr) << task->Description;
        for (int language = 0; language < kLanguageCount; ++language) {
            std::string shown = text->Text(static_cast<LanType>(language));
            if (const std::size_t at = shown.find("{0}"); at != std::string::npos)
                shown.replace(at, 3, std::to_string(task->Condition_Value));
            EXPECT_GE(LastLineLength(shown, row), 3) << "task " << task->ID << " in " << language << ": " << shown;
        }
    }
}

TEST_F(ShippedTablesTest, TablesThatAreWalkedAreInOrder) {
    ExpectRising(&Record_LevelChest::NeedLevel);
    ExpectRising(&Record_TimeChest::InitLevel);
    ExpectRising(&Record_StarCollectChest::Count);
    ExpectRising(&Record_WeeklyChest::Count);
    ExpectNumberedFrom<Record_TimeChest>(0);
    ExpectNumberedFrom<Record_LevelChest>(1);
    ExpectNumberedFrom<Record_LevelGroup>(1);
    ExpectNumberedFrom<Record_StarAward>(1);
    ExpectNumberedFrom<Record_Sign>(1);
    ExpectNumberedFrom<Record_Shop>(1);
}

TEST_F(ShippedTablesTest, EachStepBeginsWhereTheLastOneEnded) {
    int stars = 0;
    for (const auto* step : TableManager::Rows<Record_StarAward>()) {
        EXPECT_EQ(step->Dif, stars) << "star award " << step->ID;
        stars += step->Goal;
    }
    int level = 0;
    for (const auto* group : TableManager::Rows<Record_LevelGroup>())
        EXPECT_EQ(group->MinLevel, std::exchange(level, group->MaxLevel) + 1) << "level group " << group->ID;

    for (const auto* achievement : TableManager::Rows<Record_Achi>()) {
        int count = 0;
        for (const int id : TypeExtend::SplitInts(achievement->Goals, ',')) {
            const auto* goal = TableManager::GetRecord<Record_AchiGoal>(id);
            ASSERT_NE(goal, nullptr) << id;
            EXPECT_EQ(goal->DifNum, std::exchange(count, goal->GoalNum)) << id;
            EXPECT_GT(goal->GoalNum, goal->DifNum) << id;
        }
    }
}

/// The first forty levels bring their features one at a time, so that a new player plays rather than closes screens.
/// What the tables and the live events' settings decide is gathered here; the guides of new bricks come with the levels
/// that hold the brick, and the red point that leads to the modes is not in a table.
TEST_F(ShippedTablesTest, EachOfTheFirstFortyLevelsOpensOneFeatureAtMost) {
    std::map<int, std::vector<std::string>> opens;
    const auto add = [&opens](int level, const std::string& feature) { opens[level].push_back(feature); };
    const auto addRange = [&add](const std::vector<int>& range, const std::string& feature) {
        ASSERT_EQ(range.size(), 2u) << feature;
        for (int level = range[0]; level <= range[1]; ++level)
            add(level, feature);
    };

    for (const auto* slot : TableManager::Rows<Record_BeginGuide>())
        add(slot->OpenLevel, "prop slot " + slot->ID);
    add(TableManager::Rows<Record_LevelChest>().front()->NeedLevel, "level chest");
    for (const auto* row : TableManager::Rows<Record_FuncOpen>())
        for (const std::string& condition : text::Split(row->Confige, ';'))
            if (const std::vector<int> pair = TypeExtend::SplitInts(condition, ','); pair.size() == 2 && pair[0] == 1)
                add(pair[1], "unlock " + row->ID); // 1 signing in, 2 the daily tasks, 3 the subscription
    addRange(GameConfig::TryGoldLineLevel().front(), "golden aim try");
    addRange(GameConfig::TryUseBallLevel(), "ball try");
    add(GameConfig::AddBallRewardADLevel(), "extra balls video");
    add(GameConfig::GoldLineRewardADLevel(), "golden aim video");
    add(GameConfig::TipsUseGoidAimLevel().front(), "golden aim tip");
    add(GameConfig::ShouldRateLevel().front(), "rating");
    add(GameConfig::PreWarPropOpenLevel(), "pre-level props");
    add(GameConfig::OpenLuckyPropLevel(), "lucky prop");
    add(GameConfig::OpenTurnTableLevel() + 1, "wheel"); // offered on the levels after that number
    add(TableManager::GetRecord<Record_ExclusiveOffer>("ExclusiveOffer")->OpenLevel, "offer");
    add(TableManager::GetRecord<Record_DiscountPackage>("DiscountPackage")->OpenLevel, "discount package");
    add(TableManager::GetRecord<Record_GiftBarrier>("GiftBarrier")->OpenLevel, "gift levels");
    const auto* firstBand = TableManager::Rows<Record_TimeChest>().front();
    add(firstBand->InitLevel + firstBand->TriggerLevel, "time chest");

    const backend::Rules rules = backend::Rules::Parse(backend::Rules::ShippedText());
    for (const char* event : {"starCollectConfig", "weeklyConfig", "clearOneLifeConfig"})
        add(*text::ParseInt(rules.settings.at(event).at("levelLimit")), event);
    add(rules.FindEvent("bank")->confige.Items().front()["openLevel"].AsInt(), "coin bank");
    add(rules.FindEvent("giftpack")->confige.Items().front()["min_level"].AsInt(), "gift packs");

    for (const auto& [level, features] : opens) {
        if (level > 40)
            break;
        EXPECT_EQ(features.size(), 1u) << "level " << level << ": " << fmt::format("{}", fmt::join(features, ", "));
    }
}

} // namespace
} // namespace vexa
