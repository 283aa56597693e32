#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "support/PointerFixture.h"

namespace vexa {
namespace {

using ControlsTest = PointerFixture;

TEST_F(ControlsTest, ABarGrowsFromItsLeftEndClampsAndSurvivesCloning) {
    SceneObject& object = Show(R"(<progressBar value="0.25"><sprite id="foreground" size="400 20"/></progressBar>)");
    ProgressBar& bar = *object.Clone(&mRoot).Get<ProgressBar>();
    for (const auto& [value, right] : {std::pair{0.5f, 0.f}, {1.5f, 200.f}, {0.001f, -180.f}}) {
        bar.SetValue(value);
        EXPECT_NEAR(bar.Foreground()->WorldRect().min.x * kDesignUnitsPerWorldUnit, -200, 0.01f);
        EXPECT_NEAR(bar.Foreground()->WorldRect().max.x * kDesignUnitsPerWorldUnit, right, 0.01f);
    }
    bar.SetValue(std::nanf(""));
    EXPECT_EQ(bar.Foreground()->Fill(), 0);
}

TEST_F(ControlsTest, ASliderFollowsItsThumbOrTrackAndReportsEveryPress) {
    Slider& slider =
        *Show(R"(<widget component="Slider" size="400 40" value="0.5"><widget id="thumb" size="100"/></widget>)")
             .Get<Slider>();
    std::string heard;
    slider.ValueChanged.Add([&](float value) { heard += fmt::format("{:.2f} ", value); });
    slider.DragFinished.Add([&] { heard += "done "; });

    Press({40, 40});
    MoveTo({140, 300});
    EXPECT_NEAR(Named("thumb").LocalPosition().x, 100, 0.01f);
    slider.SetThumb(nullptr);
    Release({500, 0});
    EXPECT_NEAR(Named("thumb").LocalPosition().x, 100, 0.01f);
    Click({-100, 0});
    slider.SetValue(0.5f);
    EXPECT_EQ(heard, "0.50 0.75 1.00 done 0.25 done 0.50 ");
}

TEST_F(ControlsTest, AToggleGroupSwitchesTheOldOneOffFirstAndKeepsToItsScreen) {
    SceneObject& tabs = Show(R"(<object>
                                  <toggle id="a" group="tabs" size="100" component="TapArea"/>
                                  <toggle id="b" group="tabs" size="100" component="TapArea" pos="200 0"/>
                                </object>)");
    std::string heard;
    for (Toggle* toggle : tabs.GetAllInTree<Toggle>())
        toggle->Changed.Add([&heard, toggle](bool on) { heard += toggle->Object().Name() + (on ? "+" : "-"); });
    Named("a").Get<Toggle>()->SetOn(true);
    SceneObject& otherTabs = tabs.Clone(&mRoot);
    otherTabs.SetActive(false);

    Click({0, 0});
    Click({200, 0});
    EXPECT_EQ(heard, "a-b+");
    EXPECT_TRUE(otherTabs.GetInTree<Toggle>()->IsOn());
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersWhileSelected) {
    TextInput& input = *Show(R"(<widget component="TextInput" size="400 100" limit="4"><label id="label"/></widget>)")
                            .Get<TextInput>();
    const auto type = [this](std::string_view text, std::initializer_list<Key> keys = {}) {
        Input::Current().PushText(text);
        for (const Key key : keys)
            Input::Current().PushKey(key, true);
        RunFrames(1);
    };
    type("unheard");
    Click({});
    type("é\n球😀zoo");
    EXPECT_EQ(input.Value(), "é球😀z");
    type("", {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right});
    type("[");
    EXPECT_EQ(Named("label").Get<Label>()->Text(), "球[|z");
    Click({0, 500});
    type("x");
    EXPECT_EQ(Named("label").Get<Label>()->Text(), "球[z");
}

} // namespace
} // namespace vexa
