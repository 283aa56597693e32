/*
 * Checks that settings reach their file and come back, also after a kill, a full disk or a damaged
 * file. Each test works in a folder of its own. A restart is played by letting one engine end and
 * opening the same path under another, and the violent endings happen in a child process whose
 * file the parent then reads.
 */
#include "platform/engine/Prefs.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { fs::create_directories(mFolder); }
    ~PrefsTest() override { fs::remove_all(mFolder); }

    // The process id keeps test programs that run side by side apart. Declared before the path,
    // which is built from it.
    const fs::path mFolder = fs::temp_directory_path() / ("vexa-prefs-" + std::to_string(getpid()));
    const std::string mPath = mFolder / "prefs.db";
};

TEST_F(PrefsTest, TypedValuesSurviveARestartInAFileOnlyItsOwnerReads) {
    {
        Engine engine;
        Prefs::Open(mPath);
        Prefs::SetInt("gone", 1);
        Prefs::SetInt("int", 1);
        engine.RunFrame();
        Prefs::DeleteKey("gone");
        Prefs::SetInt("int", -5);
        Prefs::SetFloat("float", 1.78e12f);
        Prefs::SetString("text", "12");
    }
    Engine engine;
    Prefs::Open(mPath);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"float", 1.78e12f}, {"int", -5}, {"text", "12"}}));
    // The text "12" is not turned into a number: a value of another type yields the fallback.
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(fs::status(mPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, WhatWasFlushedSurvivesAKill) {
    const auto writeAndDie = [this] {
        Engine engine;
        Prefs::Open(mPath);
        Prefs::SetInt("coins", 120);
        Prefs::Flush();
        // The signal ends the process without running destructors, so only the flush can have
        // saved the value.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), ::testing::KilledBySignal(SIGKILL), "");
    Engine engine;
    Prefs::Open(mPath);
    EXPECT_EQ(Prefs::GetInt("coins"), 120);
}

TEST_F(PrefsTest, AFullDiskKeepsTheLastWrittenValuesAndWritesTheNewOnesOnceThereIsRoom) {
    const std::string big(300'000, 'b');
    // No file may grow past 64 KiB until the room is given back.
    const auto fillTheDisk = [] {
        // Unless the signal is ignored, writing past the limit kills the process instead of making
        // the write fail.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays open so that the limit can be raised
        // again.
        const rlimit full{64 << 10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
    };
    const auto writeOnAFullDisk = [&](bool givesRoomBack) {
        Engine engine;
        Prefs::Open(mPath);
        Prefs::SetString("text", "saved");
        Prefs::Flush();
        fillTheDisk();
        Prefs::SetString("text", big);
        // The failed write must leave the new value readable in memory.
        const bool failed = !Prefs::Flush() && Prefs::GetString("text") == big;
        if (givesRoomBack) {
            const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &room);
        }
        // The second flush must succeed just when room was given back. Leaving by _exit skips the
        // engine's destructor, so nothing else can write.
        _exit(failed && Prefs::Flush() == givesRoomBack ? 0 : 1);
    };
    for (const bool givesRoomBack : {false, true}) {
        EXPECT_EXIT(writeOnAFullDisk(givesRoomBack), ::testing::ExitedWithCode(0), "cannot write the settings store")
            << givesRoomBack;
        Engine engine;
        Prefs::Open(mPath);
        EXPECT_EQ(Prefs::GetString("text"), givesRoomBack ? big : "saved");
    }
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndAMissingFolderIsRefused) {
    std::ofstream(mPath) << std::string(5000, 'x');
    Engine engine;
    Prefs::Open(mPath);
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(fs::file_size(mPath + ".damaged"), 5000);
    EXPECT_THROW(Prefs::Open(mFolder / "absent/prefs.db"), std::runtime_error);
}

} // namespace
} // namespace vexa
