/*
 * Tests what earlier commands brought about and fails the command when it is not as expected.
 * Expect and ExpectItem follow a JSON pointer into the driver's last answer, so another command
 * has to run before them. ExpectClean and ExpectApart look at the live scene instead, and the
 * former at the logged errors too. None of them changes the game or runs a frame.
 */
#include "Command.h"
#include "Driver.h"
#include "Targets.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace vexa::drive {

namespace {

const Json* Step(const Json& from, const std::string& token) {
    // "~1" has to be replaced before "~0": the token "~01" stands for the name "~1", and the other
    // order would turn it into "/".
    if (!from.IsArray())
        return from.Find(text::ReplaceAll(text::ReplaceAll(token, "~1", "/"), "~0", "~"));
    const std::optional<int> index = text::ParseInt(token);
    // A token that is no number, is negative or lies past the end gives null, which Resolve turns
    // into a failure.
    return index && *index >= 0 && *index < std::ssize(from.Items()) ? &from.Items()[*index] : nullptr;
}

// The result points into root, so root must outlive it. In {"a":[5,6]} the pointer "/a/1" gives 6.
const Json& Resolve(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/'))
        Fail("'{}' is not a JSON pointer", pointer);
    const Json* value = &root;
    // The leading slash is cut off first, as splitting would otherwise yield an empty first token.
    for (const std::string& token : text::Split(std::string_view(pointer).substr(1), '/'))
        if (!(value = Step(*value, token)))
            Fail("the last answer has nothing at {}", pointer);
    return *value;
}

/// Like equality, but an object may have more members than the pattern.
bool Matches(const Json& value, const Json& pattern) {
    // Only objects are matched loosely. {"a":1} matches {"a":1,"b":2}, but the array [{"a":1}]
    // does not match [{"a":1,"b":2}], since arrays are compared whole.
    if (!pattern.IsObject() || !value.IsObject())
        return value == pattern;
    return std::ranges::all_of(pattern.Members(), [&](const auto& member) {
        const Json* own = value.Find(member.first);
        return own && Matches(*own, member.second);
    });
}

void Expect(Driver& driver, Arguments& args) {
    const std::string pointer = args.Word();
    // The expected value takes the rest of the line, so its JSON may hold spaces.
    const Json expected = Json::Parse(args.Rest());
    if (const Json& actual = Resolve(driver.LastAnswer(), pointer); actual != expected)
        Fail("{} is {}, not {}", pointer, actual.Dump(), expected.Dump());
}

// With `wanted` at least one item must match, and without it none may. An empty list therefore
// fails expect-any and passes expect-none.
void ExpectItem(Driver& driver, Arguments& args, bool wanted) {
    const std::string pointer = args.Word();
    const Json pattern = Json::Parse(args.Rest());
    const Json& list = Resolve(driver.LastAnswer(), pointer);
    if (std::ranges::any_of(list.Items(), [&](const Json& item) { return Matches(item, pattern); }) != wanted)
        Fail("{} {} {}: {}", pointer, wanted ? "lacks" : "has", pattern.Dump(), list.Dump());
}

void ExpectClean(Driver& driver, Arguments&) {
    // These are all errors since the driver began, not just those of the last command, so one
    // logged error makes each later check fail as well.
    std::vector<std::string> problems = driver.Errors();
    // Labels are judged as they stand now, and only on active objects. One label can add two
    // problems.
    for (const SceneObject* object : ActiveObjects()) {
        const Label* label = object->Get<Label>();
        if (label && label->Overflows())
            problems.push_back(fmt::format("{}: '{}' does not fit", object->Path(), label->Text()));
        if (label && label->HasMissingGlyphs())
            problems.push_back(fmt::format("{}: no font has all of '{}'", object->Path(), label->Text()));
    }
    if (!problems.empty())
        Fail("{}", text::Join(problems, "; "));
}

/// Two things on the canvas that must not cover one another, such as a tip and the count it would hide.
void ExpectApart(Driver&, Arguments& args) {
    SceneObject& first = FindTarget(args.Word());
    SceneObject& second = FindTarget(args.Word());
    // Drawn rects are compared, so a label's box may reach over the other object as long as its
    // text does not.
    const Rect a = DrawnCanvasRect(first);
    const Rect b = DrawnCanvasRect(second);
    if (!a.Intersection(b).IsEmpty())
        Fail("{} at {:.0f} {:.0f} {:.0f} {:.0f} covers {} at {:.0f} {:.0f} {:.0f} {:.0f}", first.Path(), a.min.x,
             a.min.y, a.Size().x, a.Size().y, second.Path(), b.min.x, b.min.y, b.Size().x, b.Size().y);
}

// All these names must begin with "expect": Driver::Execute goes by that prefix to leave the last
// answer in place, which lets several checks in a row test the same answer.
const Command kExpect("expect", Expect);
const Command kExpectApart("expect-apart", ExpectApart);
const Command kExpectAny("expect-any", [](Driver& driver, Arguments& args) { ExpectItem(driver, args, true); });
const Command kExpectNone("expect-none", [](Driver& driver, Arguments& args) { ExpectItem(driver, args, false); });
const Command kExpectClean("expect-clean", ExpectClean);

} // namespace

} // namespace vexa::drive
