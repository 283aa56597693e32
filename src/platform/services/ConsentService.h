#pragma once

#include <string>

#include "platform/engine/Delegate.h"

namespace vexa {

/// Asks for, and remembers, the player's consent to what the game stores.
class ConsentService {
public:
    static ConsentService& Get();
    virtual ~ConsentService() = default;

    /// Answers "true" or "false" in a later frame, after a dialog if it needs one.
    virtual void Ask(Delegate<void(const std::string&)> answer) = 0;
    /// Whether the player is where the law demands a way to withdraw consent.
    virtual bool IsEnforced() const = 0;
    virtual bool HasAgreed() const = 0;
    virtual bool AllowsPersonalAds() const = 0;
    virtual void SetAllowsPersonalAds(bool allowed) = 0;
};

} // namespace vexa
