#pragma once

#include "platform/base/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vexa {
class SpriteIndex;
}

namespace vexa::check {

/// A row of a design table as it was written.
struct Row {
    Json cells;
    std::string place; ///< "file:line"

    /// The cell as text, whatever its kind; empty when it is absent.
    std::string Text(std::string_view column) const;
};

/// One look over the built assets of the `AssetLibrary`: what the rules may ask, and where they report.
class Inspection {
public:
    /// Runs every rule and gives the problems, each as "file:line: problem".
    static std::vector<std::string> Run();

    /// The rows of "Table_Prop" and the like; none when the table is missing.
    const std::vector<Row>& Rows(const std::string& table);
    const Row* FindRow(const std::string& table, const std::string& id);

    /// `kind` is "sprite", "texture", "template", "clip", "level", "sound", "text", or a table's name for its IDs.
    bool Exists(std::string_view kind, std::string_view name);
    /// Reports at `place` unless `name` is empty or exists.
    void Require(const std::string& place, std::string_view kind, std::string_view name);
    /// Reports at `place` unless `award` is empty or is "prop:count,..." with known props and counts above 0.
    void RequireAward(const std::string& place, const std::string& award);

    void Report(const std::string& place, std::string_view problem);
    /// For a problem that names its place already.
    void Report(std::string problem);
    /// Reports at `place` what `step` throws.
    void Attempt(const std::string& place, const std::function<void()>& step);

private:
    void RequireAwardedKind(const std::string& place, const Row& prop);

    struct Table {
        std::vector<Row> rows;
        std::map<std::string, size_t> byId;
    };

    Inspection() = default;
    const Table& TableNamed(const std::string& name);

    std::map<std::string, Table> mTables;
    std::shared_ptr<SpriteIndex> mSprites;
    std::vector<std::string> mProblems;
    std::set<std::string> mReported;
    int mAttempts = 0; // under way, one within another
};

/// A rule that the assets must keep. A feature adds its own in a file of the rules folder:
///
///     const Rule kPrices("shop prices", [](Inspection& inspection) { ... });
class Rule {
public:
    Rule(const char* name, void (*apply)(Inspection&));

private:
    friend class Inspection;
    static std::map<std::string, void (*)(Inspection&)>& All();
};

} // namespace vexa::check
