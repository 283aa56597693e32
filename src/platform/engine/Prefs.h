#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Engine.h"

namespace vexa {

class PrefsFile;

/// The persistent key-value store. Reads come from memory; the changes of a frame are written together at its end. A
/// key holds one type at a time: asking for another gives the fallback.
class Prefs final : public EngineService {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Prefs();
    ~Prefs() override;

    /// Loads the store and keeps it in that file from now on; until then it lives in memory only. A damaged file is
    /// set aside. Throws when the file cannot be written.
    static void Open(const std::string& path);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Values& All();

    /// Waits until every change is on disk, and answers whether that worked.
    static bool Flush();
    /// A newer game wrote the file. Its values are read, and changes live in memory only.
    static bool IsFromNewerVersion();

private:
    template <class T>
    static T Get(std::string_view key, T fallback);
    static void Set(std::string_view key, Value value);
    void OnFrameEnd() override;

    Values mValues;
    std::unique_ptr<PrefsFile> mFile;
};

} // namespace vexa
