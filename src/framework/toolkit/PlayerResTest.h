#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class ResHolder;
class Template;

/// For a development scene: three buttons that load an effect at once, load it in the background, and let go of it.
class PlayerResTest final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the coin effect, read straight from its bundle and so past the resource module.
    Routine LoadFromBundle();

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void Load();
    void LoadAsync();
    void Unload();
    void Show(const std::shared_ptr<Template>& effect);

    Ref<SceneObject> mBtnTestLoad;
    Ref<SceneObject> mBtnTestLoadAsync;
    Ref<SceneObject> mBtnTestUnload;
    std::string mEffPath = "UIEffect/Eff_zhadan";
    std::shared_ptr<ResHolder> mHolder;
    std::vector<Ref<SceneObject>> mActorList;
};

} // namespace vexa
