#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace vexa {

/// How a screen is opened: over the home page of which player, and with what argument (quoted, a row's id).
struct Opening {
    std::string argument;
    std::vector<std::string> before = {"home 30"};
};

/// The screens that show one thing, or that need more than a home page.
inline const std::map<std::string, Opening> kOpenings = {
    // The game opens the battle with nothing under it, which would hide its board.
    {"UIBattlePanel", {"12", {"home 30", "close"}}},
    {"UIPausePanel", {"12"}},
    {"UIUseGoldLinePanel", {"12"}},
    {"UIPreWPropGuide1Panel", {"25"}},
    {"UIBeginerGuidePanel", {"1"}},
    {"UIGoldAimGuidePanel", {"12"}},
    {"UILevelReviewPanel", {"12"}},
    {"UIPreWPropDescriptionPanel", {"12"}},
    {"UITryUseBallPanel", {"\"2002\""}},
    {"UIPromitPanel", {"Saved"}},
    {"UICoinRewardPanel", {"100"}},
    {"UIBoxRewardPanel", {"\"5\""}},
    {"UIReturnRewardPanel", {"\"1\""}},
    // At level 30 the home page's chest is the one of level 35, which the game hands to its help.
    {"UILevelBoxHelp", {"\"5\""}},
    // The coin bank's notice comes after a pass, with the level's stars.
    {"UICoinBankShowPanel", {"3"}},
    {"UIGiftPackPanel", {"1"}},
    {"UIGiftPackSmallPanel", {"1"}},
    {"UICoinBankPanel", {"3"}},
    {"UIWeeklyRankReward", {"0"}},
    // The time chest is won on the fifth visit, three levels on.
    {"UITCCompletePanel",
     {"", {"home 40", "wait 1", "home 40", "wait 1", "home 40", "wait 1", "home 40", "wait 1", "home 43", "wait 1"}}},
    {"UILuckyPropADPanel", {"1"}},
    // An achievement opens from its card on the other-modes page, with its row.
    {"UIAchiDetailPanel",
     {"",
      {"home 30", "tap ModesTab", "wait 1", "press 540 600", "move 540 1100", "move 540 1700", "release", "wait 1",
       "press 870 862", "release", "wait 0.6"}}},
    // The offers come with their showing, which the screen counts down; the script starts at 1780315200000.
    {"UIExclusiveOfferPanel", {R"({"id":"ExclusiveOffer","isShow":true,"remainTime":7200,"closeTime":1780322400000})"}},
    {"UIDiscountPackagePanel",
     {R"({"id":"DiscountPackage","isShow":true,"remainTime":86400,"closeTime":1780401600000})"}},
    // The prize of a top place comes with the player's place in the contest that has ended.
    {"UIWeeklyGetReward", {R"({"ID":"1","rank_num":1})"}},
    // The game shows the running time chest, which comes on the fourth visit at level 40.
    {"UITCShowPanel", {"", {"home 40", "wait 1", "home 40", "wait 1", "home 40", "wait 1", "home 40", "wait 1"}}},
};

/// Every screen of the game: the ids of the rows of `Table_view`, in order.
inline std::vector<std::string> Screens() {
    std::vector<std::string> screens;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(VEXA_SOURCE_DIR) /
                                                                "assets/TableConfige/Table_view")) {
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        const Json rows = Json::Parse(text.str());
        for (const Json& row : rows.Items())
            screens.push_back(row["ID"].AsString());
    }
    std::ranges::sort(screens);
    return screens;
}

} // namespace vexa
