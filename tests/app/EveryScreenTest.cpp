#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Json.h"
#include "support/ScreenOpenings.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

/// A language as the player picks it on the settings page.
struct Language {
    const char* name;
    const char* tile;
};

constexpr Language kLanguages[] = {
    {"English", "language_en"},  {"German", "language_de"},
    {"French", "language_fr"},   {"Spanish", "language_es"},
    {"Italian", "language_it"},  {"Portuguese", "language_pt"},
    {"Russian", "language_ru"},  {"Indonesian", "language_id"},
    {"Chinese", "language_zh"},  {"ChineseTraditional", "language_tw"},
    {"Japanese", "language_ja"}, {"Korean", "language_ko"},
};

/// A label showing its text key, as "UI_Home_Text12", rather than a text.
const std::regex kRawKey("[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");

/// One line of the script, and the screen it looks at.
struct Step {
    std::string command;
    std::string screen;
};

std::vector<Step> Script(const Language& language) {
    std::vector<Step> steps = {
        {"home 30", ""},
        {"pop-ups hold", ""},
        {"open UISetPanel", ""},
        {"wait 0.5", ""},
        {"tap Language", ""},
        {"wait 0.5", ""},
        {fmt::format("tap {}", language.tile), ""},
        {"wait 0.5", ""},
    };
    for (const std::string& screen : Screens()) {
        const auto known = kOpenings.find(screen);
        const Opening opening = known == kOpenings.end() ? Opening{} : known->second;
        steps.push_back({"close", screen});
        steps.push_back({"pop-ups hold", screen});
        for (const std::string& command : opening.before)
            steps.push_back({command, screen});
        steps.push_back({fmt::format("open {} {}", screen, opening.argument), screen});
        for (const char* command : {"wait 1", "expect-clean", "tree"})
            steps.push_back({command, screen});
    }
    return steps;
}

class EveryScreen : public testing::TestWithParam<Language> {
protected:
    EveryScreen() { fs::create_directories(mFolder); }
    ~EveryScreen() override { fs::remove_all(mFolder); }

    /// Runs the steps through one driver and gives its answers, one a step.
    std::vector<Json> Drive(const std::vector<Step>& steps) const {
        std::ofstream script(mFolder / "script");
        for (const Step& step : steps)
            script << step.command << '\n';
        script.close();
        const std::string line =
            fmt::format("cd '{}' && '{}' --data-dir data --seed 1 --now 1780315200000 --locale en <script >answers",
                        mFolder.string(), (mPrograms / "vexa-drive").string());
        EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 0);
        std::vector<Json> answers;
        std::ifstream file(mFolder / "answers");
        for (std::string answer; std::getline(file, answer);)
            answers.push_back(Json::Parse(answer));
        return answers;
    }

    const fs::path mPrograms = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path mFolder = fs::temp_directory_path() / ("vexa-screens-" + std::to_string(getpid()));
};

// Each screen is opened over the home page of a player at level 30, and fails on a logged error (a missing sprite
// among them), a label that overflows its box or lacks a glyph, or a text key shown in place of its text.
TEST_P(EveryScreen, OpensCleanly) {
    const std::vector<Step> steps = Script(GetParam());
    const std::vector<Json> answers = Drive(steps);
    ASSERT_EQ(answers.size(), steps.size()) << "the driver stopped after " << steps[answers.size() - 1].command;
    // A logged error stays in every later check: it is told once, with the screen that logged it.
    std::set<std::string> told;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (const Json* error = answers[i].Find("error")) {
            std::stringstream problems(error->AsString());
            for (std::string problem; std::getline(problems, problem, ';');)
                if (problem.erase(0, problem.find_first_not_of(' ')); told.insert(problem).second)
                    ADD_FAILURE() << step.screen << ": " << problem;
        }
        if (const Json* objects = answers[i].Find("objects"))
            for (const Json& object : objects->Items())
                if (const Json* text = object.Find("text"); text && std::regex_match(text->AsString(), kRawKey))
                    if (told.insert(text->AsString()).second)
                        ADD_FAILURE() << step.screen << ": " << object["path"].AsString() << " shows the key "
                                      << text->AsString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexa
