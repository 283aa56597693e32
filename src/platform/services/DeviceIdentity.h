#pragma once

#include <string>

namespace vexa {

/// The random id that this installation logs in with. It has a file of its own in the data folder, so a copy of the
/// folder keeps its account. In a simulated run it comes from the run's seed.
class DeviceIdentity {
public:
    /// Made and stored at its first use.
    static const std::string& Id();

    DeviceIdentity();

private:
    std::string mId;
};

} // namespace vexa
