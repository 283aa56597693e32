#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/LineFile.h"
#include "support/TempFolder.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() { Restart(); }

    void Restart() {
        engine.emplace();
        Device::Current().dataFolder = folder;
    }

    std::vector<Json> Lines(const char* name) const {
        std::vector<Json> lines;
        std::ifstream file(folder / name);
        for (std::string line; std::getline(file, line);)
            lines.push_back(Json::Parse(line));
        return lines;
    }

    TempFolder temp;
    fs::path folder = temp.Path();
    std::optional<Engine> engine;
};

TEST_F(LocalServicesTest, TheDeviceIdFollowsTheDataFolderAndIsPrivate) {
    Random::Seed(1);
    const std::string first = DeviceIdentity::Id();
    EXPECT_EQ(fs::status(folder / "device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Restart();
    Random::Seed(2);
    EXPECT_EQ(DeviceIdentity::Id(), first);

    fs::remove(folder / "device-id");
    Restart();
    Random::Seed(2);
    EXPECT_NE(DeviceIdentity::Id(), first);
}

TEST_F(LocalServicesTest, ALineFileStaysWithinItsLimitAcrossRunsAndKeepsTheNewestLines) {
    for (int line = 0; line < 100; ++line)
        LineFile("lines", 50).Append(line);
    EXPECT_LE(fs::file_size(folder / "lines"), 50u);
    EXPECT_LE(fs::file_size(folder / "lines.old"), 50u);
    EXPECT_EQ(Lines("lines").back(), Json(99));
}

TEST_F(LocalServicesTest, NothingIsWrittenBeforeTheServicesAreStarted) {
    CrashReporter::Get().SetUserId("player");
    Log::Error("too early");
    AnalyticsService::Get().Track("event", {});
    AttributionService::Get().SendEvent("event", {});
    engine.reset();
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(LocalServicesTest, ErrorsAreReportedWithTheUserButWarningsAreNot) {
    CrashReporter::Get().Start({.appId = "app"});
    CrashReporter::Get().SetUserId("player");
    Log::Warning("harmless");
    Log::Error("harmful");

    const std::vector<Json> reports = Lines("errors.jsonl");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"], Json("harmful"));
    EXPECT_EQ(reports[0]["user"], Json("player"));
}

} // namespace
} // namespace vexa
