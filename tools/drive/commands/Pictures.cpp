/*
 * Puts a single template on the screen and saves pictures of the frame. Showing loads the
 * template, replaces the previous stage, raises the panels and runs a frame, so that a shot taken
 * next has it drawn.
 */
#include "Command.h"
#include "Driver.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Panel.h"

namespace vexa::drive {

namespace {

constexpr const char* kStageName = "Shown";
constexpr int kStageDepth = 20000;

/// An empty object under the UI root, in front of every screen, in place of the last one.
SceneObject& NewStage() {
    SceneObject* root = Scene::Find("UIRoot");
    if (!root) {
        root = &SceneObject::Create("UIRoot");
        root->SetLocalScale(1 / kDesignUnitsPerWorldUnit);
    }
    if (SceneObject* last = root->Find(kStageName))
        last->Destroy();
    SceneObject& stage = SceneObject::Create(kStageName, root);
    stage.Add<Panel>();
    return stage;
}

void Show(Driver& driver, Arguments& args) {
    const std::string path = args.Word();
    // Loaded before the stage is replaced, so a wrong path leaves the last template standing.
    const std::shared_ptr<Template> source = AssetLibrary::Get().Load<Template>(path);
    if (!source)
        Fail("there is no template '{}'", path);

    SceneObject& stage = NewStage();
    source->Instantiate(&stage).SetActive(true);
    // Adding the same amount to every panel, inactive ones included, keeps their order among
    // themselves: 3 and 5 become 20003 and 20005.
    for (Panel* panel : stage.GetAllInTree<Panel>(Search::All))
        panel->SetDepth(panel->Depth() + kStageDepth);
    driver.RunFrames(1);
}

const Command kShow("show", Show);
const Command kShot("shot", [](Driver& driver, Arguments& args) { driver.Capture().SavePng(args.Rest()); });

} // namespace

} // namespace vexa::drive
