/*
 * Ties the columns of the general tables, such as screens, translations, sounds and notifications,
 * to their records, and picks the translation for a language. Each Schema returns one static
 * object, built on the first call. C++ makes that first construction safe against concurrent
 * calls, so no start-up step has to run before it. The Content tags tell asset paths, text keys
 * and translations apart from plain values, which matters because all of them are strings in the
 * records.
 */
#include "config/rows/FrameworkRows.h"

#include "config/rows/RowSchema.h"

namespace vexa {

// The table, its column and the field all share one name. Every constant sits in this one text
// column whatever its type; the type comes from kConstants.
const RowSchema& Record_Confige::Schema() {
    using Row = Record_Confige;
    static const RowSchema schema("Confige", {{"Confige", &Row::Confige}});
    return schema;
}

// Only AssetPath is tagged as an asset. OpenMusic and CloseMusic are untagged text, so this schema
// does not say what they refer to.
const RowSchema& Record_view::Schema() {
    using Row = Record_view;
    static const RowSchema schema{"view",
                                  {
                                      {"AssetPath", &Row::AssetPath, Content::Template},
                                      {"PanelType", &Row::PanelType},
                                      {"AutoDepth", &Row::AutoDepth},
                                      {"bHideOther", &Row::bHideOther},
                                      {"bBlue", &Row::bBlue},
                                      {"OpenMusic", &Row::OpenMusic},
                                      {"CloseMusic", &Row::CloseMusic},
                                      {"IsBanner", &Row::IsBanner},
                                  }};
    return schema;
}

// A further language takes three changes that must agree: a field in the record, an entry here and
// a case in Text. Without the case, Text returns the key even though the column is filled.
const RowSchema& Record_Language::Schema() {
    using Row = Record_Language;
    static const RowSchema schema{"Language",
                                  {
                                      {"Chinese", &Row::Chinese, Content::Translation},
                                      {"English", &Row::English, Content::Translation},
                                      {"Chinese_Traditional", &Row::Chinese_Traditional, Content::Translation},
                                      {"Spanish", &Row::Spanish, Content::Translation},
                                      {"Russian", &Row::Russian, Content::Translation},
                                      {"Portuguese", &Row::Portuguese, Content::Translation},
                                      {"German", &Row::German, Content::Translation},
                                      {"Korean", &Row::Korean, Content::Translation},
                                      {"Japanese", &Row::Japanese, Content::Translation},
                                      {"French", &Row::French, Content::Translation},
                                      {"Italian", &Row::Italian, Content::Translation},
                                      {"Indonesian", &Row::Indonesian, Content::Translation},
                                  }};
    return schema;
}

// AssetPath is tagged as a clip here, whereas the column of the same name in the view table is a
// template. The tag belongs to the column of one table, not to its name.
const RowSchema& Record_Sound::Schema() {
    using Row = Record_Sound;
    static const RowSchema schema{"Sound",
                                  {
                                      {"AssetPath", &Row::AssetPath, Content::Clip},
                                      {"Type", &Row::Type},
                                      {"volume", &Row::volume},
                                      {"delay", &Row::delay},
                                      {"spatialBlend", &Row::spatialBlend},
                                      {"minDistance", &Row::minDistance},
                                      {"loop", &Row::loop},
                                      {"maxPlayingCount", &Row::maxPlayingCount},
                                      {"MinTimeBetweenPlay", &Row::MinTimeBetweenPlay},
                                  }};
    return schema;
}

const RowSchema& Record_GlobalConfig::Schema() {
    using Row = Record_GlobalConfig;
    static const RowSchema schema("GlobalConfig", {{"Value", &Row::Value}});
    return schema;
}

// The record has a field called Content, yet Content::TextKey still means the tag: a name in front
// of :: is looked up without regard to data members. Title and Content both hold keys, so the
// words themselves belong in the Language table.
const RowSchema& Record_Push::Schema() {
    using Row = Record_Push;
    static const RowSchema schema{"Push",
                                  {
                                      {"PushTime", &Row::PushTime},
                                      {"Title", &Row::Title, Content::TextKey},
                                      {"Content", &Row::Content, Content::TextKey},
                                  }};
    return schema;
}

const RowSchema& Record_BlockFont::Schema() {
    using Row = Record_BlockFont;
    static const RowSchema schema("BlockFont", {{"Text", &Row::Text}});
    return schema;
}

// Ignore is a text column despite its name, so it is not read as a flag like the bool columns of
// the view table.
const RowSchema& Record_Ab::Schema() {
    using Row = Record_Ab;
    static const RowSchema schema{"Ab",
                                  {
                                      {"AssetBundleName", &Row::AssetBundleName},
                                      {"AssetType", &Row::AssetType},
                                      {"Ignore", &Row::Ignore},
                                  }};
    return schema;
}

// Returns a reference into this row, so it must not outlive the row. The enumerators partly use a
// language's own name where the columns use English: Deutsch gives German and Elespanol gives
// Spanish. An empty translation is returned empty; the key does not replace it.
const std::string& Record_Language::Text(LanType language) const {
    // There is no default case, which lets a compiler warn about an enumerator that is not
    // handled.
    switch (language) {
    case LanType::Chinese:
        return Chinese;
    case LanType::English:
        return English;
    case LanType::Deutsch:
        return German;
    case LanType::Chinese_Traditional:
        return Chinese_Traditional;
    case LanType::Francais:
        return French;
    case LanType::InItaliano:
        return Italian;
    case LanType::Portugues:
        return Portuguese;
    case LanType::Japanese:
        return Japanese;
    case LanType::Elespanol:
        return Spanish;
    case LanType::Korean:
        return Korean;
    case LanType::Russian:
        return Russian;
    case LanType::Bahasaindonesia:
        return Indonesian;
    }
    // Reached only by a value without a case above. Showing the key makes the gap visible, and the
    // reference stays as valid as that of a column.
    return ID;
}

} // namespace vexa
