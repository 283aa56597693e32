#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/SubModule.h"

namespace vexa {

/// The features that unlock with progress. Each number is the id of a FuncOpen row.
enum class FuncKey { SignOpenLimit = 1, DailyTaskLimit, SubScriptionLimit, OneDayAddBall };

/// One condition that a feature waits for.
class FuncLimitBase {
public:
    virtual ~FuncLimitBase() = default;
    virtual bool IfReach() const = 0;
};

using FuncLimits = std::vector<std::unique_ptr<FuncLimitBase>>;

/// Answers whether a feature has unlocked. A feature without conditions is always open.
class FuncManager : public SubModule<FuncManager> {
public:
    bool Init() override { return true; }
    bool IsInited() const override { return true; }

    bool CheckOpen(FuncKey key);

    /// Reads "kind,value;kind,value". Pieces that are malformed or of an unknown kind are skipped.
    static FuncLimits AnalyzeLimit(std::string_view conditions);
    static bool AllReached(const FuncLimits& limits);

private:
    friend class Singleton<FuncManager>;
    FuncManager() = default;

    std::map<FuncKey, FuncLimits> mFuncDic;
};

} // namespace vexa
