/*
 * Instantiates a loaded template under the UI root and records the result.
 */
#include "ui/core/UIModuleData.h"

#include "ui/core/UIElement.h"
#include "ui/core/UIManager.h"

namespace vexa {

void UIModuleData::LoadCallBack(const Template& loaded) {
    uiObj = UIElement::Copy(UIManager::UIRoot(), &loaded);
    bLoaded = true;
}

} // namespace vexa
