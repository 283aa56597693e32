/*
 * Serves named constants as typed values, and the settings held by the start scene's component.
 * ReadConfige looks in a cache, then in the table, and converts the row's text with the Convert
 * overload for the requested type; a number that fails there is converted from its shipped text.
 * Cache, component and backend address share one ConfigState. Until OnCreate has registered the
 * component, the getters give defaults or, for the URLs, what UseBackend stored.
 */
#include "config/GameConfig.h"

#include <map>
#include <optional>
#include <type_traits>
#include <variant>

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "config/rows/Constants.h"
#include "framework/Debuger.h"
#include "platform/base/Text.h"

namespace vexa {

VEXA_COMPONENT(GameConfig);

namespace {

using IntList = GameConfig::IntList;
using FloatList = GameConfig::FloatList;
using IntGrid = GameConfig::IntGrid;

/// What GameConfig keeps for the run.
struct ConfigState {
    Ref<GameConfig> component;
    std::optional<std::string> backendUrl;
    // The first value stored under a key fixes its type. std::less<> lets find take a string_view
    // without building a std::string.
    std::map<std::string, std::variant<int, float, bool, std::string, IntList, FloatList, IntGrid>, std::less<>> cache;
};

ConfigState& State() {
    return Engine::Service<ConfigState>();
}

// Each conversion throws for text that is malformed.

void Convert(const std::string& source, int& value) {
    value = TypeExtend::ToInt(source);
}

void Convert(const std::string& source, float& value) {
    value = text::ParseFloat(source).value();
}

void Convert(const std::string& source, bool& value) {
    // Just the exact text "1" is true; "true" or "01" gives false without throwing.
    value = source == "1";
}

void Convert(const std::string& source, std::string& value) {
    value = source;
}

template <class T>
void Convert(const std::string& source, std::vector<T>& list) {
    for (const std::string& piece : text::Split(source, ','))
        Convert(piece, list.emplace_back());
}

// Being no template, this overload is preferred to the list one for an IntGrid. In "1,2;3" the
// first line sets the width to 2 and the second becomes 3,0; "1;2,3" throws.
void Convert(const std::string& source, IntGrid& grid) {
    for (const std::string& line : text::Split(source, ';')) {
        Convert(line, grid.emplace_back());
        if (grid.back().size() > grid.front().size())
            throw std::invalid_argument("a row is longer than the first");
        grid.back().resize(grid.front().size());
    }
}

/// What a number falls back on; none for other constants.
template <class T>
std::optional<std::string_view> ShippedValue(std::string_view key) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
        for (const ConstantInfo& constant : kConstants)
            if (constant.key == key && !constant.shipped.empty())
                return constant.shipped;
    return std::nullopt;
}

} // namespace

template <class T>
T GameConfig::ReadConfige(std::string_view key) {
    Debuger::LogFormat("ReadConfige {}", key);
    auto& cache = State().cache;
    if (const auto cached = cache.find(key); cached != cache.end()) {
        const T* value = std::get_if<T>(&cached->second);
        // A hit of another type is not converted again: a key stored as the int 5 gives 0 when
        // asked for as a float.
        return value ? *value : T{};
    }
    const auto* row = TableManager::GetRecord<Record_Confige>(key);
    const std::optional<std::string_view> shipped = ShippedValue<T>(key);
    // This case is neither logged nor cached, so the next read searches the table again.
    if (!row && !shipped)
        return T{};
    T value{};
    try {
        if (!row)
            throw std::invalid_argument("the table has no such row");
        Convert(row->Confige, value);
    } catch (const std::exception&) {
        // Only a damaged installation gets here: the asset build checks every constant.
        const std::string fallback = shipped ? fmt::format("{}, as it ships", *shipped) : "zero or nothing";
        if (row)
            Log::Error("The constant {} reads \"{}\", which is not of its kind; the game goes on with {}", key,
                       row->Confige, fallback);
        else
            Log::Error("The table has no constant {}; the game goes on with {}", key, fallback);
        // Nothing is cached on this path, so a further read converts and logs again.
        if (!shipped)
            return T{};
        value = T{};
        // This runs outside the try block, so shipped text has to convert; an exception here would
        // reach the caller.
        Convert(std::string(*shipped), value);
    }
    // A fallback is stored too, which keeps its error from being logged at every read.
    cache.emplace(key, value);
    return value;
}

// A further type needs a line here, a Convert overload and an alternative in the cache's variant.
template int GameConfig::ReadConfige(std::string_view);
template float GameConfig::ReadConfige(std::string_view);
template bool GameConfig::ReadConfige(std::string_view);
template std::string GameConfig::ReadConfige(std::string_view);
template IntList GameConfig::ReadConfige(std::string_view);
template FloatList GameConfig::ReadConfige(std::string_view);
template IntGrid GameConfig::ReadConfige(std::string_view);

std::string GameConfig::BaseLoginUrl() {
    const GameConfig* config = State().component;
    // An address from UseBackend wins even when it is empty, because the optional records that one
    // was set.
    return State().backendUrl.value_or(config ? config->mPublishLoginUrl : "");
}

std::string GameConfig::BaseGameUrl() {
    const GameConfig* config = State().component;
    return State().backendUrl.value_or(config ? config->mPublishGameUrl : "");
}

void GameConfig::UseBackend(std::string url) {
    State().backendUrl = std::move(url);
}

std::string GameConfig::OutsideAccountToken() {
    const GameConfig* config = State().component;
    return config ? config->mOutsideAccountToken : "";
}

int GameConfig::GameId() {
    const GameConfig* config = State().component;
    return config ? config->mGameId : 0;
}

const Curve& GameConfig::BallRecoverCurve() {
    static const Curve kLinear;
    const GameConfig* config = State().component;
    // The reference may point into the component, so it must not be kept beyond the component's
    // life.
    return config ? config->mRecCurve : kLinear;
}

void GameConfig::Describe(Fields& fields) {
    fields.Attribute("loginUrl", mPublishLoginUrl).Attribute("gameUrl", mPublishGameUrl).Attribute("gameId", mGameId);
    fields.Attribute("outsideAccountToken", mOutsideAccountToken);
    fields.Attribute("recoverCurve", mRecCurve);
}

void GameConfig::OnCreate() {
    State().component = this;
}

} // namespace vexa
