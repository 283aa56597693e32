#include "platform/widgets/LayoutGroup.h"

#include "support/SceneFixture.h"

namespace vexa {
namespace {

class LayoutGroupTest : public SceneFixture {
protected:
    static std::string Places(const SceneObject& parent) {
        std::string places;
        for (const SceneObject* child : parent.Children())
            places += fmt::format("({} {})", int(child->LocalPosition().x), int(child->LocalPosition().y));
        return places;
    }
};

TEST_F(LayoutGroupTest, ArrangesTheActiveChildren) {
    const std::string children = R"(<widget size="100 40"/><widget size="500" active="false"/>
        <widget size="60 20"><widget size="20 60" pivot="top"/><widget size="900" takesRoom="false"/></widget>
        <widget size="20"/>)";
    const std::pair<std::string, const char*> cases[] = {
        {R"(component="Grid" cell="10 20" columns="2")", "(0 0)(0 0)(10 0)(0 -20)"},
        {R"(component="Grid" cell="10 20" origin="center")", "(-10 0)(0 0)(0 0)(10 0)"},
        {R"(component="Grid" cell="10 20" columns="2" origin="center" centerLastLine="true")",
         "(-5 10)(0 0)(5 10)(0 -10)"},
        {R"(component="Table" spacing="10")", "(0 -20)(0 0)(0 -60)(0 -140)"},
        {R"(component="Table" spacing="10" upward="true")", "(0 20)(0 0)(0 110)(0 140)"},
        {R"(component="Table" spacing="10" columns="0" origin="left")", "(50 0)(0 0)(140 25)(190 0)"},
    };
    for (const auto& [attributes, places] : cases)
        EXPECT_EQ(Places(Make("<object " + attributes + ">" + children + "</object>")), places) << attributes;
}

TEST_F(LayoutGroupTest, OnlyAnAskedLayoutNotifiesAndShowingDoesNotUndoLaterMoves) {
    SceneObject& object = Make(R"(<grid cell="10" active="false"><object name="b"/><object name="a"/></grid>)");
    SceneObject& untouched = object.Clone(nullptr);
    int layouts = 0;
    untouched.Get<LayoutGroup>()->Repositioned.Add([&] { ++layouts; });
    untouched.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Places(untouched), "(0 0)(10 0)");
    EXPECT_EQ(layouts, 0);
    untouched.Get<LayoutGroup>()->RepositionLater();
    RunFrames(2);
    EXPECT_EQ(layouts, 1);

    LayoutGroup& grid = *object.Get<LayoutGroup>();
    grid.SetOrder([](const SceneObject& a, const SceneObject& b) { return a.Name() < b.Name(); });
    grid.Reposition();
    object.Child(1).SetLocalPosition({7, 7});
    object.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Places(object), "(10 0)(7 7)");
}

} // namespace
} // namespace vexa
