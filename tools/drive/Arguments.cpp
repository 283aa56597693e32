/*
 * Cuts a command line into typed arguments, from left to right. The constructor strips the comment
 * and the outer blanks, and from then on mRest views the unread part, so an empty view means that
 * nothing is left. The typed readers take their word through Word() and test it afterwards, so a
 * malformed word is already consumed when they fail.
 */
#include "Arguments.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <utility>

namespace vexa::drive {

namespace {

/// A "#" starts a comment only at the start of a word, and never inside a JSON string.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Steps over the character after a backslash: in "x\" # y" the escaped quote does not
        // close the string, so the # stays.
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

} // namespace

Arguments::Arguments(std::string_view line) : mRest(text::Trim(WithoutComment(line))) {}

std::string Arguments::Word() {
    if (Empty())
        Fail("an argument is missing");
    const std::string_view word = mRest.substr(0, mRest.find_first_of(" \t"));
    // Trimming again keeps mRest at the start of a word, which Word() and Empty() rely on.
    mRest = text::Trim(mRest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest() {
    if (Empty())
        Fail("an argument is missing");
    return std::string(std::exchange(mRest, {}));
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = text::ParseDouble(word);
    // Infinities and NaN are refused along with text that does not parse.
    if (!number || !std::isfinite(*number))
        Fail("'{}' is not a number", word);
    return *number;
}

int Arguments::Count() {
    const std::string word = Word();
    const std::optional<int> count = text::ParseInt(word);
    if (!count || *count < 0)
        Fail("'{}' is not a count", word);
    return *count;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        Fail("time cannot run backwards");
    return seconds;
}

Vec2 Arguments::Point() {
    // x is read in its own statement because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const double x = Number();
    return Vec2(x, Number());
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off")
        Fail("expected on or off, not '{}'", word);
    return word == "on";
}

} // namespace vexa::drive
