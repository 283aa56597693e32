#pragma once

#include "config/LanType.h"
#include "config/rows/RecordBasic.h"

namespace vexa {

/// One named game constant, as text. GameConfig converts it.
struct Record_Confige : RecordBasic {
    std::string Confige;

    static const RowSchema& Schema();
};

/// How one screen is opened. The ID is the name of its class.
struct Record_view : RecordBasic {
    std::string AssetPath;
    int PanelType = 0;
    bool AutoDepth = false;  // drawn above the screens already open
    bool bHideOther = false; // hides the screens opened before it
    bool bBlue = false;
    std::string OpenMusic;
    std::string CloseMusic;
    bool IsBanner = false; // a banner may show while this screen is on top

    static const RowSchema& Schema();
};

/// One text in every language. The ID is the text key.
struct Record_Language : RecordBasic {
    std::string Chinese;
    std::string English;
    std::string Chinese_Traditional;
    std::string Spanish;
    std::string Russian;
    std::string Portuguese;
    std::string German;
    std::string Korean;
    std::string Japanese;
    std::string French;
    std::string Italian;
    std::string Indonesian;

    /// The column of that language; the key itself for a language we do not have.
    const std::string& Text(LanType language) const;

    static const RowSchema& Schema();
};

/// One sound effect or piece of music.
struct Record_Sound : RecordBasic {
    std::string AssetPath;
    int Type = 0; // 1 is a sound effect, anything else is music
    int volume = 0;
    float delay = 0;
    bool spatialBlend = false; // played as music rather than as a one-shot
    float minDistance = 0;
    bool loop = false;
    int maxPlayingCount = 0;
    float MinTimeBetweenPlay = 0;

    static const RowSchema& Schema();
};

/// A free key and value.
struct Record_GlobalConfig : RecordBasic {
    std::string Value;

    static const RowSchema& Schema();
};

/// The text of a local notification.
struct Record_Push : RecordBasic {
    int PushTime = 0;  // hours after the player left
    std::string Title; // text keys
    std::string Content;

    static const RowSchema& Schema();
};

/// A word that is starred out of nicknames.
struct Record_BlockFont : RecordBasic {
    std::string Text;

    static const RowSchema& Schema();
};

/// An entry of the asset bundle list. This table is not loaded by the game.
struct Record_Ab : RecordBasic {
    std::string AssetBundleName;
    int AssetType = 0;
    std::string Ignore;

    static const RowSchema& Schema();
};

using Table_Confige = Table<Record_Confige>;
using Table_view = Table<Record_view>;
using Table_Language = Table<Record_Language>;
using Table_Sound = Table<Record_Sound>;
using Table_GlobalConfig = Table<Record_GlobalConfig>;
using Table_Push = Table<Record_Push>;
using Table_BlockFont = Table<Record_BlockFont>;
using Table_Ab = Table<Record_Ab>;

} // namespace vexa
