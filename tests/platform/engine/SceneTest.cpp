/*
 * Checks the life of scene objects: the order of their hooks, destruction, failing callbacks,
 * transforms, cloning and the errors of broken templates. Objects are made from short XML texts
 * around a component that notes its hooks in a list held by the engine. Tests take that list in
 * portions, so each expectation covers what happened since the last one.
 */
#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Notes = std::vector<std::string>;

/// Writes down its hooks.
class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        // A part that no attribute names is looked up by its own name as id, which is how a child
        // with the id "friend" gets bound.
        fields.Attribute("speed", speed).OptionalPart("target", target).OptionalPart("friend", other);
    }

    float speed = 0;
    Ref<SceneObject> target;
    Ref<Probe> other;
    Action onUpdate;

private:
    void Note(const char* hook) const { Engine::Service<Notes>().push_back(Object().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VEXA_COMPONENT(Probe);

class SceneTest : public ::testing::Test {
protected:
    static SceneObject& Make(std::string_view xml) { return Template(xml).Instantiate(); }
    // Empties the list as it returns it.
    static Notes TakeNotes() { return std::exchange(Engine::Service<Notes>(), {}); }

    Engine mEngine;
};

TEST_F(SceneTest, HooksFollowActivityAndAHiddenChildIsCreatedWhenFirstShown) {
    SceneObject& root = Make(R"(<probe name="a"><probe name="b"/><probe name="c" active="false"/></probe>)");
    // Children come before their parent, and the inactive "c" gets no hook at all.
    EXPECT_THAT(TakeNotes(), ElementsAre("b.create", "b.enable", "a.create", "a.enable"));

    root.SetActive(false);
    // Being active under a hidden parent is not enough to be created. Nothing started either, as
    // the tree was hidden before its first frame.
    root.Find("c")->SetActive(true);
    mEngine.RunFrame();
    EXPECT_THAT(TakeNotes(), ElementsAre("b.disable", "a.disable"));

    root.SetActive(true);
    mEngine.RunFrame();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("b.enable", "c.create", "c.enable", "a.enable", "b.start", "c.start", "a.start"));
}

TEST_F(SceneTest, AnObjectThatDestroysItselfIsGoneAtOnceButReadableUntilTheFrameEnds) {
    const Ref<Probe> probe = Make(R"(<probe name="a" pos="3 4"/>)").Get<Probe>();
    bool calledLate = false;
    probe->onUpdate = [&] {
        // Drops the notes of creation and start, so that the next look shows what destruction
        // adds.
        TakeNotes();
        // Due at the next chance, yet it must die with its owner.
        probe->After(0, [&] { calledLate = true; });
        probe->Object().Destroy();
        EXPECT_EQ(Scene::Find("a"), nullptr);
        EXPECT_EQ(probe->Object().WorldPosition(), Vec2(3, 4));
        EXPECT_THAT(TakeNotes(), ElementsAre("a.disable"));
    };
    mEngine.RunFrame();
    // The last hook and the end of the reference wait until the frame is over, which lets the
    // running callback go on using its object.
    EXPECT_THAT(TakeNotes(), ElementsAre("a.destroy"));
    EXPECT_FALSE(probe);
    mEngine.RunFrame();
    EXPECT_FALSE(calledLate);
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    Notes errors;
    const Log::Listener listener([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    int updates = 0;
    // Following an empty reference throws an error that names the type. This object updates before
    // the other one, so the count shows that the frame went on.
    Make("<probe/>").Get<Probe>()->onUpdate = [] { Ref<SceneObject>()->Destroy(); };
    Make("<probe/>").Get<Probe>()->onUpdate = [&] { ++updates; };
    mEngine.RunFrame();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("SceneObject")));
}

TEST_F(SceneTest, WorldTransformsFollowAncestorsAndSurviveReparenting) {
    SceneObject& root = Make(R"(<object pos="10 0" angle="90" scale="2"><object name="a" pos="1 0"/></object>)");
    SceneObject& child = *root.Find("a");
    // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to (10,
    // 0).
    EXPECT_EQ(child.WorldPosition(), Vec2(10, 2));
    root.SetLocalPosition({20, 0});
    EXPECT_EQ(child.WorldPosition(), Vec2(20, 2));

    child.SetParent(&Make(R"(<object pos="4 4" scale="4"/>)"), Keep::World);
    EXPECT_EQ(child.WorldPosition(), Vec2(20, 2));
    // The world scale stays 2, so under a parent of scale 4 the local one becomes 2 / 4.
    EXPECT_EQ(child.LocalScale(), Vec2(0.5f));
    EXPECT_EQ(child.LocalAngle(), 90);
}

TEST_F(SceneTest, ACloneBindsInnerPartsToTheirCopiesAndKeepsOuterOnes) {
    SceneObject& root = Make(R"(<object><object id="outside"/>
        <probe name="item" speed="2" target="outside"><probe id="friend"/></probe></object>)");
    // Differs from the template's 2, to show that a clone copies the present value.
    root.Find("item")->Get<Probe>()->speed = 5;
    SceneObject& copy = root.Find("item")->Clone(&root);
    EXPECT_EQ(copy.Get<Probe>()->speed, 5);
    // The target lies outside the cloned branch, so both share it, while the inner "friend" is
    // replaced by its copy.
    EXPECT_EQ(copy.Get<Probe>()->target, root.Find("outside"));
    EXPECT_EQ(&copy.Get<Probe>()->other->Object(), copy.Find("friend"));
}

TEST_F(SceneTest, ABrokenTemplateSaysWhereAndMakesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<nothing at="f.xml:3"/>)", "f.xml:3: there is no component \"Nothing\""},
        {R"(<probe at="f.xml:3" sped="1"/>)", "f.xml:3: nothing takes the attribute \"sped\""},
        {R"(<probe at="f.xml:3" speed="1,5"/>)", "f.xml:3: malformed speed=\"1,5\""},
        {R"(<probe at="f.xml:3" target="x"/>)", "f.xml:3: Probe needs a part with id \"x\""},
        {R"(<probe at="f.xml:3"><object id="friend"/></probe>)", "f.xml:3: the part \"friend\" is not of the kind"},
    };
    for (const auto& [xml, problem] : cases) {
        // The check reports exactly one problem and starts it with the place given in "at". Making
        // the same template throws.
        EXPECT_THAT(Template(xml).Check([](auto, auto) { return true; }), ElementsAre(HasSubstr(problem)));
        EXPECT_THROW(Make(xml), std::runtime_error);
    }
    // A template that fails halfway must not leave its first objects behind.
    EXPECT_THAT(Scene::Current().Top().Children(), IsEmpty());
}

} // namespace
} // namespace vexa
