#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// A yes-or-no question that a stand-in service puts over the whole game, as a system dialog would.
class ServiceDialog : public Component {
public:
    /// `detail` goes into the template's label of that id, if it has one. A dialog that cannot be shown answers no.
    static void Show(const std::string& templatePath, Delegate<void(bool)> answer, const std::string& detail = {});
};

} // namespace vexa
