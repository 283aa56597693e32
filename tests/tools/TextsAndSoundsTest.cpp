/*
 * Runs the inspection on a packed table of texts or sounds and looks for complaints about entries
 * that are well formed but wrong for a player: copied, untranslated or undrawable texts, and clips
 * shared by two sounds.
 */
#include "check/Inspection.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "support/AssetWorkshop.h"

#include <gmock/gmock.h>

namespace vexa::check {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A row written out in every language, with the given changes.
std::string RowOf(const std::string& id, const std::string& changes) {
    // The changes go in after the standard columns, so they must start with a comma. A changed
    // language then stands twice in the row, and the tests rely on the later value counting.
    return R"({"ID": ")" + id +
           R"(", "Chinese": "开始", "English": "Start", "Chinese_Traditional": "開始", "Spanish": "Empezar",
           "Russian": "Начать", "Portuguese": "Começar", "German": "Los", "Korean": "시작", "Japanese": "スタート",
           "French": "Commencer", "Italian": "Inizia", "Indonesian": "Mulai")" +
           changes + "}";
}

TEST(Texts, FindsTextsThatAPlayerCouldNotRead) {
    const AssetWorkshop workshop;
    ASSERT_EQ(workshop.Pack({{"TableConfige/Table_Language.json",
                              "[" + RowOf("UI_Fine", "") + ",\n" + RowOf("UI_Copied", R"(, "Russian": "Start")") +
                                  ",\n" + RowOf("UI_Key", R"(, "German": "UI_Common_Start")") + ",\n" +
                                  RowOf("UI_Glyph", R"(, "French": "Go \u0F40")") + ",\n" +
                                  RowOf("UI_Missing", R"(, "Korean": "")") + "]"}}),
              "");
    const Engine engine;
    AssetLibrary::Get().SetDataFolder(workshop.Output());
    const std::string problems = text::Join(Inspection::Run(), "\n");

    for (const char* expected : {
             "the Russian text of UI_Copied is the English one",
             "the German text of UI_Key is a key",
             "the French text of UI_Glyph has U+0F40, which no font draws",
             "UI_Missing has no Korean text",
         })
        EXPECT_THAT(problems, HasSubstr(expected));
    EXPECT_THAT(problems, Not(HasSubstr("UI_Fine")));
}

TEST(Sounds, GivesEachSoundAClipOfItsOwn) {
    const AssetWorkshop workshop;
    ASSERT_EQ(workshop.Pack({{"TableConfige/Table_Sound.json", R"([{"ID": "hit", "AssetPath": "Sound/Hit"},
        {"ID": "coin", "AssetPath": "Sound/Coin"},
        {"ID": "gem", "AssetPath": "Sound/Coin"}])"}}),
              "");
    const Engine engine;
    AssetLibrary::Get().SetDataFolder(workshop.Output());
    const std::string problems = text::Join(Inspection::Run(), "\n");
    // The sound listed first keeps the clip, and the later one is blamed.
    EXPECT_THAT(problems, HasSubstr("the sound gem plays Sound/Coin, which is coin's"));
    EXPECT_THAT(problems, Not(HasSubstr("the sound coin plays")));
}

} // namespace
} // namespace vexa::check
