/*
 * Supplies rules that hold no state of their own: clocks and time texts, award parsing, lookups in
 * the prop and product tables, text slots and language choice. Lookups answer an unknown id with a
 * neutral value, so callers need no null check, while a malformed award throws. The day number and
 * the time window both rest on ServerNow, so that they agree with each other.
 */
#include "config/CommonTools.h"

#include <algorithm>

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "framework/TimeManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

// DefaultLan compares these as prefixes and takes the first that fits, so "zh-CN" finds "zh". A
// longer code that begins with one listed here would have to stand before it.
constexpr std::pair<std::string_view, LanType> kLanguageCodes[] = {
    {"zh", LanType::Chinese},  {"en", LanType::English},         {"de", LanType::Deutsch},
    {"fr", LanType::Francais}, {"it", LanType::InItaliano},      {"pt", LanType::Portugues},
    {"ja", LanType::Japanese}, {"es", LanType::Elespanol},       {"ko", LanType::Korean},
    {"ru", LanType::Russian},  {"in", LanType::Bahasaindonesia},
};

struct ChristmasSign {
    const char* sprite = "";
    Vec2 offset{};
};

ChristmasSign SignOfSlot(int slot) {
    static constexpr ChristmasSign kSigns[] = {
        {"B_SD_snow_icon1", {2, 52}}, {"B_SD_snow_icon2", {2, 58}},  {"B_SD_snow_icon3", {9, 63}},
        {"B_SD_snow_icon2", {2, 58}}, {"B_SD_snow_icon1", {-2, 52}},
    };
    // A slot outside the table gets an empty name and a zero offset, so name and offset stay in
    // step.
    return slot >= 0 && slot < std::ssize(kSigns) ? kSigns[slot] : ChristmasSign{};
}

} // namespace

std::int64_t CommonTools::LocalNow() {
    return Time::UtcMillis();
}

std::int64_t CommonTools::ServerNow() {
    return TimeManager::Instance().ServerNow();
}

std::int64_t CommonTools::GetAllDay() {
    return ServerNow() / kMillisecondsPerDay;
}

bool CommonTools::CheckInTime(std::int64_t start, std::int64_t end) {
    const std::int64_t now = ServerNow();
    return start < now && now < end;
}

std::string CommonTools::FormaRemaintTime(std::int64_t milliseconds) {
    // Part seconds are cut off: 3,725,999 ms becomes 3725 s and reads "1:02:05", and the last 999
    // ms already read "0:00:00".
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / kMillisecondsPerSecond;
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string CommonTools::TimeZoneStr() {
    // Division cuts toward zero: 19,800 s (five and a half hours) gives "GMT+5", and -1,800 s
    // gives plain "GMT".
    const int hours = Time::ZoneOffsetSeconds() / 3600;
    return hours == 0 ? "GMT" : fmt::format("GMT{:+}", hours);
}

std::vector<AwardItem> CommonTools::AnalysisAward(std::string_view award) {
    std::vector<AwardItem> items;
    // An empty text means no award; it must not reach the check below, which throws.
    if (award.empty())
        return items;
    for (const std::string& entry : text::Split(award, ',')) {
        const std::vector<std::string> parts = text::Split(entry, ':');
        // Parts after the second are ignored. A missing or unreadable count rejects the whole
        // award, not just its entry.
        const std::optional<int> count = parts.size() >= 2 ? text::ParseInt(parts[1]) : std::nullopt;
        if (!count)
            throw std::invalid_argument(fmt::format("malformed award \"{}\"", award));
        const auto earlier = std::ranges::find(items, parts[0], &AwardItem::propId);
        if (earlier == items.end())
            items.push_back({parts[0], *count});
        else
            earlier->propNum = TypeExtend::Saturated(std::int64_t{earlier->propNum} + *count);
    }
    return items;
}

std::string CommonTools::PropIcon(std::string_view propId) {
    const Record_Prop* prop = TableManager::GetProp(propId);
    return prop ? prop->Icon : "";
}

std::string CommonTools::PropRewardIcon(std::string_view propId) {
    const Record_Prop* prop = TableManager::GetProp(propId);
    return prop ? prop->AwardIcon : "";
}

PropType CommonTools::Proptype(std::string_view propId) {
    const Record_Prop* prop = TableManager::GetProp(propId);
    // An unknown id passes for an ordinary prop, so this answer does not prove that the prop
    // exists.
    return prop ? static_cast<PropType>(prop->Type) : PropType::Prop;
}

int CommonTools::PropCost(std::string_view propId) {
    const Record_Prop* prop = TableManager::GetProp(propId);
    return prop ? prop->BuyCost : 0;
}

std::string CommonTools::GetProductID(const Record_Product* product) {
    return product ? product->GP_ProductID : "0";
}

std::string CommonTools::GetProductID(std::string_view configId) {
    return GetProductID(TableManager::GetRecord<Record_Product>(configId));
}

int CommonTools::GetProductTrackType(std::string_view configId) {
    const auto* product = TableManager::GetRecord<Record_Product>(configId);
    return product ? product->TrackType : -1;
}

// Walks the pattern once, copying one character or replacing one slot at a time. "{1}/{0}" with 3
// and 5 gives "5/3". Inserted values are not scanned again, so braces inside them stay as they
// are. A slot has a single digit; "{10}", or a slot without a value, is left in the text.
std::string CommonTools::FillIn(std::string_view pattern, std::span<const std::string> values) {
    std::string filled;
    while (!pattern.empty()) {
        const bool isSlot = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                            pattern[1] - '0' < std::ssize(values);
        filled += isSlot ? std::string_view(values[pattern[1] - '0']) : pattern.substr(0, 1);
        pattern.remove_prefix(isSlot ? 3 : 1);
    }
    return filled;
}

LanType CommonTools::DefaultLan(std::string_view code) {
    for (const auto& [prefix, language] : kLanguageCodes)
        if (code.starts_with(prefix))
            return language;
    return LanType::English;
}

int CommonTools::RandomIndex(std::size_t size) {
    // Random erases the element at this index, so the result has to lie below size. Its loop calls
    // this only while the list is longer than a count of at least 0, hence never with size 0.
    return vexa::Random::Range(0, static_cast<int>(size));
}

std::string CommonTools::GetChristmasSignName(int slot) {
    return SignOfSlot(slot).sprite;
}

Vec2 CommonTools::GetChristmasSignPos(int slot) {
    return SignOfSlot(slot).offset;
}

} // namespace vexa
