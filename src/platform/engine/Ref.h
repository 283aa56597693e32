#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace vexa {

class Trackable;

/// A counted pointer to the small record, outliving its target, that says how far along the target is.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : mRecord(other.mRecord) {
        if (mRecord)
            ++mRecord->holders;
    }
    Lifeline(Lifeline&& other) noexcept : mRecord(std::exchange(other.mRecord, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(mRecord, other.mRecord);
        return *this;
    }
    ~Lifeline() {
        if (mRecord)
            Release();
    }

    /// Whether it ever had a target.
    bool IsTied() const { return mRecord != nullptr; }
    /// The target has not been freed.
    bool Exists() const { return mRecord && mRecord->stage != Stage::Freed; }
    /// The target has not even been destroyed.
    bool IsAlive() const { return mRecord && mRecord->stage == Stage::Alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Trackable;
    enum class Stage : std::uint8_t { Alive, Destroyed, Freed };
    struct Record {
        std::uint32_t holders = 1;
        Stage stage = Stage::Alive;
    };

    void Release();

    Record* mRecord = nullptr;
};

/// The base of everything that a `Ref` can point at, and that can own a `Delegate`, a delayed call or a routine.
/// Main thread only. A copy is a new identity.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    /// True from the moment it is destroyed or retired until it is freed at the end of that frame.
    bool IsDestroyed() const { return !mLifeline.IsAlive(); }
    const Lifeline& GetLifeline() const { return mLifeline; }

protected:
    /// Ends the delayed calls, routines and tweens that it owns.
    void MarkDestroyed();

private:
    friend class Engine;
    Lifeline mLifeline;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

/// A weak handle: it converts to a plain pointer that is null once the target is freed. Going through a null one with
/// `->` or `*` throws, which ends the running callback and nothing else. `T` may be incomplete where it is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : mTarget(target) {
        if (target)
            mLifeline = target->GetLifeline();
    }
    template <class U>
    Ref(const Ref<U>& other) requires(std::convertible_to<U*, T*>) : Ref(other.Get()) {}

    T* Get() const { return mLifeline.Exists() ? mTarget : nullptr; }
    /// Null already once the target is destroyed.
    T* GetIfAlive() const { return mLifeline.IsAlive() ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mLifeline.Exists())
            ThrowDeadRef(typeid(Ref));
        return mTarget;
    }

private:
    T* mTarget = nullptr;
    Lifeline mLifeline;
};

} // namespace vexa
