#pragma once

#include "platform/engine/Ref.h"

namespace vexa {

/// One of the services that the SDK hub starts and stops.
class ISDK : public Trackable {
public:
    virtual bool Init() = 0;
    virtual void Fini() = 0;
};

} // namespace vexa
