/*
 * Turns a folder of recipes into sources for the asset build: a text file for each campaign level
 * and guide, and three JSON tables. Generate loads the recipes into a Campaign, clears the level
 * folder and then runs the three writers, which share only the campaign's data and the output
 * folder. A writer gathers its rows in memory and hands them to WriteTable last, so the level and
 * guide tables are written after the files that they name.
 */
#include "levels/generate/Generate.h"

#include "config/LevelPath.h"
#include "levels/recipes/Campaign.h"
#include "levels/recipes/TextFile.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <filesystem>

namespace vexa::levels {
namespace {

/// How many levels of a grade the player is dealt before the next grade.
constexpr int kWeeklyLevelsPerGrade = 2;

// Each row takes one line, so a change to one level changes one line of the table. With no rows
// the brackets enclose a blank line, which is still valid JSON.
void WriteTable(const std::string& output, std::string_view table, const Json::Array& rows) {
    std::vector<std::string> lines;
    for (const Json& row : rows)
        lines.push_back(row.Dump());
    WriteText(fmt::format("{}/TableConfige/Table_{}.json", output, table), "[\n" + text::Join(lines, ",\n") + "\n]\n");
}

void WriteLevels(const Campaign& campaign, const std::string& output) {
    Json::Array rows;
    for (const auto& [number, level] : campaign.Levels()) {
        // The same path names the file and fills DataPath; the table leaves out the output folder
        // and the .txt ending.
        const std::string path = LevelPath(number);
        WriteText(fmt::format("{}/{}.txt", output, path), campaign.Build(number).ToText());
        const auto [one, two, three] = campaign.StarScores(number);
        rows.emplace_back(Json::Object{{"ID", std::to_string(number)},
                                       {"DataPath", path},
                                       {"Type", static_cast<int>(level.type)},
                                       {"OneStarScore", one},
                                       {"TwoStarScore", two},
                                       {"ThreeStarScore", three},
                                       {"GameDifficulty", static_cast<int>(level.difficulty)}});
    }
    WriteTable(output, "Level", rows);
}

void WriteGuides(const RecipeBook& book, const std::string& output) {
    Json::Array rows;
    for (const Recipe& guide : book.guides) {
        const std::string path = fmt::format("{}/Guide/{}", kLevelFolder, guide.name);
        WriteText(fmt::format("{}/{}.txt", output, path), BuildDemo(guide).ToText());
        // at() throws on a missing key, so Icon asks for the prop only when the settings hold one.
        const bool isProp = guide.settings.contains("prop");
        // The size is read before the row is added, so IDs count from 1 in recipe order, and
        // moving a guide renumbers others.
        rows.emplace_back(Json::Object{{"ID", std::to_string(rows.size() + 1)},
                                       {"bProp", isProp},
                                       {"Icon", isProp ? guide.settings.at("prop") : ""},
                                       {"Info", "Guide_" + guide.name},
                                       {"Level", guide.number},
                                       {"VideoSources", path}});
    }
    WriteTable(output, "Guide", rows);
}

void WriteWeeklies(const RecipeBook& book, const std::string& output) {
    Json::Array rows;
    for (const Recipe& weekly : book.weeklies)
        rows.emplace_back(Json::Object{{"ID", std::to_string(rows.size() + 1)},
                                       {"level_id", weekly.number},
                                       {"level_name", "Weekly_" + weekly.name},
                                       {"grade", weekly.Number("grade")},
                                       {"difficulty", weekly.Number("grade")},
                                       {"item_count", weekly.Number("gems")},
                                       {"select_count", kWeeklyLevelsPerGrade}});
    WriteTable(output, "WeeklyLevel", rows);
}

} // namespace

void Generate(const std::string& recipes, const std::string& output) {
    // The recipes are read before anything is deleted: if that throws, the old level folder is
    // still whole.
    const Campaign campaign(recipes);
    // A level or a guide that has left the recipes must leave the game too.
    std::filesystem::remove_all(output + "/" + kLevelFolder);
    WriteLevels(campaign, output);
    WriteGuides(campaign.Book(), output);
    WriteWeeklies(campaign.Book(), output);
}

} // namespace vexa::levels
