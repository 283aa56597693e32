#include "check/Inspection.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

namespace vexa::check {
namespace {

constexpr const char* kLanguages[] = {
    "Chinese", "English", "Chinese_Traditional", "Spanish", "Russian", "Portuguese", "German", "Korean", "Japanese",
    "French",  "Italian", "Indonesian"};
/// Languages whose own script is not Latin: a Latin word there was copied from English and left.
constexpr const char* kOtherScripts[] = {"Chinese", "Chinese_Traditional", "Russian", "Korean", "Japanese"};

/// The Han characters of each language come from its own face of the fallback font.
HanStyle HanStyleOf(std::string_view language) {
    if (language == "Japanese")
        return HanStyle::Japanese;
    if (language == "Korean")
        return HanStyle::Korean;
    return language == "Chinese_Traditional" ? HanStyle::TraditionalChinese : HanStyle::SimplifiedChinese;
}

/// A word of three Latin letters or more, outside the placeholders and colour marks.
bool HasLatinWord(const std::string& text) {
    static const std::regex kWord("[A-Za-z]{3,}");
    static const std::regex kMarks(R"(\{[0-9]\}|\[[0-9A-Fa-f]{6}\]|\\n)");
    const std::string bare = std::regex_replace(text, kMarks, " ");
    return std::regex_search(bare, kWord);
}

/// Every text is written in every language, in characters that our fonts can draw, and is no text key left over.
const Rule kTexts("texts in every language", [](Inspection& inspection) {
    static const std::regex kKey("[A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
    Fonts& fonts = Fonts::Get();
    for (const Row& row : inspection.Rows("Table_Language")) {
        const std::string id = row.Text("ID");
        for (const char* language : kLanguages) {
            const std::string text = row.Text(language);
            if (text.empty()) {
                inspection.Report(row.place, fmt::format("{} has no {} text", id, language));
                continue;
            }
            if (std::regex_match(text, kKey))
                inspection.Report(row.place, fmt::format("the {} text of {} is a key, {}", language, id, text));
            if (std::ranges::count(kOtherScripts, std::string_view(language)) > 0 && text == row.Text("English") &&
                HasLatinWord(text))
                inspection.Report(row.place, fmt::format("the {} text of {} is the English one", language, id));
            fonts.SetHanStyleSource([language] { return HanStyleOf(language); });
            for (const StyledCharacter& character : ReadMarkup(text))
                if (character.code > ' ' && fonts.Find(character.code, FontWeight::ExtraBold).IsMissing()) {
                    inspection.Report(row.place, fmt::format("the {} text of {} has U+{:04X}, which no font draws",
                                                             language, id, static_cast<std::uint32_t>(character.code)));
                    break;
                }
        }
    }
    fonts.SetHanStyleSource([] { return HanStyle::SimplifiedChinese; });
});

} // namespace
} // namespace vexa::check
