#pragma once

#include <optional>

#include "platform/services/ConsentService.h"

namespace vexa {

/// Shows the consent dialog until the player has agreed once, and keeps that in the key-value store.
class LocalConsent final : public ConsentService, public Trackable {
public:
    void Ask(Delegate<void(const std::string&)> answer) override;
    /// Every player gets the same rights, wherever they are.
    bool IsEnforced() const override { return true; }
    bool HasAgreed() const override;
    bool AllowsPersonalAds() const override;
    void SetAllowsPersonalAds(bool allowed) override;

    /// Answers in the player's place; none asks the player again.
    void Script(std::optional<bool> agrees) { mScripted = agrees; }

private:
    void Decide();
    void Finish(bool agreed);

    Delegate<void(const std::string&)> mAnswer;
    std::optional<bool> mScripted;
};

} // namespace vexa
