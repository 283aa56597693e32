#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Label;

/// A yes-or-no question, or a notice with only its accept button, that a stand-in service puts over the whole
/// game, as a system dialog would.
class ServiceDialog final : public Component {
public:
    /// `detail` goes into the template's label of that id. A dialog that cannot be shown answers no.
    static void Show(const std::string& templatePath, Delegate<void(bool)> answer, const std::string& detail = {});

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Answer(bool yes);

    Ref<SceneObject> mAccept;
    Ref<SceneObject> mDecline;
    Ref<Label> mDetail;
    Delegate<void(bool)> mAnswer;
};

} // namespace vexa
