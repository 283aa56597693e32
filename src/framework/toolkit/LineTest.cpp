#include "platform/widgets/Sprite.h"

namespace vexa {

/// For development scenes: keeps a sprite, pivoted on its left end, stretched from one object to another.
class LineTest final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Part("line", mLine).Part("point1", mPoint1).Part("point2", mPoint2);
    }

private:
    void OnUpdate() override {
        const Vec2 span = mPoint2->WorldPosition() - mPoint1->WorldPosition();
        mLine->Object().SetWorldPosition(mPoint1->WorldPosition());
        mLine->Object().SetWorldAngle(AngleOf(span));
        mLine->SetWidth(glm::length(span) * kDesignUnitsPerWorldUnit);
    }

    Ref<Sprite> mLine;
    Ref<SceneObject> mPoint1;
    Ref<SceneObject> mPoint2;
};

VEXA_COMPONENT(LineTest);

} // namespace vexa
