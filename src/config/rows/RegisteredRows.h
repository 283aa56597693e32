/*
 * Fixes at compile time which row types count as design tables and in what order.
 * RegisteredSchemas() unpacks the list and calls Schema() on each type, so a row type added here
 * needs that static method, and its place in the list is its place in the loading order.
 */
#pragma once

#include "config/rows/EventRows.h"
#include "config/rows/FrameworkRows.h"
#include "config/rows/PlayRows.h"
#include "config/rows/ProgressRows.h"
#include "config/rows/ShopRows.h"

namespace vexa {

// Has no members: it only carries the types, so an empty object can be passed to a lambda that
// deduces them.
template <class... Rows>
struct RowList {};

/// The tables that the game ships and loads, in loading order.
using RegisteredRows =
    RowList<Record_Confige, Record_view, Record_Prop, Record_Sign, Record_Level, Record_LevelChest, Record_LevelGroup,
            Record_Language, Record_GlobalConfig, Record_Sound, Record_Shop, Record_Ball, Record_Achi, Record_AchiGoal,
            Record_StarAward, Record_Des, Record_LevelRandom, Record_LevelStage, Record_Brick, Record_Gift,
            Record_Product, Record_BeginGuide, Record_StarCollectLevel, Record_StarCollectChest, Record_Push,
            Record_FuncOpen, Record_CombineWeight, Record_TimeChest, Record_BackAward, Record_ExclusiveOffer,
            Record_DiscountPackage, Record_Buff, Record_WeeklyLevel, Record_WeeklyCorrect, Record_RobotConfige,
            Record_BlockFont, Record_WeeklyChest, Record_WeeklyRankChest, Record_GiftBarrierPanel, Record_GiftBarrier,
            Record_LuckyProp, Record_SubScriptionDailyAward, Record_DailyTask, Record_BrokenEffect,
            Record_ClearOneLifeLevel, Record_ClearOneLifeAward, Record_Guide>;

} // namespace vexa
