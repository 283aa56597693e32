#pragma once

#include "levels/recipes/Belt.h"
#include "levels/recipes/Drawing.h"

#include <map>
#include <string>

namespace vexa::levels {

/// One entry of a recipe file: a heading such as "level 9 Light show", its settings and its drawing.
struct Recipe {
    int number = 0; ///< Of the level, for the sorts that have one.
    std::string name;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<Belt> belts;
    Drawing drawing;
    bool keepsColors = false;

    /// Throws std::invalid_argument when the setting is not a number.
    int Number(std::string_view setting, int fallback = 0) const;
};

/// Everything that the levels are made from. assets/LevelRecipes/README.md describes the files.
struct RecipeBook {
    std::vector<Recipe> levels;
    std::vector<Recipe> guides;
    std::vector<Recipe> weeklies;
    std::vector<Recipe> motifs;
    std::vector<Recipe> friezes;
    std::vector<Recipe> flanks;
    std::vector<Recipe> foregrounds;

    /// Reads the .txt files in and below a folder, in the order of their paths.
    static RecipeBook Read(const std::string& folder);
    /// Adds one file's recipes. Throws std::runtime_error, naming the file and the line.
    void Add(std::string_view text, const std::string& fileName);
};

} // namespace vexa::levels
