#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/ScreenParam.h"

namespace vexa {

enum class PopType { Once, Always };

/// The priorities of the screens that greet the player at home. A higher one opens first.
struct PopWeight {
    static constexpr int BackAward = 1;
    static constexpr int Sign = 2;
    static constexpr int Subscription = 3;
    static constexpr int GiftPack = 4;
    static constexpr int PigRank = 5;
    static constexpr int DiscountPackage = 6;
    static constexpr int StarCollect = 7;
    static constexpr int Weekly = 8;
    static constexpr int GetWeeklyReward = 9;
    static constexpr int ClearOneLifeHelp = 10;
    static constexpr int ClearOneLife = 11;
};

/// A screen that waits for the player to come home.
struct PopUpItemData {
    std::string mPanelType; // its view id
    ScreenParam mParam;
    int mWeight = 0;
    PopType mPopType = PopType::Once;
};

/// The screens that want to greet the player, of which only a few open on each visit to the home page. It lasts for
/// the run and is never saved.
class PopUpQueue {
public:
    static constexpr int kMaxPerVisit = 3;

    /// Replaces an earlier entry for the same screen.
    void Register(PopUpItemData entry);
    void UnRegister(std::string_view panelId);

    void BeginVisit() { mShowCount = 0; }
    /// Opens as many as this visit still allows, and answers whether there were any. Screens that `mayOpen` refuses
    /// stay queued, as if they were not there; all stay queued while a wait screen or a dialog that waits for the
    /// player's answer (an error's, a notice's, a question's, the rating request's) is shown.
    bool OpenDue(const std::function<bool(std::string_view)>& mayOpen = {});

private:
    /// Highest weight first.
    std::vector<PopUpItemData> mPopList;
    int mShowCount = 0;
};

} // namespace vexa
