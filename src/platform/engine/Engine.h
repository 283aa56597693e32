#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/Ref.h"

namespace vexa {

/// A service that takes part in the frame. Services are called in the order in which they were first used.
class EngineService {
public:
    virtual ~EngineService() = default;

    /// After the clock and the input have advanced, before components update: deliver what came from outside.
    virtual void OnFrameBegin() {}
    /// After components, delayed calls and routines have updated, before the after-frame pass: animate.
    virtual void OnFrameUpdate() {}
    /// After the after-frame pass, before destroyed objects are freed.
    virtual void OnFrameEnd() {}
    /// Blocks until background work has finished, so that a simulated run repeats exactly.
    virtual void Settle() {}
};

/// The frame loop, and the owner of all state that lasts for a run. There is one at a time; ending it destroys the
/// scene and then the services, newest first, so that the next one starts from nothing.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// The run's one `T`, made on first use. A class with a private constructor befriends `Engine`.
    template <class T>
    static T& Service() {
        return sInstance<T> ? *sInstance<T> : Current().Create<T>();
    }
    /// The run's one `T` if it has been used and has not ended yet; for destructors.
    template <class T>
    static T* FindService() {
        return sInstance<T>;
    }

    /// Takes something that may still be on the call stack, and frees it at the end of the frame.
    template <class T>
    static void Retire(std::unique_ptr<T> object) {
        Retire(std::shared_ptr<T>(std::move(object)));
    }
    template <class T>
    static void Retire(std::shared_ptr<T> object) {
        if (!object || !Exists())
            return;
        if constexpr (std::is_base_of_v<Trackable, T>)
            static_cast<Trackable&>(*object).MarkDestroyed();
        Current().mRetired.push_back(std::move(object));
    }

    void RunFrame();
    /// Waits for every service's background work.
    void Settle();

    /// Tell the components, when it is a change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return mPaused; }

    /// Asks the host to end the run after this frame.
    static void RequestQuit() { Current().mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }
    /// Runs a last after-frame pass and destroys the scene. The destructor does it when nobody has.
    void Quit();

private:
    template <class T>
    static inline T* sInstance = nullptr;

    template <class T>
    T& Create() {
        T* service = new T();
        sInstance<T> = service;
        mOwned.push_back([] { delete std::exchange(sInstance<T>, nullptr); });
        if constexpr (std::is_base_of_v<EngineService, T>)
            mServices.push_back(service);
        return *service;
    }

    void CallServices(void (EngineService::*hook)());
    void FreeDestroyed();

    /// For each service, what ends it.
    std::vector<void (*)()> mOwned;
    std::vector<EngineService*> mServices;
    std::vector<std::shared_ptr<void>> mRetired;
    bool mPaused = false;
    bool mFocused = true;
    bool mQuitRequested = false;
    bool mHasQuit = false;
};

} // namespace vexa
