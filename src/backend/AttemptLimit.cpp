/*
 * Limits how often one address may try something, and logs the refusals without flooding the log.
 * A try is counted under a key taken from its address, and moves that key's time one interval
 * forward; a try that would push it too far ahead is refused and noted. The limiter holds its own
 * mutex while the log takes another.
 */
#include "backend/AttemptLimit.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/base/Log.h"

namespace vexa::backend {

std::string NetworkOf(const std::string& address) {
    constexpr int kIpv4Bytes = 4;
    constexpr int kIpv6NetworkBytes = 8;
    constexpr std::array<unsigned char, 12> kMappedIpv4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1 &&
        !std::equal(kMappedIpv4.begin(), kMappedIpv4.end(), bytes.begin())) {
        std::fill(bytes.begin() + kIpv6NetworkBytes, bytes.end(), 0);
        inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
        return fmt::format("{}/64", text.data());
    }
    // An IPv4 address, or one that IPv6 maps to it, whose last four bytes are the IPv4 address.
    const std::string ipv4 = address.substr(address.rfind(':') + 1);
    // With no colon in the address, `rfind` gives npos, and npos + 1 wraps to 0, so a plain IPv4
    // address is tried whole.
    if (inet_pton(AF_INET, ipv4.c_str(), bytes.data()) != 1)
        return address;
    bytes[kIpv4Bytes - 1] = 0;
    inet_ntop(AF_INET, bytes.data(), text.data(), text.size());
    return fmt::format("{}/24", text.data());
}

void RefusalLog::Note(std::string_view kind, std::string_view address, Millis now) {
    constexpr Millis kSecond = 1000;
    std::int64_t unlogged = 0;
    {
        const std::scoped_lock lock(mMutex);
        auto found = mKinds.find(kind);
        // Dated a full second back, so that the first refusal of a kind is logged at once.
        if (found == mKinds.end())
            found = mKinds.try_emplace(std::string(kind), Kind{.loggedAt = now - kSecond}).first;
        Kind& seen = found->second;
        // After a clock moves back, the next refusal is logged and takes the new time, instead of
        // being held back until the clock catches up.
        if (now - seen.loggedAt < kSecond && now >= seen.loggedAt) {
            ++seen.unlogged;
            return;
        }
        seen.loggedAt = now;
        unlogged = std::exchange(seen.unlogged, 0);
    }
    if (unlogged == 0)
        Log::Warning("refused {} from {}", kind, address);
    else
        Log::Warning("refused {} from {}, and {} more since the last of these", kind, address, unlogged);
}

bool AttemptLimit::Allow(const std::string& address, Millis now) {
    if (address.empty())
        return true;
    const std::string network = NetworkOf(address);
    const std::string& holder = network.ends_with("/64") ? network : address;
    const std::scoped_lock lock(mMutex);
    mUsed.Forget(now);
    const Millis start = std::max(mUsed.FreeAt(holder).value_or(now), now);
    // With a burst of 30 and 20 s for each, 30 tries at once put the time 600 s ahead; the 31st
    // would make it 620 s and is refused. A refusal uses nothing up, so trying again does not
    // lengthen the wait.
    if (start + mEvery > now + mBurst * mEvery) {
        mLog.Note(mWhat, address, now);
        return false;
    }
    mUsed.Use(holder, start + mEvery);
    return true;
}

size_t AttemptLimit::Remembered() {
    const std::scoped_lock lock(mMutex);
    return mUsed.Size();
}

} // namespace vexa::backend
