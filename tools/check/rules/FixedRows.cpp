// Rows that the game asks for by an ID of its own. Without one the feature that needs it quietly shows nothing.

#include "check/Inspection.h"
#include "config/CommonTools.h"
#include "config/rows/ProgressRows.h"
#include "data/PropId.h"
#include "platform/base/Text.h"
#include "ui/shop/bonuses/UIGiftBarrierPanel.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace vexa::check {
namespace {

// Both ends are included: 1 and 4 give "1", "2", "3" and "4". A first above last gives an empty
// list, which requires nothing.
std::vector<std::string> Numbered(int first, int last) {
    std::vector<std::string> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::to_string(id));
    return ids;
}

// A missing row has no place of its own, so the report names the table instead.
void RequireRows(Inspection& inspection, const std::string& table, const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        if (!inspection.FindRow(table, id))
            inspection.Report(table, fmt::format("the game needs the row \"{}\"", id));
}

/// Each row exists and holds `value` in `column`.
void RequireCells(Inspection& inspection, const std::string& table, const std::vector<std::string>& ids,
                  std::string_view column, std::string_view value) {
    // Missing rows are reported here once; the loop below skips them and compares only the cells
    // of rows that exist.
    RequireRows(inspection, table, ids);
    for (const std::string& id : ids)
        if (const Row* row = inspection.FindRow(table, id); row && row->Text(column) != value)
            inspection.Report(row->place, fmt::format("{} must be {}", column, value));
}

// The IDs here mirror those that the code asks for. When such an ID is added, or a numbered set
// grows, its entry here has to change too, or a table without the new row would pass.
const Rule kFixedRows("rows the game names", [](Inspection& inspection) {
    RequireRows(inspection, "Table_Prop",
                {PropId::Coin, PropId::Rollback, PropId::Boom, PropId::SubOne, PropId::Addball, PropId::Shield,
                 PropId::SubThree, PropId::ADFree, PropId::GoldenAim, PropId::Get512, PropId::ReviewNext,
                 PropId::RetainThreeLine, PropId::DelayDrop, PropId::Hammer, PropId::Lightning, PropId::Missile,
                 PropId::CrossBoom});
    RequireRows(inspection, "Table_Ball", {kDefaultBall});
    RequireRows(inspection, "Table_BrokenEffect", {kDefaultBrokenEffect});
    RequireRows(inspection, "Table_Shop", {ProductId::ClearAD, ProductId::GoldenAim});
    // The value is compared as text, so the cell has to read exactly "3".
    RequireCells(inspection, "Table_Product", {"24", "25", "26"}, "ProductType", "3"); // the subscriptions
    RequireRows(inspection, "Table_Gift", Numbered(1, 4));
    RequireRows(inspection, "Table_Sign", Numbered(1, 91));
    RequireRows(inspection, "Table_FuncOpen", Numbered(1, 4));
    RequireRows(inspection, "Table_LuckyProp", Numbered(1, 10));
    RequireRows(inspection, "Table_GiftBarrier", {"GiftBarrier"});
    RequireRows(inspection, "Table_ExclusiveOffer", {"ExclusiveOffer"});
    RequireRows(inspection, "Table_DiscountPackage", {"DiscountPackage"});
    RequireRows(inspection, "Table_StarCollectChest", Numbered(1, 3));
    RequireRows(inspection, "Table_WeeklyChest", Numbered(1, 3));
    RequireRows(inspection, "Table_WeeklyRankChest", Numbered(1, 5));
    RequireRows(inspection, "Table_ClearOneLifeAward", Numbered(1, 3)); // a chest for each phase
    // The row IDs come from the enum itself, by NameOf, so a bonus added before MaxCount requires
    // its row without a change here. The count starts at 1 and leaves out the value 0.
    std::vector<std::string> giftBonuses;
    for (int bonus = 1; bonus < static_cast<int>(GiftBarrierBuff::MaxCount); ++bonus)
        giftBonuses.emplace_back(NameOf(static_cast<GiftBarrierBuff>(bonus)));
    RequireRows(inspection, "Table_GiftBarrierPanel", giftBonuses);

    // The guides before the first levels hand out a full prop bar.
    constexpr int kPropSlots = 5;
    // Only these five guides must exist, but the loop below checks whatever rows the table holds,
    // further ones included.
    RequireRows(inspection, "Table_BeginGuide", Numbered(1002, 1006));
    for (const Row& row : inspection.Rows("Table_BeginGuide")) {
        // A guide shares its ID with a prop: the guide "1002" needs a row "1002" in Table_Prop as
        // well.
        inspection.Require(row.place, "Table_Prop", row.Text("ID"));
        // Five is the least, not the exact number. A sixth entry is not reported for being there,
        // but it has to name a prop like the others.
        const std::vector<std::string> slots = text::Split(row.Text("PropItem"), ',');
        if (std::ssize(slots) < kPropSlots)
            inspection.Report(row.place, fmt::format("PropItem must fill the {} slots", kPropSlots));
        for (const std::string& prop : slots)
            if (prop != PropId::UnKnown) // a locked slot
                inspection.Require(row.place, "Table_Prop", prop);
    }

    // The settings offer these avatars, and the prop bar wears these signs at Christmas.
    for (const char* avatar : CommonTools::AvatarSpriteName)
        inspection.Require("avatars", "sprite", avatar);
    // The number of signs is not written down: the loop ends at the first slot with an empty name.
    // The names must therefore run from slot 0 without a gap, as a sign after a gap would go
    // unchecked, and GetChristmasSignName must return an empty name past the last one.
    for (int slot = 0; !CommonTools::GetChristmasSignName(slot).empty(); ++slot)
        inspection.Require("Christmas signs", "sprite", CommonTools::GetChristmasSignName(slot));

    // An icon_id that is no number counts as 0 and so falls below the range: 0 and 9 are reported,
    // 1 and 8 pass.
    constexpr int kRivalIcons = 8;
    for (const Row& row : inspection.Rows("Table_RobotConfige"))
        if (const int icon = text::ParseInt(row.Text("icon_id")).value_or(0); icon < 1 || icon > kRivalIcons)
            inspection.Report(row.place, fmt::format("icon_id must be 1 to {}", kRivalIcons));
});

} // namespace
} // namespace vexa::check
