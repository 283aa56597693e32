/*
 * Tests a pool of scene objects with factories supplied by the fixture. The direct factory counts
 * what it makes and fails for the path gone; the background one only stores its callback, so a
 * test decides when and with what the object arrives. Two more callbacks note each get and release
 * in one string, which shows their order.
 */
#include "framework/resource/GameObjectPool.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

class GameObjectPoolTest : public SceneFixture {
protected:
    int made = 0;
    GameObjectPool::ObjectCallback finishMaking;
    std::string calls;
    // Its callbacks use the members above through this, so those are declared first and destroyed
    // last.
    GameObjectPool pool{"Game",
                        [this](const std::string& path) {
                            ++made;
                            return path == "gone" ? nullptr : &SceneObject::Create(path);
                        },
                        [this](const std::string&, GameObjectPool::ObjectCallback done) { finishMaking = done; },
                        [this] { calls += "get "; }, [this] { calls += "release "; }};
};

TEST_F(GameObjectPoolTest, HandsOutTheLastReleasedFirstAndEachOnlyOnce) {
    SceneObject* first = pool.GetObj("spark");
    SceneObject* second = pool.GetObj("spark");
    pool.Release(first);
    pool.Release(second);
    // Released already, so this is ignored: there are two releases in the journal, and the third
    // request below gets a new object instead of second again.
    pool.Release(second);
    EXPECT_FALSE(second->IsActiveInTree());
    EXPECT_EQ(calls, "get get release release ");

    EXPECT_EQ(pool.GetObj("spark"), second);
    EXPECT_EQ(pool.GetObj("spark"), first);
    EXPECT_THAT(pool.GetObj("spark"), testing::AllOf(testing::Ne(first), testing::Ne(second)));
    EXPECT_FALSE(pool.GetObj("gone"));
}

TEST_F(GameObjectPoolTest, PreloadedObjectsAreUsedUnlessTheyWereDestroyed) {
    pool.PreLoad("spark", 3);
    pool.GetObj("spark")->Parent()->Child(1).Destroy();
    // Lets a frame pass so that the destruction takes effect before the pool is asked again.
    RunFrames(1);
    EXPECT_FALSE(pool.GetObj("spark")->IsDestroyed());
    // Still the three from PreLoad: the request took a preloaded object that is alive instead of
    // making a fourth.
    EXPECT_EQ(made, 3);
}

TEST_F(GameObjectPoolTest, RefusesWhatItDidNotMake) {
    const LogCapture log;
    SceneObject& stranger = SceneObject::Create("Stranger");
    pool.Release(&stranger);
    // A refused object is left as it was, not hidden as a released one would be.
    EXPECT_TRUE(stranger.IsActiveInTree());
    EXPECT_THAT(log.errors, testing::ElementsAre("Stranger 并非对象池创建"));
}

TEST_F(GameObjectPoolTest, MakesInTheBackgroundOnlyWhenNothingIsIdle) {
    pool.GetObjAsync("spark", [this](SceneObject* object) {
        calls += "caller ";
        pool.Release(object);
    });
    // The factory failed: the caller is not called, and no get is noted.
    finishMaking(nullptr);
    EXPECT_EQ(calls, "");
    finishMaking(&SceneObject::Create("spark"));
    pool.GetObjAsync("spark", [this] { calls += "again "; });
    // The caller releases the object inside its callback, so release comes before the get of the
    // same request. That makes it idle, and the second request is answered within the call,
    // without the factory.
    EXPECT_EQ(calls, "caller release get again get ");
}

TEST_F(GameObjectPoolTest, DisposalTakesTheRootAndTheIdleButNotWhatIsHandedOut) {
    pool.PreLoad("spark", 2);
    // References, unlike plain pointers, can still be asked after their object is destroyed, which
    // the checks below rely on.
    const Ref<SceneObject> taken = pool.GetObj("spark");
    const Ref<SceneObject> root = taken->Parent();
    const Ref<SceneObject> idle = &root->Child(0);
    EXPECT_EQ(root->Name(), "#Pool#Game");
    pool.Dispose();
    RunFrames(1);
    EXPECT_FALSE(root || idle);
    ASSERT_TRUE(taken);
    // Releasing after disposal neither destroys the object nor puts it under a new root.
    pool.Release(taken);
    EXPECT_FALSE(taken->Parent());
}

} // namespace
} // namespace vexa
