/*
 * Adds the player's record and the SDK hub to the framework, and keeps the trace so that a test
 * can query it repeatedly.
 */
#include "support/PlayerTest.h"

#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "sdk/SDKManager.h"

namespace vexa {

PlayerTest::PlayerTest() {
    AddModule(GlobalData::Instance());
    AddModule(SDKManager::Instance());
    GlobalData::LoadData();
    // Drops whatever start-up and loading traced, so a test sees only its own events.
    Forget();
}

void PlayerTest::ReachLevel(int level) {
    // Level 16 gives 15 entries and level 1 an empty list; the level must be at least 1.
    GlobalData::SafeModifyValue([level](GameRecord& record) { record.starData.assign(level - 1, 3); });
}

void PlayerTest::SkipSeconds(double seconds) {
    Engine::Service<Clock>().Skip(seconds);
}

std::vector<TraceEvent> PlayerTest::Traced(std::string_view kind) {
    // Take empties the recorder, so the events are gathered in mTraced first and filtered in a
    // copy. Asking for one kind therefore loses none of the others.
    for (TraceEvent& event : mRecorder.Take())
        mTraced.push_back(std::move(event));
    std::vector<TraceEvent> events = mTraced;
    std::erase_if(events, [kind](const TraceEvent& event) { return event.kind != kind; });
    return events;
}

std::string PlayerTest::Names(std::string_view kind) {
    std::vector<std::string> names;
    for (const TraceEvent& event : Traced(kind))
        names.push_back(event.name);
    return text::Join(names, " ");
}

std::string PlayerTest::Bodies(std::string_view kind, std::string_view name) {
    std::vector<std::string> bodies;
    for (const TraceEvent& event : Traced(kind))
        if (event.name == name)
            bodies.push_back(event.body.Dump());
    return text::Join(bodies, " ");
}

void PlayerTest::Forget() {
    mRecorder.Take();
    mTraced.clear();
}

} // namespace vexa
