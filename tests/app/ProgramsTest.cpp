/*
 * Tests the built game and its driver from outside, through the shell, by exit status, output
 * lines and the files they leave. The fixture gives each test a scratch folder; Run sends both
 * streams to files there and Lines reads them back. The driver answers each command with one line
 * of JSON, so a test finds an answer by its command's place in the script. The data folder
 * outlives a single run, so a second Drive goes on with the first one's progress, while
 * DriveInstalled clears it.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Json.h"
#include "platform/host/DataFolder.h"
#include "platform/render/Bitmap.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Runs the built programs as a player or a script would.
class Programs : public testing::Test {
protected:
    // What one run left: the exit code and the lines of its two output streams.
    struct Outcome {
        int status = 0;
        std::vector<std::string> out;
        std::vector<std::string> errors;
    };

    Programs() { fs::create_directories(mFolder); }
    ~Programs() override { fs::remove_all(mFolder); }

    /// Runs a shell command in a scratch folder, which is also its home, with no display.
    Outcome Run(const std::string& command) const {
        // The parentheses make the redirection cover the whole command, so `touch file && vexa`
        // has the output of both parts caught. The variables are set before it, which lets a case
        // override them, as `HOME= vexa` does.
        const std::string line =
            fmt::format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME && export HOME='{0}' "
                        "XDG_RUNTIME_DIR='{0}' PATH='{1}':\"$PATH\" && ({2}) >out 2>errors",
                        mFolder.string(), mPrograms.string(), command);
        const int status = std::system(line.c_str());
        // std::system gives a wait status with the exit code packed inside: on Linux an exit with
        // 1 comes back as 256.
        return {WEXITSTATUS(status), Lines("out"), Lines("errors")};
    }

    // With "<" as the redirection the driver reads the script from its standard input and goes on
    // after a failure; with an empty one it gets the file's name as an argument and stops at the
    // first failure.
    Outcome Drive(const std::string& commands, const char* redirection) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the driver starts.
        std::ofstream(mFolder / "script") << commands;
        return Run(fmt::format("vexa-drive --data-dir data {}script", redirection));
    }

    /// Sets up a copy of the driver that finds beside itself the built assets less the named bundles, and runs it.
    Outcome DriveInstalledWithout(const std::vector<std::string>& lost, const std::string& commands) const {
        return DriveInstalled(lost, {}, commands);
    }

    /// The same, with the first half only of the bundles that are cut short.
    Outcome DriveInstalled(const std::vector<std::string>& lost, const std::vector<std::string>& cut,
                           const std::string& commands) const {
        const fs::path built = mPrograms.parent_path();
        const fs::path prefix = mFolder / "install";
        fs::remove_all(prefix); // and a fresh player for each
        fs::remove_all(mFolder / "data");
        const fs::path bundles = "assets/AssetBundle/Linux";
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / bundles);
        // A real copy, because /proc/self/exe of a program started through a link names the link's
        // target and not this folder.
        fs::copy_file(mPrograms / "vexa-drive", prefix / "bin/vexa-drive");
        fs::create_directory_symlink(built / "lib", prefix / "lib");
        // AssetBundle is a real folder here, so that its files can be chosen one by one; its
        // neighbours are linked whole.
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "assets"))
            if (entry.path().filename() != "AssetBundle")
                fs::create_symlink(entry.path(), prefix / "assets" / entry.path().filename());
        // A name in both lists is cut, as that is looked up first. A name in neither becomes a
        // link, so the built bundles are only read.
        for (const fs::directory_entry& entry : fs::directory_iterator(built / bundles)) {
            const fs::path copy = prefix / bundles / entry.path().filename();
            if (std::ranges::find(cut, entry.path().filename().string()) != cut.end())
                CopyHalf(entry.path(), copy);
            else if (std::ranges::find(lost, entry.path().filename().string()) == lost.end())
                fs::create_symlink(entry.path(), copy);
        }
        std::ofstream(mFolder / "script") << commands;
        return Run("install/bin/vexa-drive --data-dir data <script");
    }

    // Keeps the first half, rounded down: 1001 bytes become 500. The target must not be a link to
    // the built file, or that would be overwritten.
    static void CopyHalf(const fs::path& from, const fs::path& to) {
        std::ifstream source(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        bytes.resize(bytes.size() / 2);
        std::ofstream(to, std::ios::binary) << bytes;
    }

    // Gives the lines of the latest run only, since the shell empties both files at each start. A
    // file that is not there gives no lines.
    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> lines;
        std::ifstream file(mFolder / name);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // The programs are looked for beside the test's own executable, whatever folder it was started
    // from.
    const fs::path mPrograms = fs::read_symlink("/proc/self/exe").parent_path();
    // The process id keeps tests that run in parallel processes apart. Both paths are set before
    // the constructor's body, which already creates this folder.
    const fs::path mFolder = fs::temp_directory_path() / ("vexa-programs-" + std::to_string(getpid()));
};

TEST_F(Programs, TheGameRefusesBadInputWithOneLine) {
    // Held until the test ends, so that the case with `--data-dir taken` meets a folder in use.
    const DataFolder taken(mFolder / "taken");
    const std::pair<const char*, const char*> cases[] = {
        {"vexa --fast", "--fast"},
        {"vexa --data-dir", "--data-dir"},
        {"touch file && vexa --data-dir file/data", "cannot write to the data folder"},
        {"vexa --data-dir taken", "already running"},
        {"HOME= vexa", "--data-dir"},
        {"vexa", "no display"},
    };
    for (const auto& [command, complaint] : cases) {
        // A video driver named in the surrounding environment could stand in for the display,
        // which the last case needs to be absent.
        const Outcome outcome = Run(fmt::format("unset SDL_VIDEODRIVER; {}", command));
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << command;
        // ElementsAre with one matcher also demands that there is exactly one line.
        EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(complaint))) << command;
    }
    // The refused start must not have put a store into the folder that another holds.
    EXPECT_FALSE(fs::exists(mFolder / "taken/prefs.db"));
}

TEST_F(Programs, WithoutItsManifestTheGameSaysInTheWindowThatItIsDamagedAndAsksForNothing) {
    // Four commands give four answers, so out[1] belongs to `count Sentence`, out[2] to `events`
    // and out[3] to `screens`.
    const Outcome outcome =
        DriveInstalledWithout({"assets.resources.manifest.asset"}, "frames 60\ncount Sentence\nevents\nscreens\n");
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.out.size(), 4U);
    EXPECT_EQ(Json::Parse(outcome.out[1])["count"].AsInt(), 1);
    EXPECT_THAT(outcome.errors, Contains(AllOf(StartsWith("error: Init bundle manifest.asset failed. "),
                                               EndsWith("/AssetBundle/Linux/assets.resources.manifest.asset"))));
    EXPECT_THAT(outcome.out[2], Not(AnyOf(HasSubstr("\"request\""), HasSubstr("\"consent\""))));
    EXPECT_EQ(outcome.out[3], R"({"ok":true,"screens":[]})");
}

TEST_F(Programs, ALostBundleOtherThanTheManifestCostsOnlyItsAssets) {
    const Outcome outcome = DriveInstalledWithout({"sound.bundle"}, "service consent yes\nuntil UIBattlePanel\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, Each(HasSubstr("\"ok\":true")));
    EXPECT_THAT(outcome.errors, Contains(HasSubstr("sound.bundle")));
}

// Every bundle, lost or cut short: the game either comes to a screen that can be played, or, where what is lost leaves
// nothing to play, says in the window that it is damaged. A bundle cut short is said to be damaged, not missing.
TEST_F(Programs, EachDamagedBundleEitherCostsOnlyItsAssetsOrIsSaidInTheWindow) {
    // Losing one of these must bring up the notice; any other bundle in the folder must leave a
    // game with an open screen. A new bundle is tried without a change here, and has to be added
    // only if the game cannot be played without it.
    const std::vector<std::string> neededToPlay = {"assets.resources.manifest.asset",
                                                   "scene.bundle",
                                                   "tableconfige.bundle",
                                                   "ui.bundle",
                                                   "art.bundle",
                                                   "services.bundle"};
    std::vector<std::string> bundles;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(mPrograms.parent_path() / "assets/AssetBundle/Linux"))
        bundles.push_back(entry.path().filename().string());
    // At least twelve bundles in all, so that an empty or half-filled folder cannot pass and both
    // outcomes are tried.
    ASSERT_GE(bundles.size(), neededToPlay.size() + 6);
    for (const std::string& bundle : bundles) {
        for (const bool isCut : {false, true}) {
            const std::string damage = bundle + (isCut ? " cut short" : " lost");
            const Outcome outcome =
                isCut ? DriveInstalled({}, {bundle}, "service consent yes\nwait 10\ncount Sentence\nscreens\n")
                      : DriveInstalledWithout({bundle}, "service consent yes\nwait 10\ncount Sentence\nscreens\n");
            // An assertion, because the checks below index these answers. It ends the whole test,
            // not just this bundle's turn.
            ASSERT_EQ(outcome.out.size(), 4U) << damage;
            const bool unplayable = std::ranges::find(neededToPlay, bundle) != neededToPlay.end();
            // The third command counts the notice: 1 where the game cannot be played, else 0. The
            // next check ties the same flag to the screens, which must be none with the notice and
            // at least one without it.
            EXPECT_EQ(Json::Parse(outcome.out[2])["count"].AsInt(), unplayable ? 1 : 0) << damage;
            EXPECT_EQ(outcome.out[3] == R"({"ok":true,"screens":[]})", unplayable) << damage << ": " << outcome.out[3];
            if (unplayable) {
                EXPECT_THAT(outcome.errors,
                            Contains(EndsWith(fmt::format("{} is {}, and the game cannot be played without it", bundle,
                                                          isCut ? "damaged" : "missing"))))
                    << damage;
            }
            // Holds for playable games too: the file is there, so no line may call it missing.
            if (isCut) {
                EXPECT_THAT(outcome.errors, Each(Not(HasSubstr(bundle + " is missing")))) << damage;
            }
        }
    }
}

TEST_F(Programs, ProgressIsKeptInTheXdgFolderForItsOwnerOnly) {
    // The shell expands $HOME to the scratch folder, so the first case ends in xdg/vexa below it.
    // The second gives a relative path, which must be passed over for the default below the home
    // folder.
    for (const auto& [dataHome, folder] : {std::pair{"$HOME/xdg", "xdg/vexa"}, {"relative", ".local/share/vexa"}}) {
        Run(fmt::format("unset SDL_VIDEODRIVER; XDG_DATA_HOME={} vexa", dataHome));
        // Exactly 0700: a right for group or others fails as much as one the owner lacks.
        EXPECT_EQ(fs::status(mFolder / folder).permissions(), fs::perms::owner_all) << folder;
    }
}

TEST_F(Programs, TheDriverAnswersEveryCommandAndGoesOnAfterAFailure) {
    // The order matters. `expect /ok false` looks at the answer to the failed `show` before it,
    // and the `/events` lines look at what `events error` gave, so a command put in between may
    // change what they see.
    const std::pair<const char*, bool> cases[] = {
        {"frames 2 # a comment", true},
        {"frames -1", false},
        {"frames 1 2", false},
        {"wait soon", false},
        {"dance", false},
        {"tap Nothing/Here", false},
        {"key Banana", false},
        {"show No/Such/Template", false},
        {"expect /ok false", true},
        {"events error", true},
        {"expect /events/0/kind \"error\"", true},
        {"expect /events/0/kind \"# not a comment\"", false},
        {"expect /events/99/kind null", false},
        {R"(expect-any /events {"kind":"error"})", true},
        {R"(expect-none /events {"kind":"error"})", false},
        {"expect-clean", false},
        {"shot no/folder/picture.png", false},
        {"shot picture.png", true},
    };
    std::string commands = "\n# Blank lines and comments get no answer.\n";
    for (const auto& [command, ok] : cases)
        commands += std::string(command) + "\n";

    const Outcome outcome = Drive(commands, "<");
    EXPECT_EQ(outcome.status, 0);
    // The blank line and the comment at the top would show up here as extra answers and shift each
    // index below.
    ASSERT_EQ(outcome.out.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Json::Parse(outcome.out[i])["ok"].AsBool(), cases[i].second)
            << cases[i].first << ": " << outcome.out[i];

    // The last case wrote this picture. Decoding it shows that the file is a whole PNG, and its
    // size must be the full 1080 by 1920.
    std::ifstream png(mFolder / "picture.png", std::ios::binary);
    const Bitmap picture = Bitmap::DecodePng(std::string(std::istreambuf_iterator<char>(png), {}));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(1080, 1920));
}

TEST_F(Programs, ThePrefsShowAStoredFloatAsTheStoreHoldsIt) {
    Drive("frames 1\n", "<"); // Quitting stores the time it left, as a float.
    // A second run on the same data folder, so the value has been through the store on disk.
    const Outcome outcome = Drive("prefs\n", "<");
    ASSERT_EQ(outcome.out.size(), 1U);
    const double left = Json::Parse(outcome.out[0])["prefs"]["LastOutTimes"].AsDouble();
    EXPECT_GT(left, 0);
    // A double that comes back unchanged from float was a float to begin with. The double 0.1
    // would fail, as it comes back as about 0.1000000015.
    EXPECT_EQ(static_cast<double>(static_cast<float>(left)), left);
}

TEST_F(Programs, AScriptEndsAtItsFirstFailure) {
    const Outcome outcome = Drive("frames 1\nexpect /ok false\nframes 1\n", "");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out.size(), 2u);
    EXPECT_THAT(outcome.errors, testing::Contains(HasSubstr("script:2:")));
}

TEST_F(Programs, AFingerReachesOnlyWhatIsOnTheScreen) {
    // The shop's page lies beside the map's until the player turns to it.
    const Outcome outcome = Drive("home\ntap 4/ShopCoins/buy\ntap ShopTab\nwait 1\ntap 4/ShopCoins/buy\n", "<");
    ASSERT_EQ(outcome.out.size(), 5u);
    EXPECT_THAT(outcome.out[1], HasSubstr("nothing takes a tap"));
    EXPECT_TRUE(Json::Parse(outcome.out[4])["ok"].AsBool()) << outcome.out[4];
}

TEST_F(Programs, ARefusedConsentEndsTheGameAsAClosedWindowWould) {
    // Answer 0 comes before the refusal and carries no `quit`. The commands from the tap onwards
    // are still answered, each with `quit` set, and the driver itself ends with 0.
    const Outcome outcome = Drive("wait 5\ntap decline\nmonkey 50\nwait 60\n", "<");
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.out.size(), 4u);
    EXPECT_FALSE(Json::Parse(outcome.out[0]).Find("quit"));
    for (std::size_t i = 1; i < outcome.out.size(); ++i)
        EXPECT_TRUE(Json::Parse(outcome.out[i])["quit"].AsBool()) << outcome.out[i];
    // Fifty random actions were asked for, but none may reach a game that has ended.
    EXPECT_EQ(Json::Parse(outcome.out[2])["actions"].AsInt(), 0);
}

} // namespace
} // namespace vexa
