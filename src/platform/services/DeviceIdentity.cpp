#include "platform/services/DeviceIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/base/Log.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr int kIdLength = 32;
constexpr std::string_view kDigits = "0123456789abcdef";
constexpr int kDigitCount = static_cast<int>(kDigits.size());

std::string MakeId() {
    const bool simulated = Engine::Service<Clock>().IsSimulated();
    RandomStream seeded = Random::Stream(); // A copy, so that the first start plays out like any other.
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < kIdLength; ++i)
        id += kDigits[simulated ? seeded.Range(0, kDigitCount) : entropy() % kDigitCount];
    return id;
}

/// The id is the key to the account, so the file is private, and on disk whole before the id is used.
bool Store(const std::string& path, const std::string& id) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool written = write(file, id.data(), id.size()) == std::ssize(id) && fsync(file) == 0;
    close(file);
    return written && rename(draft.c_str(), path.c_str()) == 0;
}

} // namespace

const std::string& DeviceIdentity::Id() {
    return Engine::Service<DeviceIdentity>().mId;
}

DeviceIdentity::DeviceIdentity() {
    const std::string& folder = Device::Current().dataFolder;
    const std::string path = std::filesystem::path(folder) / "device-id";
    if (!folder.empty() && std::ifstream(path) >> mId)
        return;
    mId = MakeId();
    if (!folder.empty() && !Store(path, mId))
        Log::Error("Cannot write {}: the next start will begin a new account", path);
}

} // namespace vexa
