/*
 * Ties the columns of the tables for levels, balls, bricks, effects and guides to their records.
 * Each Schema builds its description once, on the first call, and hands out the same object
 * afterwards. The first argument is the table's name without a prefix, and the entries after it
 * join a column name to a field. A tag marks a column as a sprite, a template, a text key or a
 * level file; a column without one is a plain value as far as the schema tells. Column names are
 * bare strings, so a change in a table needs the same change here.
 */
#include "config/rows/PlayRows.h"

#include "config/rows/RowSchema.h"

namespace vexa {

// The event tables refer to levels by ID through Table_Level, so an ID that is removed or
// renumbered has to be followed up in StarCollectLevel and WeeklyLevel. DataPath carries no tag,
// although it is named like a path.
const RowSchema& Record_Level::Schema() {
    using Row = Record_Level;
    static const RowSchema schema{"Level",
                                  {
                                      {"DataPath", &Row::DataPath},
                                      {"Type", &Row::Type},
                                      {"OneStarScore", &Row::OneStarScore},
                                      {"TwoStarScore", &Row::TwoStarScore},
                                      {"ThreeStarScore", &Row::ThreeStarScore},
                                      {"GameDifficulty", &Row::GameDifficulty},
                                  }};
    return schema;
}

// IconFlag is a sprite, not a flag in the sense of a bool. BgColor is untagged, so the schema does
// not state how the color is written.
const RowSchema& Record_LevelGroup::Schema() {
    using Row = Record_LevelGroup;
    static const RowSchema schema{"LevelGroup",
                                  {
                                      {"MinLevel", &Row::MinLevel},
                                      {"MaxLevel", &Row::MaxLevel},
                                      {"IconFlag", &Row::IconFlag, Content::Sprite},
                                      {"BgColor", &Row::BgColor},
                                  }};
    return schema;
}

// SortID and BuySortID are separate columns, so a change to one order leaves the other as it was.
// GetCondition, BallName and Description hold text keys, and new wording for them goes into the
// Language table. MoveEffect and BallEffectPath are tagged as templates, but CrashEffect is not,
// so do not assume that it holds the same kind of value.
const RowSchema& Record_Ball::Schema() {
    using Row = Record_Ball;
    static const RowSchema schema{"Ball",
                                  {
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"MoveEffect", &Row::MoveEffect, Content::Template},
                                      {"CrashEffect", &Row::CrashEffect},
                                      {"GetCondition", &Row::GetCondition, Content::TextKey},
                                      {"SortID", &Row::SortID},
                                      {"Size", &Row::Size},
                                      {"Quality", &Row::Quality},
                                      {"BallName", &Row::BallName, Content::TextKey},
                                      {"BuyCoin", &Row::BuyCoin},
                                      {"Tag", &Row::Tag},
                                      {"Description", &Row::Description, Content::TextKey},
                                      {"BuySortID", &Row::BuySortID},
                                      {"BallEffectPath", &Row::BallEffectPath, Content::Template},
                                  }};
    return schema;
}

// The description column is called Descrip here and Description in the Ball table. The two
// spellings are not interchangeable, because each has to match its own table. EffectIcon and
// BrickIcon are both sprites, while AssetPath is the template.
const RowSchema& Record_BrokenEffect::Schema() {
    using Row = Record_BrokenEffect;
    static const RowSchema schema{"BrokenEffect",
                                  {
                                      {"SortID", &Row::SortID},
                                      {"AssetPath", &Row::AssetPath, Content::Template},
                                      {"EffectName", &Row::EffectName, Content::TextKey},
                                      {"BuyCoin", &Row::BuyCoin},
                                      {"Tag", &Row::Tag},
                                      {"Quality", &Row::Quality},
                                      {"Descrip", &Row::Descrip, Content::TextKey},
                                      {"EffectIcon", &Row::EffectIcon, Content::Sprite},
                                      {"BrickIcon", &Row::BrickIcon, Content::Sprite},
                                  }};
    return schema;
}

// Every column is a plain value. The names blockType and dirType suggest codes, but no tag or
// table name here ties them to a list of allowed values.
const RowSchema& Record_Brick::Schema() {
    using Row = Record_Brick;
    static const RowSchema schema{"Brick",
                                  {
                                      {"blockType", &Row::blockType},
                                      {"dirType", &Row::dirType},
                                      {"open", &Row::open},
                                      {"iceValue", &Row::iceValue},
                                      {"ballValue", &Row::ballValue},
                                  }};
    return schema;
}

// A single untagged column, so the schema does not describe how the weights are written.
const RowSchema& Record_LevelRandom::Schema() {
    using Row = Record_LevelRandom;
    static const RowSchema schema("LevelRandom", {{"brick_weight", &Row::brick_weight}});
    return schema;
}

// group_id has no Id tag and names no table, unlike level_id in the weekly table. The link to a
// group is therefore not declared here, and a change of group numbers has to be checked by hand.
const RowSchema& Record_LevelStage::Schema() {
    using Row = Record_LevelStage;
    static const RowSchema schema{"LevelStage",
                                  {
                                      {"group_id", &Row::group_id},
                                      {"brick_count", &Row::brick_count},
                                      {"double_pro", &Row::double_pro},
                                  }};
    return schema;
}

// The column is Weight with a capital, whereas LevelRandom has brick_weight; copy the spelling
// from the table and not from a neighbor.
const RowSchema& Record_CombineWeight::Schema() {
    using Row = Record_CombineWeight;
    static const RowSchema schema("CombineWeight", {{"Weight", &Row::Weight}});
    return schema;
}

// VideoSources is tagged as a level file, so despite its name the column is declared to hold a
// level and not a video. Info is a text key.
const RowSchema& Record_Guide::Schema() {
    using Row = Record_Guide;
    static const RowSchema schema{"Guide",
                                  {
                                      {"bProp", &Row::bProp},
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"Info", &Row::Info, Content::TextKey},
                                      {"Level", &Row::Level},
                                      {"VideoSources", &Row::VideoSources, Content::LevelFile},
                                  }};
    return schema;
}

// Icon is a plain value in this table, while Guide and Des tag theirs as a sprite. An entry copied
// from one of those would declare a different kind of content.
const RowSchema& Record_BeginGuide::Schema() {
    using Row = Record_BeginGuide;
    static const RowSchema schema{"BeginGuide",
                                  {
                                      {"Icon", &Row::Icon},
                                      {"OpenLevel", &Row::OpenLevel},
                                      {"PropItem", &Row::PropItem},
                                      {"EndLevel", &Row::EndLevel},
                                  }};
    return schema;
}

// Icon and Glyph are two separate sprites of one row, and Info is the key of its text. Type is a
// plain value.
const RowSchema& Record_Des::Schema() {
    using Row = Record_Des;
    static const RowSchema schema{"Des",
                                  {
                                      {"Type", &Row::Type},
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"Glyph", &Row::Glyph, Content::Sprite},
                                      {"Info", &Row::Info, Content::TextKey},
                                  }};
    return schema;
}

} // namespace vexa
