#pragma once

#include "framework/SubModule.h"

namespace vexa {

/// Asks for the player's consent and holds start-up until it is given, so that no module after it runs without.
/// A refusal ends the game.
class GDPRManager : public SubModule<GDPRManager> {
public:
    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return mAgreed; }

    bool CheckIsGDPREnforcedCountry() const;
    /// Grants or withdraws the consent to personalised ads.
    void SetGDPRAgreedAdStayInformed(bool isAgreed);

private:
    friend class Singleton<GDPRManager>;
    GDPRManager() = default;

    void HandleOnGDPRAgreeEvent(bool isAgreed);

    bool mAgreed = false;
};

} // namespace vexa
