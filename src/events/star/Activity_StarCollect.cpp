/*
 * Keeps the player's record of a star round and chooses the levels that belong to it. Join loads
 * the stored record, or starts a fresh one when the round id differs. SetCurrentLevel notes the
 * node being played, and ChangeLevelStar later books the stars on that node, so it has to be
 * called first. Changes to stars and chests end in SaveRound, and until a record exists they are
 * ignored.
 */
#include "events/star/Activity_StarCollect.h"

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {

void StarCollect::Fields(JsonFields& field) {
    field("ID", ID)("vit", vit)("vitCoolEndTime", vitCoolEndTime)("starts", starts)("openChest", openChest);
}

// Nodes 6 to 10 stand in falling order, so in rows of five the path winds back and forth.
const std::array<int, 15>& Activity_StarCollect::GetLevels() {
    static constexpr std::array kGridOrder{11, 12, 13, 14, 15, 10, 9, 8, 7, 6, 1, 2, 3, 4, 5};
    return kGridOrder;
}

void Activity_StarCollect::ReadLoginData() {
    mConfig = std::make_shared<Config_StarCollect>(UserMainKey::StarCollectConfig);
}

void Activity_StarCollect::Join(const ActivityData& row) {
    SetUpRound(row.openNum);
    TakeRow(row);
    mIsOpen = true;
    // Needs the record set up above, whose ID tells which round the pop-up is for.
    if (TakeAutoShow(PlayerKey::StarCollectAutoShowID, mData ? mData->ID : std::nullopt))
        UIHomePanel::RegisterPop("UIStarCollect", PopWeight::StarCollect, PopType::Once);
}

void Activity_StarCollect::SetUpRound(const std::string& roundId) {
    const std::string stored = StoredState(UserDataKey::StarCollect);
    if (stored.empty())
        return;
    // Converted before mData is touched, so a bad id leaves the earlier record in place.
    TypeExtend::ToInt(roundId); // Throws for a round whose levels could not be chosen.

    StarCollect record = FromJsonText<StarCollect>(stored);
    const bool isNewRound = record.ID != roundId;
    if (!mData)
        mData = std::make_unique<StarCollect>();
    *mData = isNewRound ? StarCollect() : std::move(record);
    if (isNewRound) {
        mData->ID = roundId;
        FillEnergy();
        SaveRound();
    }
    // Comes after the ID is in place, since the ID decides which level each node has.
    for (const int node : GetLevels())
        mMaxLevelId = std::max(mMaxLevelId, GetLevelIDAndDouble(node).level);
}

std::optional<EnergyActivity::Energy> Activity_StarCollect::StoredEnergy() const {
    return mData ? std::optional(Energy{mData->vit, mData->vitCoolEndTime}) : std::nullopt;
}

// Needs mData to be set. Listeners are told last, when the new state has already been stored.
void Activity_StarCollect::SaveRound() {
    const Json record = ToJson(*mData);
    StoreState(UserDataKey::StarCollect, record.Dump());
    // The device's until the backend has it, so that a start does not take back energy, stars or a chest.
    GlobalData::SendValue(ServerAPI::StarCollect, FromJson<HttpRequestStarCollect>(record));
    ActivityManager::SubjectMsg(ActivityEvt::StarCollectDataChange);
}

Activity_StarCollect::NodeLevel Activity_StarCollect::GetLevelIDAndDouble(int node) const {
    const auto* row = TableManager::GetRecord<Record_StarCollectLevel>(node);
    if (!row)
        return {};
    // The last digit of the round id picks the column: round 23 uses level2, while 20, 22 or no
    // record at all uses level4.
    switch (mData ? TypeExtend::ToInt(*mData->ID) % 10 : 0) {
    case 1:
        return {row->level1_id, row->level1_double};
    case 3:
        return {row->level2_id, row->level2_double};
    case 5:
        return {row->level3_id, row->level3_double};
    default:
        return {row->level4_id, row->level4_double};
    }
}

// With stars {3, 2}, node 1 gives 3, node 2 gives 2, node 3 is next to play and gives 0, and node
// 4 gives kLocked.
int Activity_StarCollect::GetLevelStar(int node, const std::vector<int>& stars) {
    const int won = int(stars.size());
    if (node <= 0 || node == won + 1)
        return 0;
    return node > won ? kLocked : stars[node - 1];
}

int Activity_StarCollect::GetLevelStar(int node) const {
    return mData ? GetLevelStar(node, mData->starts) : GetLevelStar(node, {});
}

int Activity_StarCollect::StarTotal() const {
    int total = 0;
    for (const int node : GetLevels())
        total += std::max(GetLevelStar(node), 0) * (DoubleStar(node) ? 2 : 1);
    return total;
}

void Activity_StarCollect::SetCurrentLevel(int node, int level) {
    mEnterNode = node;
    mEnterLevel = level;
}

void Activity_StarCollect::ChangeLevelStar(int stars) {
    if (stars <= 0 || !mData)
        return;
    // A node further on belongs to a round that was replaced while its level was being played.
    std::vector<int>& best = mData->starts;
    // Only the next node is appended, which keeps index node - 1 valid. With two entries, node 3
    // is added, a replay of node 2 can only raise its stars, and node 5 changes nothing.
    if (mEnterNode == std::ssize(best) + 1)
        best.push_back(stars);
    else if (mEnterNode >= 1 && mEnterNode <= std::ssize(best))
        best[mEnterNode - 1] = std::max(best[mEnterNode - 1], stars);
    SaveRound();
}

bool Activity_StarCollect::IsBoxOpen(int chest) const {
    return mData && std::ranges::count(mData->openChest, chest) > 0;
}

void Activity_StarCollect::OpenBox(int chest) {
    if (!mData)
        return;
    if (!IsBoxOpen(chest))
        mData->openChest.push_back(chest);
    SaveRound();
}

} // namespace vexa
