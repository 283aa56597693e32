/*
 * Runs typed names through PlayerName::Check with short lists of blocked words, and compares the
 * cleaned name and the error key it gives back.
 */
#include "ui/home/settings/PlayerName.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(PlayerNameTest, ANameIsTrimmedCheckedAndStarredWhateverItsCase) {
    struct Case {
        const char* typed;
        const char* name;
        const char* error;
    };
    const std::vector<std::string> blocked{"abc", "сука"};
    // Spaces inside a name go too, so "СуКа и кот" ends as four stars and "икот". A refused name
    // comes back empty beside its error key.
    const Case cases[] = {
        {"x ABCyabc", "x***y***", ""},
        {" Ann\t", "Ann", ""},
        {"СуКа и кот", "****икот", ""},
        {"   \n", "", "UI_Playerinf_text4"},
        {"a_b", "", "UI_Playerinf_text3"},
        {"hi!", "", "UI_Playerinf_text3"},
        {"why\xEF\xBC\x9F", "", "UI_Playerinf_text3"}, // a full-width question mark
        {"小明", "小明", ""},
    };
    for (const Case& test : cases) {
        const PlayerName::Checked checked = PlayerName::Check(test.typed, blocked);
        EXPECT_EQ(checked.name, test.name) << test.typed;
        EXPECT_EQ(checked.error, test.error) << test.typed;
    }
}

TEST(PlayerNameTest, AMaskHasOneStarForEachCharacterAndLaterWordsSeeEarlierStars) {
    EXPECT_EQ(PlayerName::Check("Größe", {"öß"}).name, "Gr**e");
    // "bc" first makes the name "a**d", which the second word then matches whole.
    EXPECT_EQ(PlayerName::Check("abcd", {"bc", "a**d"}).name, "****");
}

} // namespace
} // namespace vexa
