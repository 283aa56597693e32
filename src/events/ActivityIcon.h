#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// The base of the live events' icons on the home page, which finds them in its corners and drives them.
class ActivityIcon : public UIViewSon {
public:
    virtual void Init() {}
    virtual void Fin() {}
    /// Called after Init and whenever an event opens, closes or changes: the icon shows or hides itself.
    virtual void UpdateState() {}
    /// Called about once a second, for the countdown.
    virtual void UpdateTime() {}

protected:
    std::string ActivityId;
};

} // namespace vexa
