/*
 * Turns the text of recipe files into the shelves of a RecipeBook. A file is cut into paragraphs
 * at its blank lines, and each paragraph becomes one recipe: the first line chooses the shelf,
 * lines that begin with a space form the drawing, and the rest are settings or belts. The helpers
 * throw std::invalid_argument without knowing where they are, and Add turns that into a
 * std::runtime_error with the place.
 */
#include "levels/recipes/RecipeBook.h"

#include "levels/recipes/TextFile.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace vexa::levels {
namespace {

// Ties the first word of a heading to the shelf its recipes go to. "picture" and "pattern" share a
// shelf and differ only in keepsColors.
struct Sort {
    std::string_view word;
    std::vector<Recipe> RecipeBook::*shelf;
    bool isNumbered = false;
    bool keepsColors = false;
};

constexpr Sort kSorts[] = {
    {"level", &RecipeBook::levels, true},    {"guide", &RecipeBook::guides, true},
    {"weekly", &RecipeBook::weeklies, true}, {"picture", &RecipeBook::motifs, false, true},
    {"pattern", &RecipeBook::motifs},        {"frieze", &RecipeBook::friezes},
    {"flank", &RecipeBook::flanks},          {"foreground", &RecipeBook::foregrounds},
};

constexpr std::string_view kSettings[] = {"balls", "start", "strength", "difficulty", "type", "prop", "grade", "gems"};

// Without a space, find gives npos, which min cuts to the line's length, so the rest comes out
// empty.
std::pair<std::string_view, std::string_view> FirstWordAndRest(std::string_view line) {
    const size_t end = std::min(line.find(' '), line.size());
    return {line.substr(0, end), text::Trim(line.substr(end))};
}

int NumberOf(std::string_view word) {
    if (const std::optional<int> number = text::ParseInt(word))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
}

Recipe& StartRecipe(RecipeBook& book, std::string_view heading) {
    auto [word, name] = FirstWordAndRest(heading);
    const Sort* sort = std::ranges::find(kSorts, word, &Sort::word);
    if (sort == std::end(kSorts))
        throw std::invalid_argument(fmt::format("no recipe starts with '{}'", word));
    // The reference points into the shelf's vector and holds only until the next recipe is added
    // there.
    Recipe& recipe = (book.*sort->shelf).emplace_back(Recipe{.keepsColors = sort->keepsColors});
    // For "level 9 Light show" the name is "9 Light show" so far; the second split leaves 9 as the
    // number and "Light show" as the name.
    if (sort->isNumbered) {
        std::tie(word, name) = FirstWordAndRest(name);
        recipe.number = NumberOf(word);
    }
    recipe.name = name;
    return recipe;
}

// Values stay text here and are checked when Recipe::Number asks for them. A setting given twice
// keeps its first value, as emplace does not overwrite.
void AddSetting(Recipe& recipe, std::string_view line) {
    const auto [word, value] = FirstWordAndRest(line);
    if (word == "belt")
        recipe.belts.push_back(Belt::Parse(value));
    else if (std::ranges::count(kSettings, word) > 0)
        recipe.settings.emplace(word, value);
    else
        throw std::invalid_argument(fmt::format("there is no setting '{}'", word));
}

void AddParagraph(RecipeBook& book, const std::vector<std::string>& lines) {
    Recipe& recipe = StartRecipe(book, lines.front());
    std::vector<std::string> rows;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->starts_with(' '))
            rows.push_back(*line);
        else
            AddSetting(recipe, *line);
    }
    recipe.drawing = Drawing::Parse(rows);
}

} // namespace

int Recipe::Number(std::string_view setting, int fallback) const {
    const auto found = settings.find(setting);
    return found == settings.end() ? fallback : NumberOf(found->second);
}

RecipeBook RecipeBook::Read(const std::string& folder) {
    // Directory iteration has no fixed order; the set sorts the paths, so that recipes reach the
    // shelves in the same order on every run.
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            paths.insert(entry.path().string());
    RecipeBook book;
    for (const std::string& path : paths)
        book.Add(ReadText(path), path);
    return book;
}

void RecipeBook::Add(std::string_view text, const std::string& fileName) {
    // Keyed by the line of the heading, for the error message. Map entries stay where they are as
    // others are added, which keeps `paragraph` valid.
    std::map<int, std::vector<std::string>> paragraphsByLine;
    std::vector<std::string>* paragraph = nullptr;
    int lineNumber = 0;
    for (std::string& line : text::Split(text, '\n')) {
        ++lineNumber;
        if (text::Trim(line).empty()) {
            paragraph = nullptr;
        } else if (!line.starts_with("//")) {
            paragraph = paragraph ? paragraph : &paragraphsByLine[lineNumber];
            paragraph->push_back(std::move(line));
        }
    }
    for (const auto& [firstLine, lines] : paragraphsByLine) {
        try {
            AddParagraph(*this, lines);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, firstLine, fault.what()));
        }
    }
}

} // namespace vexa::levels
