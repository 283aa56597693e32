#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/Rules.h"

namespace vexa::backend {

/// The network that an address is counted in, since one client may hold many of its addresses: an IPv4 address's /24
/// and an IPv6 address's /64, as text. Anything else stays as it is.
std::string NetworkOf(const std::string& address);

/// Tells the operator what was refused to whom, so that an attack shows in the log: at most a line a second for each
/// kind, which says how many more there were since the one before. Any thread may call it.
class RefusalLog {
public:
    void Note(std::string_view kind, std::string_view address, Millis now);

private:
    struct Kind {
        Millis loggedAt = 0;
        std::int64_t unlogged = 0;
    };

    std::mutex mMutex;
    std::map<std::string, Kind, std::less<>> mKinds;
};

/// What each key (an address, an account) has used of something that comes back with time, as the time at which all
/// of it will have come back. A key past that time is as good as unknown, and is forgotten as time goes on: a call
/// costs the same however many keys it holds. Its owner locks it.
template <class Key>
class ComingBack {
public:
    /// Forgets the keys whose use has all come back by `now`. A key used again since it was queued goes back in at its
    /// new time, which that use paid for, so that a call does a bounded share of this on the whole.
    void Forget(Millis now) {
        while (!mQueue.empty() && mQueue.top().first <= now) {
            auto [freeAt, key] = mQueue.top();
            mQueue.pop();
            const auto found = mFreeAt.find(key);
            if (found->second <= now)
                mFreeAt.erase(found);
            else
                mQueue.emplace(found->second, std::move(key));
        }
    }
    /// When the key's use will all have come back; none for a key that is not held.
    std::optional<Millis> FreeAt(const Key& key) const {
        const auto found = mFreeAt.find(key);
        return found == mFreeAt.end() ? std::nullopt : std::optional(found->second);
    }
    void Use(const Key& key, Millis freeAt) {
        const auto [where, isNew] = mFreeAt.insert_or_assign(key, freeAt);
        if (isNew)
            mQueue.emplace(freeAt, key);
    }
    size_t Size() const { return mFreeAt.size(); }

private:
    std::unordered_map<Key, Millis> mFreeAt;
    /// Each key of the map once, by the time at which its use had all come back when it was put here; soonest first.
    std::priority_queue<std::pair<Millis, Key>, std::vector<std::pair<Millis, Key>>, std::greater<>> mQueue;
};

/// How often one address may try something: a few tries at once, then one each `every` milliseconds. An IPv6 address
/// counts for its whole /64 (`NetworkOf`), which one household holds and can take a new address of for each try; an
/// IPv4 address for itself alone, since its neighbours are other households. It is kept in memory, so each process of
/// a backend counts for itself. A try costs the same however many addresses it holds.
class AttemptLimit {
public:
    /// `what` names the tries in the log, where each refusal is noted.
    AttemptLimit(std::string what, int burst, Millis every) : mWhat(std::move(what)), mBurst(burst), mEvery(every) {}

    /// Counts a try, if there is one left. A request that came from no socket has no address, and is not limited.
    bool Allow(const std::string& address, Millis now);
    /// How many addresses (or IPv6 networks) it holds tries of.
    size_t Remembered();

private:
    /// The tries that each address, or IPv6 network, has used.
    ComingBack<std::string> mUsed;
    std::mutex mMutex;
    RefusalLog mLog;
    const std::string mWhat;
    const int mBurst;
    const Millis mEvery;
};

} // namespace vexa::backend
