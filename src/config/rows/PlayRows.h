#pragma once

#include "config/rows/RecordBasic.h"

namespace vexa {

/// One level. The ID is its number. A star score of 0 is worked out from the bricks of the level.
struct Record_Level : RecordBasic {
    std::string DataPath;
    int Type = 0; // 0 is an ordinary level, 1 and 2 stand out on the map
    int OneStarScore = 0;
    int TwoStarScore = 0;
    int ThreeStarScore = 0;
    int GameDifficulty = 0; // 0 normal, 1 hard, 2 very hard

    static const RowSchema& Schema();
};

/// A run of levels that share a row of the map.
struct Record_LevelGroup : RecordBasic {
    int MinLevel = 0;
    int MaxLevel = 0;
    std::string IconFlag;
    std::string BgColor;

    static const RowSchema& Schema();
};

/// A ball of the collection.
struct Record_Ball : RecordBasic {
    std::string Icon;
    std::string MoveEffect; // trail of the flying ball
    std::string CrashEffect;
    std::string GetCondition;
    int SortID = 0;
    int Size = 0; // 1 small, 2 normal, 3 large
    int Quality = 0;
    std::string BallName;
    int BuyCoin = 0; // 0 when it is not for sale
    int Tag = 0;     // badge on its card, 1 to 3
    std::string Description;
    int BuySortID = 0;
    std::string BallEffectPath; // effect around the ball waiting to be shot

    static const RowSchema& Schema();
};

/// A brick-break effect of the collection.
struct Record_BrokenEffect : RecordBasic {
    int SortID = 0;
    std::string AssetPath;
    std::string EffectName;
    int BuyCoin = 0;
    int Tag = 0; // badge on its card, 1 to 3
    int Quality = 0;
    std::string Descrip;
    std::string EffectIcon;
    std::string BrickIcon;

    static const RowSchema& Schema();
};

/// A brick that the endless mode may generate.
struct Record_Brick : RecordBasic {
    int blockType = 0; // a BlockType
    int dirType = 0;   // a DirctionType
    bool open = false;
    int iceValue = 0;
    int ballValue = 0;

    static const RowSchema& Schema();
};

/// A weighted group of bricks for the endless mode, as written. LevelRandom is its parsed form.
struct Record_LevelRandom : RecordBasic {
    using Reader = class Table_LevelRandom;

    std::string brick_weight; // "brick,weight|brick,weight"

    static const RowSchema& Schema();
};

/// A stage of the endless mode, as written. The ID is "first row-last row". LevelStage is its parsed form.
struct Record_LevelStage : RecordBasic {
    using Reader = class Table_LevelStage;

    std::string group_id;    // "group,group"
    std::string brick_count; // "least,most|least,most", one draw from each range, added up
    std::string double_pro;  // "count,weight|count,weight" of bricks with doubled numbers

    static const RowSchema& Schema();
};

/// Which numbers new merge pieces get. The ID is the highest number on the board.
struct Record_CombineWeight : RecordBasic {
    std::string Weight; // "number,percent|number,percent"

    static const RowSchema& Schema();
};

/// A guide that introduces a prop or a brick before a level.
struct Record_Guide : RecordBasic {
    bool bProp = false;
    std::string Icon;
    std::string Info;
    int Level = 0;
    std::string VideoSources; // the level that plays as a demonstration

    static const RowSchema& Schema();
};

/// A beginner's guide to one prop of the battle screen. The ID is the prop's.
struct Record_BeginGuide : RecordBasic {
    std::string Icon;
    int OpenLevel = 0;
    std::string PropItem; // the ids in the prop bar, separated by commas
    int EndLevel = 0;

    static const RowSchema& Schema();
};

/// One item of the help screen.
struct Record_Des : RecordBasic {
    int Type = 0; // the page it is on
    std::string Icon;
    std::string Glyph; // drawn over the icon, as the board draws it over the brick
    std::string Info;

    static const RowSchema& Schema();
};

using Table_Level = Table<Record_Level>;
using Table_LevelGroup = Table<Record_LevelGroup>;
using Table_Ball = Table<Record_Ball>;
using Table_BrokenEffect = Table<Record_BrokenEffect>;
using Table_Brick = Table<Record_Brick>;
using Table_CombineWeight = Table<Record_CombineWeight>;
using Table_Guide = Table<Record_Guide>;
using Table_BeginGuide = Table<Record_BeginGuide>;
using Table_Des = Table<Record_Des>;

} // namespace vexa
