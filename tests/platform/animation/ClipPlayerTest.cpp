/*
 * Builds a small scene from markup and checks how its clip player poses, queues, loops, interrupts
 * and clones animations. The scene holds one card and two clips, a short opening and a loop that
 * plays by default. Time moves just when a test runs frames or seconds, so each pose can be worked
 * out from the keys in the markup.
 */
#include "platform/animation/ClipPlayer.h"

#include <gmock/gmock.h>

#include "platform/animation/Fade.h"
#include "support/SceneFixture.h"

namespace vexa {
namespace {

class ClipPlayerTest : public SceneFixture {
protected:
    SceneObject& mRoot = Make(R"(
        <clipPlayer defaultClip="Bob" autoplay="true">
          <data>
            <clip name="Open" alpha="0: 0, 0.5: 1">
              <track target="card" delay="0.5" scale="0: 0, 0.5: 2" active="0: false, 0.1: true"/>
            </clip>
            <clip name="Bob" loop="true"><track target="card" offset="0: 0 0, 0.5: 0 10, 1: 0 0"/></clip>
          </data>
          <object><object id="card" pos="30 40"/></object>
        </clipPlayer>)");
    // The player and the card are looked up in the root, so they have to be declared after it.
    ClipPlayer& mPlayer = *mRoot.Get<ClipPlayer>();
    SceneObject& mCard = *mRoot.FindDescendant("card");
};

TEST_F(ClipPlayerTest, ShowsTheFirstPoseAtOnceThenPlaysAndGoesOnToTheQueue) {
    mPlayer.Play("Open");
    mPlayer.Queue("Bob");
    // The card's track waits 0.5 seconds and then runs for 0.5, which makes the clip one second
    // long.
    EXPECT_EQ(mPlayer.Length("Open"), 1);
    EXPECT_EQ(AlphaOf(mRoot), 0);
    // No frame has run and the track's delay isn't over, yet its first pose already applies.
    // Otherwise the card would flash up before its entrance.
    EXPECT_FALSE(mCard.IsActive());
    RunSeconds(0.75f);
    EXPECT_TRUE(mCard.IsActive());
    // At 0.75 seconds the track is 0.25 into its 0.5, halfway from 0 to 2, so the scale is 1.
    EXPECT_NEAR(mCard.LocalScale().y, 1, 1e-3f);
    RunSeconds(0.3f);
    EXPECT_EQ(mCard.LocalScale(), Vec2(2, 2));
    EXPECT_TRUE(mPlayer.IsPlaying("Bob"));
}

TEST_F(ClipPlayerTest, AnOffsetLoopFollowsTheLayoutAndNeverWalksAway) {
    RunSeconds(2.5f);
    // After two and a half rounds the offset is at its peak of 10, on top of the layout's 40.
    EXPECT_NEAR(mCard.LocalPosition().y, 50, 0.01f);
    mCard.SetLocalPosition(mCard.LocalPosition() + Vec2(0, 100));
    mPlayer.Stop();
    mPlayer.Play();
    // The card stood at 50 and was moved to 150. Stopping takes the offset of 10 away again, and
    // the loop restarts at offset 0, which leaves 140.
    EXPECT_NEAR(mCard.LocalPosition().y, 140, 0.01f);
}

TEST_F(ClipPlayerTest, AClipThatIsCutShortLeavesNothingHalfWay) {
    mPlayer.Play("Open");
    RunFrames(3);
    mPlayer.Play("Bob");
    // Three frames in, the fade has barely begun. Switching clips brings it to its end value, and
    // so does hiding the object below.
    EXPECT_EQ(AlphaOf(mRoot), 1);
    mPlayer.Play("Open");
    mRoot.SetActive(false);
    EXPECT_EQ(AlphaOf(mRoot), 1);
    mRoot.SetActive(true);
    EXPECT_TRUE(mPlayer.IsPlaying("Bob"));
}

TEST_F(ClipPlayerTest, ACloneAnimatesItsOwnObjects) {
    SceneObject& copy = mRoot.Clone(nullptr);
    copy.Get<ClipPlayer>()->Play("Open");
    // The copy's track finds the card inside the copy, so the original card stays visible.
    EXPECT_FALSE(copy.FindDescendant("card")->IsActive());
    EXPECT_TRUE(mCard.IsActive());
}

TEST_F(ClipPlayerTest, MistakesInAClipFailTheCheck) {
    // Each faulty clip is paired with a word that the report must contain: an unknown target, an
    // unknown attribute, a key without its colon, and a colour on something that isn't a widget.
    const std::pair<std::string, const char*> cases[] = {{R"(target="ghost" angle="0: 1")", "ghost"},
                                                         {R"(wobble="0: 1")", "wobble"},
                                                         {R"(angle="0 1")", "malformed"},
                                                         {R"(color="0: #FFFFFF")", "widget"}};
    for (const auto& [attributes, word] : cases)
        EXPECT_THAT(Problems("<clipPlayer><data><clip " + attributes + "/></data></clipPlayer>"),
                    testing::HasSubstr(word));
}

} // namespace
} // namespace vexa
