#include "ui/home/PopUpQueue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// The screens that greetings wait behind.
constexpr std::array<std::string_view, 6> kAnsweredFirst = {"UIBuyWaitPanel", "UINetWaitPanel", "UIConfirmPanel",
                                                            "UIWarningPanel", "UIPromitPanel",  "UISetPanel"};

} // namespace

void PopUpQueue::Register(PopUpItemData entry) {
    UnRegister(entry.mPanelType);
    const auto place = std::ranges::upper_bound(mPopList, entry.mWeight, std::greater(), &PopUpItemData::mWeight);
    mPopList.insert(place, std::move(entry));
}

void PopUpQueue::UnRegister(std::string_view panelId) {
    std::erase_if(mPopList, [panelId](const PopUpItemData& entry) { return entry.mPanelType == panelId; });
}

bool PopUpQueue::OpenDue(const std::function<bool(std::string_view)>& mayOpen) {
    // A wait screen holds the game until its purchase or its sync ends, and a dialog waits for the player's answer:
    // an error's OK, a notice's, a question, the rating request. A greeting opened now would lie over it and take its
    // taps.
    if (std::ranges::any_of(kAnsweredFirst, [](std::string_view id) { return UIManager::IsPanelShow(id); }))
        return false;
    // A copy, because a screen may register or unregister others as it opens.
    std::vector<PopUpItemData> due;
    for (const PopUpItemData& entry : mPopList) {
        if (mShowCount + std::ssize(due) >= kMaxPerVisit)
            break;
        if (!mayOpen || mayOpen(entry.mPanelType))
            due.push_back(entry);
    }
    mShowCount += int(due.size());
    for (const PopUpItemData& entry : due) {
        UIManager::OpenUI(entry.mPanelType, entry.mParam);
        if (entry.mPopType == PopType::Once)
            UnRegister(entry.mPanelType);
    }
    return !due.empty();
}

} // namespace vexa
