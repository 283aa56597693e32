#pragma once

#include "ui/core/UIElement.h"

namespace vexa {

/// The root class of a screen: what the screen manager keeps track of.
class UI : public UIElement {
public:
    enum class UIState { Show, Loading, Hide, Destory, None };

    /// The view id, which is the screen's class name.
    std::string_view UIName() const { return ClassName(); }
    /// Its highest panel depth, raised each time it is stacked.
    int UIDepth() const { return m_UIDepth; }
    UIState State() const { return m_UIState; }

protected:
    int m_UIDepth = 0;
    UIState m_UIState = UIState::None;
};

} // namespace vexa
