#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// A balance at the top of an in-game menu, with a button that sells more of it.
class MenuPurse final : public UIViewSon {
public:
    enum class Holds { Coins, Energy };

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    void OnCreate() override;
    void ClickAdd() const;

    Holds mHolds = Holds::Coins;
    Ref<Label> mAmount;
    Ref<SceneObject> mAddButton;
};

} // namespace vexa
