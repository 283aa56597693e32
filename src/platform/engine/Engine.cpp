/*
 * Drives the frame loop and ends the run's services in reverse order of creation. Each frame
 * advances the clock and the input, updates the scene and the scheduler between the service hooks,
 * and frees destroyed objects last. Quitting empties the scene while the services still exist; the
 * destructor then ends them one by one.
 */
#include "platform/engine/Engine.h"

#include "platform/base/Log.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

Engine* sCurrent = nullptr;

} // namespace

Engine::Engine() {
    if (sCurrent)
        throw std::logic_error("an engine is already running");
    // Must come before the first service is made: Service goes through Current, which throws while
    // this is null.
    sCurrent = this;
    // Made first, so that they end last.
    Service<Clock>();
    Service<Prefs>();
    Service<Input>();
    Service<Scene>();
    Service<Scheduler>();
}

Engine::~Engine() {
    Quit();
    while (!mOwned.empty()) {
        // Taken off the list before it is called, so that a service first used during this
        // teardown is appended and gets its own turn.
        const auto end = mOwned.back();
        mOwned.pop_back();
        end();
        FreeDestroyed();
    }
    sCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!sCurrent)
        throw std::logic_error("no engine is running");
    return *sCurrent;
}

bool Engine::Exists() {
    return sCurrent != nullptr;
}

void Engine::RunFrame() {
    Scene& scene = Service<Scene>();
    Service<Clock>().Advance();
    Service<Input>().Advance();
    CallServices(&EngineService::OnFrameBegin);
    scene.Start();
    scene.Update();
    Service<Scheduler>().Run();
    CallServices(&EngineService::OnFrameUpdate);
    scene.Start(); // What was made in this frame is set up before it is first drawn.
    scene.AfterFrame();
    CallServices(&EngineService::OnFrameEnd);
    FreeDestroyed();
}

void Engine::Settle() {
    CallServices(&EngineService::Settle);
}

void Engine::SetPaused(bool paused) {
    // The new state is stored first, so a component that asks IsPaused while being told sees it.
    if (std::exchange(mPaused, paused) != paused)
        Service<Scene>().NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(mFocused, focused) != focused)
        Service<Scene>().NotifyFocus(focused);
}

void Engine::Quit() {
    if (std::exchange(mHasQuit, true))
        return;
    Scene& scene = Service<Scene>();
    scene.AfterFrame();
    // Objects may make others while they are destroyed, so this repeats until the scene stays
    // empty.
    do {
        scene.Clear();
        FreeDestroyed();
    } while (!scene.IsEmpty());
    Prefs::Flush();
}

void Engine::CallServices(void (EngineService::*hook)()) {
    // By index: a hook may be the first to use another service.
    for (size_t i = 0; i < mServices.size(); ++i)
        Guard([&] { (mServices[i]->*hook)(); });
}

void Engine::FreeDestroyed() {
    do {
        // During teardown the scene may have ended already; FindService then gives null instead of
        // making a new one.
        if (Scene* scene = FindService<Scene>())
            scene->FreeDestroyed();
        if (mRetired.empty())
            return;
        // The list is emptied before its objects die, so whatever their destructors retire lands
        // in a fresh list for the next pass.
        std::exchange(mRetired, {});
    } while (true);
}

} // namespace vexa
