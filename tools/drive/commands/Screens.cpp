#include "Command.h"
#include "Driver.h"
#include "events/offers/Activity_ExclusiveOffer.h"
#include "events/weekly/Activity_Weekly.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Text.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIView.h"
#include "ui/shop/offers/UIDiscountPackagePanel.h"

#include <deque>

namespace vexa::drive {
namespace {

constexpr double kDefaultPatience = 30;

/// The offers that `open` has made, which their screens point at for as long as the driver runs.
std::deque<ExclusiveOffer>& OpenedOffers() {
    static std::deque<ExclusiveOffer> offers;
    return offers;
}

/// Screens that the game opens with a record: `open` reads it from a JSON object, as the game would make it.
const std::map<std::string, ScreenParam (*)(std::string_view)> kRecordArguments = {
    {"UIWeeklyGetReward", [](std::string_view json) { return ScreenParam(FromJsonText<WeeklyInfo>(json)); }},
    {"UIDiscountPackagePanel",
     [](std::string_view json) {
         return ScreenParam(std::make_shared<DiscountPackage>(FromJsonText<DiscountPackage>(json)));
     }},
    {"UIExclusiveOfferPanel",
     [](std::string_view json) {
         const ExclusiveOffer* offer = &OpenedOffers().emplace_back(FromJsonText<ExclusiveOffer>(json));
         return ScreenParam(offer);
     }},
};

Json ShownScreens() {
    Json names = Json::Array();
    for (const UIView* screen : UIManager::ShownScreens())
        names.Append(screen->UIName());
    return names;
}

const Command kScreens("screens", [](Driver&, Arguments&) -> Json {
    return Json::Object{{"screens", ShownScreens()}};
});

const Command kUntil("until", [](Driver& driver, Arguments& args) -> Json {
    const std::string screen(args.Word());
    const double seconds = args.Empty() ? kDefaultPatience : args.Number();
    if (!driver.RunUntil([&] { return UIManager::IsPanelShow(screen); }, seconds))
        Fail("{} was not shown within {} seconds; shown: {}", screen, seconds, ShownScreens().Dump());
    return {};
});

const Command kOpen("open", [](Driver& driver, Arguments& args) -> Json {
    const std::string screen(args.Word());
    std::string argument(args.Empty() ? "" : args.Rest());
    // A quoted argument is text even when it reads as a number, as a shop row's id does.
    const bool quoted = argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
    if (quoted)
        argument = argument.substr(1, argument.size() - 2);
    driver.RunUntil([] { return UIManager::UIRoot() != nullptr; }, kDefaultPatience);
    if (const auto record = kRecordArguments.find(screen);
        record != kRecordArguments.end() && argument.starts_with('{'))
        UIManager::OpenAndAnnounce(screen, record->second(argument));
    else if (const auto number = quoted ? std::nullopt : text::ParseInt(argument))
        UIManager::OpenAndAnnounce(screen, *number);
    else
        UIManager::OpenAndAnnounce(screen, argument.empty() ? ScreenParam() : ScreenParam(argument));
    if (!UIManager::GetPanelScript(screen))
        Fail("{} did not open", screen);
    return {};
});

const Command kClose("close", [](Driver&, Arguments& args) -> Json {
    if (args.Empty())
        UIManager::HideAllUI();
    else
        UIManager::HideUI(args.Word());
    return {};
});

} // namespace
} // namespace vexa::drive
