/*
 * Decides whether a feature is open by testing the conditions in its table row. CheckOpen parses
 * the row on first use and keeps the conditions, not the answer, so a level gained later opens the
 * feature without a new parse.
 */
#include "data/FuncManager.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vexa {
namespace {

/// Holds from a level on.
class LevelLimit : public FuncLimitBase {
public:
    explicit LevelLimit(int level) : mLevel(level) {}
    bool IfReach() const override { return GlobalData::CurrentLevel() >= mLevel; }

private:
    int mLevel;
};

/// Never holds: it keeps a feature switched off, whatever its value.
class AddBallTimeLimit : public FuncLimitBase {
public:
    bool IfReach() const override { return false; }
};

} // namespace

bool FuncManager::CheckOpen(FuncKey key) {
    auto known = mFuncDic.find(key);
    if (known == mFuncDic.end()) {
        const auto* row = TableManager::GetRecord<Record_FuncOpen>(static_cast<int>(key));
        // No row means open, and this result is not cached.
        if (!row)
            return true;
        known = mFuncDic.emplace(key, AnalyzeLimit(row->Confige)).first;
    }
    return AllReached(known->second);
}

FuncLimits FuncManager::AnalyzeLimit(std::string_view conditions) {
    FuncLimits limits;
    for (const std::string& condition : text::Split(conditions, ';')) {
        const std::vector<std::string> pieces = text::Split(condition, ',');
        if (pieces.size() != 2)
            continue;
        const std::string& kind = pieces[0];
        const std::optional<int> value = text::ParseInt(pieces[1]);
        // The number is checked before the kind, so "2,x" is logged and adds no limit, while
        // "1,10;2,0" gives a level limit of 10 and one that never holds.
        if (!value)
            Log::Error("The unlock condition \"{}\" has no whole number", condition);
        else if (kind == "1")
            limits.push_back(std::make_unique<LevelLimit>(*value));
        else if (kind == "2")
            limits.push_back(std::make_unique<AddBallTimeLimit>());
    }
    return limits;
}

bool FuncManager::AllReached(const FuncLimits& limits) {
    // True for an empty list, so a row whose conditions were all skipped leaves its feature open.
    return std::ranges::all_of(limits, &FuncLimitBase::IfReach);
}

} // namespace vexa
