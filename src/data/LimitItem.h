#pragma once

#include "data/FuncManager.h"
#include "platform/engine/Component.h"

namespace vexa {

/// Hides its object if the feature named by `funcKey` is still locked when the object is created. It looks only once.
class LimitItem : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    FuncKey mFuncKey{};
};

} // namespace vexa
