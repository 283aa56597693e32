#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/base/Log.h"

namespace vexa {

/// Gives game objects the integer handles under which native code knows them. Handle 0 means none. A fresh store
/// counts up from 1, a freed handle is the next one handed out, and a full store grows. Any thread may use it.
class ObjectStore {
public:
    /// Forgets every object and makes room for that many.
    static void Init(int maxObjects);

    /// A new handle, even for an object that has one.
    template <class T>
    static int Store(std::shared_ptr<T> object) {
        return StoreSlot({std::move(object), &typeid(T)}, false);
    }
    /// The handle that this very object has, else a new one.
    template <class T>
    static int GetHandle(std::shared_ptr<T> object) {
        return StoreSlot({std::move(object), &typeid(T)}, true);
    }
    /// None for a free or unknown handle, or one that holds another type.
    template <class T>
    static std::shared_ptr<T> Get(int handle) {
        return std::static_pointer_cast<T>(Find(handle, typeid(T)));
    }
    /// Frees a handle and answers what it held. Freeing it again does nothing.
    static std::shared_ptr<void> Remove(int handle);

    /// For storing a listener, which outlives its handle and is not the store's to free.
    template <class T>
    static std::shared_ptr<T> Borrow(T& object) {
        return {std::shared_ptr<void>(), &object};
    }

    /// Runs the game's side of a native callback on the object behind `handle`, or logs `invalidHandleLine`. A failure
    /// is logged too: it must not unwind through the library.
    template <class T, class Call>
    static void Dispatch(int handle, LogLevel level, std::string_view invalidHandleLine, Call call) {
        if (const auto object = Get<T>(handle))
            Guard([&] { call(*object); });
        else
            Log::Write(level, invalidHandleLine);
    }

private:
    struct Slot {
        std::shared_ptr<void> object;
        const std::type_info* type = nullptr;
    };
    struct State;

    static State& Shared();
    static int StoreSlot(Slot slot, bool reuseHandle);
    static std::shared_ptr<void> Find(int handle, const std::type_info& type);
};

} // namespace vexa
