/*
 * Tests small independent helpers: delayed messages, a state machine, an object pool, a scene that
 * loads effects, and a list walk. Most of the cases change a structure while it is in use, such as
 * a state that replaces itself or a node erased during the walk.
 */
#include <list>

#include <gtest/gtest.h>

#include "framework/resource/ResMngr.h"
#include "framework/toolkit/Helper.h"
#include "framework/toolkit/MessageDispatcher.h"
#include "framework/toolkit/ObjectPool.h"
#include "framework/toolkit/PlayerResTest.h"
#include "framework/toolkit/StateMachine.h"
#include "platform/engine/Template.h"
#include "platform/widgets/PointerListener.h"

namespace vexa {
namespace {

TEST(MessageDispatcherTest, DeliversByReceiverAndAfterItsDelay) {
    Engine engine;
    MessageDispatcher& dispatcher = MessageDispatcher::Instance();
    std::string heard;
    // The cast needs the payload to be exactly a char, and any_cast throws on another type; so the
    // messages carry characters.
    const MessageHandler anyone = [&](const Message& message) { heard += std::any_cast<char>(message.data); };
    dispatcher.RegisterListener("ping", anyone);
    // The same handler again is ignored: below, each message adds its letter once.
    dispatcher.RegisterListener("ping", anyone);
    dispatcher.RegisterListener("ping", "named", [&] { heard += '!'; });

    dispatcher.SendMessage("ping", 't', 0.04f);
    dispatcher.SendMessage("ping", 'f', 2);
    // Addressed to named, so the other listener does not see it and no x appears. A message
    // without a receiver reaches both, which gives f followed by an exclamation mark.
    dispatcher.SendMessage("ping", 'x', 0, {}, "named");
    dispatcher.SendMessage("pong", 'y');
    // The message sent with 2 arrives in the second Update and the one with 0.04f in the third,
    // although it was sent first. The fourth Update repeats nothing.
    for (const char* expected : {"!", "!f!", "!f!t!", "!f!t!"}) {
        dispatcher.Update();
        EXPECT_EQ(heard, expected);
    }

    heard.clear();
    dispatcher.UnRegisterListener("ping", anyone);
    dispatcher.SendMessage("ping", 'z');
    // No Update ran since the send: a message without a delay is delivered within SendMessage.
    EXPECT_EQ(heard, "!");
}

TEST(StateMachineTest, AStateMayReplaceItselfButNotWhileLeaving) {
    struct Restless : IState {
        explicit Restless(StateMachine& owner) : machine(owner) {}
        void Update() override {
            // Change runs OnLeave of this very state before it returns. The machine held the only
            // owner, so it has to keep the state alive until Update ends, or the next line would
            // read a destroyed object.
            machine.Change(std::make_shared<IState>());
            EXPECT_TRUE(left);
        }
        void OnLeave() override {
            // Changing the state from inside OnLeave is refused with an exception, which is caught
            // here, so the change under way still completes.
            EXPECT_THROW(machine.Change(nullptr), std::logic_error);
            left = true;
        }
        StateMachine& machine;
        bool left = false;
    };
    StateMachine machine;
    machine.Change(std::make_shared<Restless>(machine));
    const std::weak_ptr<IState> first = machine.CurState();
    machine.Update();
    // Once Update has returned nothing may hold the old state any longer.
    EXPECT_TRUE(first.expired());
    EXPECT_NE(machine.CurState(), nullptr);
}

TEST(ObjectPoolTest, AnElementReleasedTwiceIsHandedOutOnce) {
    ObjectPool<int> pool([] { return std::make_shared<int>(0); }, [](int& uses) { ++uses; });
    const auto element = pool.Get();
    pool.Release(element);
    pool.Release(element);
    EXPECT_EQ(pool.Get(), element);
    // A second copy of element in the pool would come out here, so the repeated release must have
    // been ignored.
    EXPECT_NE(pool.Get(), element);
    EXPECT_EQ(*element, 2);
}

TEST(ResourceSceneTest, ShowsEffectsAndHoldsOnlyWhatItLoadedInTheBackground) {
    Engine engine;
    SceneObject& scene = Template(R"(<object component="PlayerResTest" effect="GameEffect/Eff_zhadan">
                                       <object id="load"/><object id="loadAsync"/><object id="unload"/>
                                     </object>)")
                             .Instantiate();
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
            engine.RunFrame();
    };
    // Answers how many effects show, and how many assets are held.
    const auto click = [&](const char* name) {
        SceneObject& button = *scene.Find(name);
        PointerListener::Of(button).Clicked(button);
        runFrames(5);
        // The three buttons are children of the scene too, so they are subtracted to leave the
        // effects.
        return std::pair(scene.ChildCount() - 3, ResMngr::CheckAliveResCount());
    };
    runFrames(3);
    // The direct load shows its effect without holding an asset, while the background load below
    // keeps one until unload.
    EXPECT_EQ(click("load"), std::pair(1, 0));
    EXPECT_EQ(click("loadAsync"), std::pair(2, 1));
    runFrames(60);
    PlayerResTest& component = *scene.Get<PlayerResTest>();
    component.StartRoutine(component.LoadFromBundle());
    EXPECT_EQ(click("unload"), std::pair(1, 0));
}

TEST(HelperTest, AWalkSurvivesTheRemovalOfItsNode) {
    std::list<int> numbers{1, 2, 2, 3};
    Helper::ForEachNode(numbers, [&](auto node) {
        if (*node == 2)
            numbers.erase(node);
    });
    EXPECT_EQ(numbers, (std::list{1, 3}));
}

} // namespace
} // namespace vexa
