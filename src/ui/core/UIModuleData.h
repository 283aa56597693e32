#pragma once

#include "platform/engine/Template.h"

namespace vexa {

struct Record_view;

/// A screen's template as a loaded module, for code that places one without the screen manager.
struct UIModuleData {
    /// Makes an instance of the loaded template under the UI root.
    void LoadCallBack(const Template& loaded);

    std::string panelId;
    int panelDepth = 0;
    const Record_view* uiConfige = nullptr;
    Ref<SceneObject> uiObj;
    bool bLoaded = false;
};

} // namespace vexa
