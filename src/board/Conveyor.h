#pragma once

#include "config/LevelData.h"
#include "platform/engine/Component.h"

namespace vexa {

/// The picture of one cell of a belt. At rest the straight piece runs right, and the corner turns from right to down.
class Conveyor final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetData(const ConveyorData& data);

private:
    void SetDriction(DirctionType dric);
    void SetEnterEff(const ConveyorData& data);

    Ref<SceneObject> mJianTou;
    Ref<SceneObject> mLightOne;
    Ref<SceneObject> mLightTwo;
    Ref<SceneObject> mEnterEff;
    Ref<SceneObject> mOutEff;
};

} // namespace vexa
