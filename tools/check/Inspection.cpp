/*
 * Runs every registered rule over the built assets and gathers the problems as lines of text.
 * Rules enter a shared map when their Rule objects are constructed, and Run calls them in the
 * order of their names, each inside an Attempt. A rule asks for rows, sprites and files through
 * one Inspection, which reads each table once and keeps it. Whatever it finds, and whatever is
 * logged as an error or thrown meanwhile, ends in Report, which drops repeats.
 */
#include "check/Inspection.h"

#include "config/rows/ProgressRows.h"
#include "framework/resource/InternalRes.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/SpriteIndex.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Template.h"
#include "platform/render/Texture.h"

#include <fmt/core.h>

#include <fstream>

namespace vexa::check {
namespace {

const std::map<std::string_view, const char*> kExtensionOfKind{{"texture", Texture::kExtension},
                                                               {"template", Template::kExtension},
                                                               {"clip", AudioClip::kExtension},
                                                               {"level", TextAsset::kExtension}};

// Kinds whose names are row IDs of a table. A kind found in neither map is taken as the name of a
// table itself.
const std::map<std::string_view, const char*> kTableOfKind{{"sound", "Table_Sound"}, {"text", "Table_Language"}};

} // namespace

std::string Row::Text(std::string_view column) const {
    const Json& cell = cells[column];
    if (cell.IsNull())
        return {};
    // A number is written out as text, so an ID given as 7 and one given as "7" are found alike.
    return cell.IsString() ? cell.AsString() : cell.Dump();
}

Rule::Rule(const char* name, void (*apply)(Inspection&)) {
    All()[name] = apply;
}

std::map<std::string, void (*)(Inspection&)>& Rule::All() {
    // Built on first use, because rules in other source files register during static
    // initialization, whose order between files is not fixed.
    static std::map<std::string, void (*)(Inspection&)> rules;
    return rules;
}

std::vector<std::string> Inspection::Run() {
    // Without sound assets each rule would only repeat this fault, so it is returned alone.
    if (const std::string problem = AssetLibrary::Get().Verify(); !problem.empty())
        return {problem};
    Inspection inspection;
    inspection.mSprites = AssetLibrary::Get().Load<SpriteIndex>(SpriteIndex::kPath);
    for (const auto& rule : Rule::All())
        inspection.Attempt(rule.first, [&] { rule.second(inspection); });
    return std::move(inspection.mProblems);
}

const Inspection::Table& Inspection::TableNamed(const std::string& name) {
    // A missing table gets an empty entry too and is not looked for again. Entries of a std::map
    // do not move, so references given out earlier survive the loading of further tables.
    const auto [entry, isNew] = mTables.try_emplace(name);
    Table& table = entry->second;
    AssetLibrary& library = AssetLibrary::Get();
    const std::string path = AssetLayout::kTableFolder + name;
    if (!isNew || !library.Has(path + DataAsset::kExtension))
        return table;

    const Json rows = Json::Parse(library.Read(path + DataAsset::kExtension).value_or(""));
    // This file has one line for each row, in the same order, so both are read in step. Without it
    // the places stay empty.
    std::ifstream places(library.DataFolder() + "/" + AssetLayout::kPlacesFolder + path + ".txt");
    for (const Json& cells : rows.Items()) {
        Row& row = table.rows.emplace_back(Row{cells, name});
        std::getline(places, row.place);
        // Holds an index because the vector may move its rows while it grows. When an ID comes
        // twice, emplace keeps the first row.
        table.byId.emplace(row.Text("ID"), table.rows.size() - 1);
    }
    return table;
}

const std::vector<Row>& Inspection::Rows(const std::string& table) {
    return TableNamed(table).rows;
}

const Row* Inspection::FindRow(const std::string& table, const std::string& id) {
    const Table& known = TableNamed(table);
    const auto found = known.byId.find(id);
    return found == known.byId.end() ? nullptr : &known.rows[found->second];
}

bool Inspection::Exists(std::string_view kind, std::string_view name) {
    if (kind == "sprite")
        return mSprites && mSprites->Find(std::string(name));
    if (const auto file = kExtensionOfKind.find(kind); file != kExtensionOfKind.end()) // as the game would look it up
        return AssetLibrary::Get().Has(InternalRes::ChangeNameExt(std::string(name), {file->second, nullptr}));
    const auto table = kTableOfKind.find(kind);
    return FindRow(std::string(table == kTableOfKind.end() ? kind : table->second), std::string(name));
}

// A kind that names a table gets the word "row": there is no Table_Prop row "5", but there is no
// sprite "5".
void Inspection::Require(const std::string& place, std::string_view kind, std::string_view name) {
    if (!name.empty() && !Exists(kind, name))
        Report(place, fmt::format("there is no {}{} \"{}\"", kind, kind.starts_with("Table_") ? " row" : "", name));
}

void Inspection::RequireAward(const std::string& place, const std::string& award) {
    if (award.empty())
        return;
    for (const std::string& item : text::Split(award, ',')) {
        const std::vector<std::string> parts = text::Split(item, ':');
        // A count that is no number becomes 0 and fails like a real 0: in "1001:5,1002:0" only the
        // second item is reported. The message quotes the whole award, so several bad items give
        // one line.
        if (parts.size() != 2 || parts[0].empty() || text::ParseInt(parts[1]).value_or(0) <= 0)
            Report(place, fmt::format("the award \"{}\" is not \"prop:count,prop:count\"", award));
        else if (const Row* prop = FindRow("Table_Prop", parts[0]); !prop)
            Require(place, "Table_Prop", parts[0]);
        else
            RequireAwardedKind(place, *prop);
    }
}

void Inspection::RequireAwardedKind(const std::string& place, const Row& prop) {
    // A ball or an effect is credited only when its prop row says what it is.
    const std::string id = prop.Text("ID");
    for (const auto& [table, type] :
         {std::pair{"Table_Ball", PropType::Ball}, {"Table_BrokenEffect", PropType::BrickBrokenEffect}})
        if (FindRow(table, id) && prop.Text("Type") != std::to_string(static_cast<int>(type)))
            Report(place, fmt::format("the awarded {} \"{}\" needs the Type {} in Table_Prop", table, id,
                                      static_cast<int>(type)));
}

void Inspection::Report(const std::string& place, std::string_view problem) {
    Report(fmt::format("{}: {}", place, problem));
}

void Inspection::Report(std::string problem) {
    // A fault in a shared piece would otherwise come once for each template that includes it.
    if (mReported.insert(problem).second)
        mProblems.push_back(std::move(problem));
}

void Inspection::Attempt(const std::string& place, const std::function<void()>& step) {
    // What the game would log while reading the data is a fault of the data too. The innermost attempt reports it.
    std::vector<std::string> logged;
    // Listeners of outer attempts hear the inner step's lines as well. In an attempt within
    // another, mAttempts is 2, so only the listener with depth 2 keeps the line.
    const int depth = ++mAttempts;
    {
        const Log::Listener listener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error && mAttempts == depth)
                logged.emplace_back(line);
        });
        // Catching here lets the counter below go down again and the next rule run after one has
        // thrown.
        try {
            step();
        } catch (const std::exception& failure) {
            logged.emplace_back(failure.what());
        }
    }
    --mAttempts;
    for (const std::string& line : logged)
        Report(place, line);
}

} // namespace vexa::check
