#include "platform/engine/Prefs.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { fs::create_directories(mFolder); }
    ~PrefsTest() override { fs::remove_all(mFolder); }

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
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(fs::status(mPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, WhatWasFlushedSurvivesAKill) {
    const auto writeAndDie = [this] {
        Engine engine;
        Prefs::Open(mPath);
        Prefs::SetInt("coins", 120);
        Prefs::Flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), ::testing::KilledBySignal(SIGKILL), "");
    Engine engine;
    Prefs::Open(mPath);
    EXPECT_EQ(Prefs::GetInt("coins"), 120);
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
