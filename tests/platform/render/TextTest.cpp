#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "support/TestCanvas.h"

namespace vexa {
namespace {

class Text : public testing::Test {
protected:
    static TextLayout Set(std::string_view text, TextStyle style = {}) {
        return TextLayout::Make(ReadMarkup(text), style, Fonts::Get());
    }
    static float WidthOf(std::string_view text) { return Set(text).size.x; }

    static std::vector<int> GlyphsPerLine(const TextLayout& layout) {
        std::vector<int> counts;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y)
                counts.push_back(0);
            ++counts.back();
        }
        return counts;
    }

    Engine mEngine;
};

TEST_F(Text, ColourTagsNestAndOtherBracketsAreText) {
    const auto text = ReadMarkup("[FF0000]a[00ff00]b[-]c[-][-]d[x][12345G]");
    ASSERT_EQ(text.size(), 15u);
    EXPECT_EQ(text[0].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text[3].color, std::nullopt);
}

TEST_F(Text, DamagedUtf8CostsOnlyTheDamagedCharacters) {
    std::u32string codes;
    for (const StyledCharacter& character : ReadPlainText("é\xE4\xB8z\x80\xF0"))
        codes += character.code;
    EXPECT_EQ(codes, U"é\uFFFDz\uFFFD\uFFFD");
}

TEST_F(Text, EveryLanguageHasItsGlyphs) {
    for (const char* sample :
         {"Größe", "Étoile «œ»", "Missão", "¡Año!", "Уровень", "关卡：", "關卡", "ステージ", "레벨"})
        EXPECT_FALSE(Set(sample).hasMissingGlyphs) << sample;
    EXPECT_TRUE(Set("\U000F1234").hasMissingGlyphs);
}

TEST_F(Text, LinesBreakWhereEachScriptAllows) {
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<int> glyphsPerLine;
    } cases[] = {
        {"one two three", "one two t", {6, 5}}, {"a\nb\\nc", "a b c", {1, 1, 1}},
        {"一二三四五", "一二三", {3, 2}},       {"一二三。四", "一二三", {2, 3}}, // A full stop never starts a line.
        {"가나 다라마", "가나 다라", {2, 3}},
    };
    for (const auto& c : cases) {
        const TextLayout layout = Set(c.text, {.box = {WidthOf(c.asWideAs), 0}});
        EXPECT_EQ(GlyphsPerLine(layout), c.glyphsPerLine) << c.text;
        EXPECT_EQ(layout.fontSize, TextStyle{}.fontSize) << c.text;
    }
}

TEST_F(Text, ShrinksNoMoreThanItMustAndKeepsWordsWhole) {
    const float width = WidthOf("Herausforderung");
    const TextLayout layout = Set("Herausforderung", {.box = {width * 0.75f, 400}});
    EXPECT_EQ(layout.fontSize, 30);
    EXPECT_EQ(layout.lineCount, 1);

    EXPECT_EQ(Set("one two", {.box = {WidthOf("one two") / 2, 0}, .maxLines = 1}).fontSize, 20);
    EXPECT_FALSE(Set("far too many words for this little box", {.box = {60, 20}}).fits);
}

TEST_F(Text, PairsAreKerned) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(Text, ALabelIsMeasuredAtOnceAndReportsUnreadableText) {
    SceneObject& root = BuildInDesignUnits("<label name='free'/><label name='boxed' size='200 40'/>");
    Label& free = *root.Find("free")->Get<Label>();
    free.SetText("1234");
    EXPECT_EQ(free.Size(), Vec2(WidthOf("1234"), 40));
    free.SetFontSize(80);
    EXPECT_FLOAT_EQ(free.Width(), 2 * WidthOf("1234"));

    Label& boxed = *root.Find("boxed")->Get<Label>();
    boxed.SetText("Continue");
    EXPECT_FALSE(boxed.Overflows());
    boxed.SetText("Continue with this level");
    EXPECT_TRUE(boxed.Overflows());
    EXPECT_EQ(boxed.Size(), Vec2(200, 40));
}

TEST_F(Text, AKeyIsTranslatedAtCreationAndWhenSetButNeverOverTextFromCode) {
    std::string language = "en";
    Engine::Service<Translator>().translate = [&](const std::string& key) { return language + ":" + key; };
    SceneObject& root =
        BuildInDesignUnits("<label name='shown' key='ok'/><label name='hidden' key='ok' active='false'/>");
    Label& shown = *root.Find("shown")->Get<Label>();
    language = "de";
    mEngine.RunFrame();
    EXPECT_EQ(shown.Text(), "en:ok");
    shown.SetLanguageText("no");
    EXPECT_EQ(shown.Text(), "de:no");

    Label& hidden = *root.Find("hidden")->Get<Label>();
    hidden.SetText("42");
    hidden.SetActive(true);
    EXPECT_EQ(hidden.Text(), "42");
}

} // namespace
} // namespace vexa
