#include "net/bindings/ObjectStore.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vexa {

struct ObjectStore::State {
    std::mutex mutex;
    /// Indexed by handle.
    std::vector<Slot> slots{1};
    std::vector<int> freeHandles;

    bool Holds(int handle) const { return handle > 0 && handle < std::ssize(slots) && slots[handle].object; }
};

ObjectStore::State& ObjectStore::Shared() {
    static State state;
    return state;
}

void ObjectStore::Init(int maxObjects) {
    State& state = Shared();
    std::vector<Slot> slots(1);
    slots.reserve(std::max(maxObjects, 0) + 1);
    const std::scoped_lock lock(state.mutex);
    state.slots.swap(slots);
    state.freeHandles.clear();
}

int ObjectStore::StoreSlot(Slot slot, bool reuseHandle) {
    if (!slot.object)
        return 0;
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    if (reuseHandle) {
        if (const auto known = std::ranges::find(state.slots, slot.object, &Slot::object); known != state.slots.end())
            return int(known - state.slots.begin());
    }
    if (state.freeHandles.empty()) {
        state.slots.push_back(std::move(slot));
        return int(state.slots.size()) - 1;
    }
    const int handle = state.freeHandles.back();
    state.freeHandles.pop_back();
    state.slots[handle] = std::move(slot);
    return handle;
}

std::shared_ptr<void> ObjectStore::Find(int handle, const std::type_info& type) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    return state.Holds(handle) && *state.slots[handle].type == type ? state.slots[handle].object : nullptr;
}

std::shared_ptr<void> ObjectStore::Remove(int handle) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    if (!state.Holds(handle))
        return nullptr;
    state.freeHandles.push_back(handle);
    return std::exchange(state.slots[handle], {}).object;
}

} // namespace vexa
