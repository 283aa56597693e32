/*
 * Answers reads from a map in memory and passes real changes on to the file, if one is open. A
 * change goes into the map first and is then staged; OnFrameEnd commits what the frame staged. The
 * static methods share one service object, reached through Store.
 */
#include "platform/engine/Prefs.h"

#include "platform/engine/PrefsFile.h"

namespace vexa {
namespace {

Prefs& Store() {
    return Engine::Service<Prefs>();
}

} // namespace

Prefs::Prefs() = default;

Prefs::~Prefs() = default;

void Prefs::Open(const std::string& path) {
    // The old file has to finish its writes and stop its thread before the new one is opened,
    // which may be the same file.
    Store().mFile.reset();
    Store().mFile = std::make_unique<PrefsFile>(path, Store().mValues);
}

template <class T>
T Prefs::Get(std::string_view key, T fallback) {
    const auto found = All().find(key);
    // A key of another type gives null here: after SetInt("a", 1), GetFloat("a", 0.5f) answers
    // 0.5.
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Prefs::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = Store().mValues.try_emplace(std::string(key));
    // A new entry starts as int 0, so without isNew a first SetInt(key, 0) would look unchanged
    // and never be staged.
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    if (Store().mFile)
        Store().mFile->Stage(entry->first, entry->second);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) {
    return All().contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    // A copy, since DeleteAll passes a view of the map's own key, which the erase destroys before
    // Stage needs it.
    const std::string name(key);
    if (Store().mValues.erase(name) && Store().mFile)
        Store().mFile->Stage(name, std::nullopt);
}

void Prefs::DeleteAll() {
    while (!All().empty())
        DeleteKey(All().begin()->first);
}

const Prefs::Values& Prefs::All() {
    return Store().mValues;
}

bool Prefs::Flush() {
    return !Store().mFile || Store().mFile->Flush();
}

bool Prefs::IsFromNewerVersion() {
    return Store().mFile && Store().mFile->IsFromNewerVersion();
}

void Prefs::OnFrameEnd() {
    if (mFile)
        mFile->Commit();
}

} // namespace vexa
