#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// The game's end of the consent service: it puts the questions, and turns the answer into an event.
class VorkaGDPRUtils : public Singleton<VorkaGDPRUtils> {
public:
    Event<bool> onGDPRAgreeEvent;

    /// The service decides whether a dialog is needed; the event follows in a later frame either way.
    void showGDPRDialog();
    bool checkIsGDPREnforcedCountry() const;
    bool checkIfGDPRAgreedPolicyUpdates() const;
    /// Whether the player allows personalised ads.
    bool checkIfGDPRAgreedAdStayInformed() const;
    void setGDPRAgreedAdStayInformed(bool isAgreed);

    /// The service's answer: "true" or "false" in any letter case.
    void onGDPRAgree(const std::string& answer);

private:
    friend class Singleton<VorkaGDPRUtils>;
    VorkaGDPRUtils() = default;
};

} // namespace vexa
