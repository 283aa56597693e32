#include "platform/widgets/PointerRouter.h"

#include "platform/widgets/PointerListener.h"
#include "support/PointerFixture.h"

namespace vexa {
namespace {

class PointerRouterTest : public PointerFixture {
protected:
    static std::string NameAt(Vec2 point, LayerMask layers = LayerMask::All()) {
        const TapArea* area = PointerRouter::HitTest(OnScreen(point), layers);
        return area ? area->Object().Name() : "";
    }

    SceneObject& ShowButton() {
        SceneObject& button = Show(R"(<widget size="200" component="ButtonScale"/>)");
        PointerListener& listener = PointerListener::Of(button);
        listener.Pressed.Add([this](SceneObject&, bool down) { mHeard += down ? "down " : "up "; });
        listener.Clicked.Add([this] { mHeard += "click "; });
        return button;
    }

    std::string Heard() { return std::exchange(mHeard, ""); }

    std::string mHeard;
};

TEST_F(PointerRouterTest, AreasStackByPanelThenDepthThenTreeOrder) {
    Show(R"(<object>
              <panel id="veil" depth="10" component="TapArea">
                <widget id="high" depth="2" size="100" component="TapArea"/>
                <widget id="early" size="100" component="TapArea"/>
                <widget id="late" size="100" component="TapArea"/>
              </panel>
              <panel depth="0"><widget id="behind" depth="99" size="100" component="TapArea"/></panel>
            </object>)");
    for (const char* name : {"high", "late", "early", "veil", "behind"}) {
        EXPECT_EQ(NameAt({}), name);
        Named(name).Get<TapArea>()->SetEnabled(false);
    }
    EXPECT_EQ(NameAt({}), "");
}

TEST_F(PointerRouterTest, HitsRespectClipsLayersPivotsAndScale) {
    Show(R"(<panel clip="true" size="400">
              <widget id="wide" size="900 100" pivot="left" component="TapArea"/>
              <tapArea id="piece" size="100" pos="-100 0" layer="Brick"/>
              <tapArea id="flat" size="100" scale="0"/>
            </panel>)");
    EXPECT_EQ(NameAt({190, 0}), "wide");
    EXPECT_EQ(NameAt({210, 0}), "");
    EXPECT_EQ(NameAt({-10, 0}), "");
    EXPECT_EQ(NameAt({-100, 0}), "piece");
    EXPECT_EQ(NameAt({-100, 0}, {"UI"}), "");
}

TEST_F(PointerRouterTest, AClickNeedsTheReleaseOnTheButton) {
    SceneObject& button = ShowButton();
    Press({-80, 0});
    Release({80, 0});
    EXPECT_EQ(Heard(), "down up click ");
    Press({0, 0});
    Release({300, 0});
    EXPECT_EQ(Heard(), "down up ");

    RunSeconds(0.5f);
    Press({98, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(button.LocalScale().x, 0.9f, 1e-5f);
    Release({98, 0});
    EXPECT_EQ(Heard(), "down up click ") << "though the dip took its edge from under the pointer";
    button.SetLocalScale(1.3f);
    RunSeconds(0.5f);
    EXPECT_EQ(button.LocalScale().x, 1.3f);
}

TEST_F(PointerRouterTest, AButtonThatGoesAwayWhilePressedIsNotClicked) {
    SceneObject& button = ShowButton();
    Press({});
    button.Destroy();
    RunFrames(1);
    ShowButton();
    Release({});
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(PointerRouterTest, OnlyTheFirstFingerCountsAndACancelIsNoClick) {
    ShowButton();
    const auto touch = [this](int finger, TouchPhase phase) {
        Input::Current().PushTouch(finger, phase, OnScreen({}));
        RunFrames(1);
    };
    touch(1, TouchPhase::Began);
    touch(2, TouchPhase::Began);
    touch(2, TouchPhase::Ended);
    touch(1, TouchPhase::Cancelled);
    EXPECT_EQ(Heard(), "down up ");
    touch(3, TouchPhase::Began);
    touch(3, TouchPhase::Ended);
    EXPECT_EQ(Heard(), "down up click ");
}

} // namespace
} // namespace vexa
