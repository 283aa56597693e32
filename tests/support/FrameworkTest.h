#pragma once

#include <gtest/gtest.h>

#include "config/TableManager.h"
#include "support/LogCapture.h"

namespace vexa {

/// A fixture with the lower half of the game running: the built assets, the shipped tables and constants, the clock
/// and input, on a simulated clock at 60 frames a second. There are no screens and there is no network.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();

    /// Starts a further module, which gets every frame from then on.
    static void AddModule(IModule& module);
    /// Lets pending loads finish before each frame.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Replaces the rows of a table with a JSON array. A constant that has been read keeps its value.
    template <class Row>
    static void SetRows(std::string_view json) {
        TableBasic& table = *TableManager::GetTable<Table<Row>>();
        table.FillData(json);
        table.ToDictionary();
    }

    LogCapture log;
    Engine engine;
};

} // namespace vexa
