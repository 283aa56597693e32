#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// Sends the lucky prop floating across the home page from time to time, up to a number of takes a day.
class LuckyPropSpawner final : public UIViewSon {
public:
    /// The floating item has left, and the wait for the next one begins.
    static void OnItemGone();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool mIsOpenLuckyProp = false;
    /// Only the map counts as being away.
    bool mIsOnHomePanel = true;
    float mShowTime = 0;
};

} // namespace vexa
