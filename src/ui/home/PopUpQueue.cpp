#include "ui/home/PopUpQueue.h"

#include <algorithm>

#include "ui/core/UIManager.h"

namespace vexa {

void PopUpQueue::Register(PopUpItemData entry) {
    UnRegister(entry.mPanelType);
    const auto place = std::ranges::upper_bound(mPopList, entry.mWeight, std::greater(), &PopUpItemData::mWeight);
    mPopList.insert(place, std::move(entry));
}

void PopUpQueue::UnRegister(std::string_view panelId) {
    std::erase_if(mPopList, [panelId](const PopUpItemData& entry) { return entry.mPanelType == panelId; });
}

bool PopUpQueue::OpenDue() {
    // A copy, because a screen may register or unregister others as it opens.
    const auto count = std::min<std::ptrdiff_t>(std::ssize(mPopList), kMaxPerVisit - mShowCount);
    const std::vector<PopUpItemData> due(mPopList.begin(), mPopList.begin() + count);
    mShowCount += int(count);
    for (const PopUpItemData& entry : due) {
        UIManager::OpenUI(entry.mPanelType, entry.mParam);
        if (entry.mPopType == PopType::Once)
            UnRegister(entry.mPanelType);
    }
    return !due.empty();
}

} // namespace vexa
