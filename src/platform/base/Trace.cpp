/*
 * Copies each reported event into every living recorder. Recorders enter a shared list when made
 * and leave it when destroyed. One mutex guards that list and the events inside the recorders, so
 * reporting and taking may happen on different threads.
 */
#include "platform/base/Trace.h"

#include <mutex>

namespace vexa {

namespace {

struct Recorders {
    std::mutex mutex;
    std::vector<Trace::Recorder*> list;
};

Recorders& AllRecorders() {
    static Recorders recorders;
    return recorders;
}

} // namespace

void Trace::Report(std::string kind, std::string name, Json body) {
    const TraceEvent event{std::move(kind), std::move(name), std::move(body)};
    const std::scoped_lock lock(AllRecorders().mutex);
    for (Recorder* recorder : AllRecorders().list)
        recorder->mEvents.push_back(event);
}

bool Trace::IsOn() {
    const std::scoped_lock lock(AllRecorders().mutex);
    return !AllRecorders().list.empty();
}

Trace::Recorder::Recorder() {
    const std::scoped_lock lock(AllRecorders().mutex);
    AllRecorders().list.push_back(this);
}

Trace::Recorder::~Recorder() {
    const std::scoped_lock lock(AllRecorders().mutex);
    std::erase(AllRecorders().list, this);
}

std::vector<TraceEvent> Trace::Recorder::Take() {
    const std::scoped_lock lock(AllRecorders().mutex);
    // Swapping in an empty list under the lock means no event is lost or handed out twice.
    return std::exchange(mEvents, {});
}

} // namespace vexa
