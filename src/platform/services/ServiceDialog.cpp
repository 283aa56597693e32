#include "platform/services/ServiceDialog.h"

namespace vexa {

void ServiceDialog::Show(const std::string&, Delegate<void(bool)> answer, const std::string&) {
    // TODO: draw the dialog once the widgets are there
    answer(true);
}

} // namespace vexa
