/*
 * Picks the back end, hands out holders and runs loads by path. A request finds or creates the
 * entry for its path; a direct load finishes on the spot, while a background one passes through
 * the queue into the load list. Each `Update` first advances the list and calls back what has
 * settled, then fills free places from the queue. An entry leaves all of these when its last
 * handle is disposed.
 */
#include "framework/resource/ResMngr.h"

#include "framework/resource/BundleMngr.h"
#include "framework/resource/EditorBackEnds.h"

#include <algorithm>
#include <cstdlib>

namespace vexa {
namespace {

struct ChosenBackEnd {
    std::unique_ptr<ResMngr> module;
};

std::unique_ptr<ResMngr> MakeBackEnd() {
    // An unset variable counts as empty and, like any value other than the two tested, leads to
    // bundles.
    const char* setting = std::getenv("VEXA_ASSETS");
    const std::string_view source = setting ? setting : "";
    if (source == "unpacked")
        return std::make_unique<ResourceMngr>();
    if (source == "none")
        return std::make_unique<EditorResMngr>();
    return std::make_unique<BundleMngr>();
}

} // namespace

ResMngr& ResMngr::Instance() {
    std::unique_ptr<ResMngr>& module = Engine::Service<ChosenBackEnd>().module;
    if (!module)
        module = MakeBackEnd();
    return *module;
}

void ResMngr::Install(std::unique_ptr<ResMngr> backEnd) {
    Engine::Service<ChosenBackEnd>().module = std::move(backEnd);
}

ResHolder& ResMngr::GlobalHolder() {
    std::shared_ptr<ResHolder>& holder = Instance().mGlobalHolder;
    if (!holder)
        holder = CreateHolder();
    return *holder;
}

std::shared_ptr<ResHolder> ResMngr::CreateHolder() {
    return Instance().mHolderList.emplace_back(std::make_shared<ResHolder>());
}

void ResMngr::DeleteHolder(const ResHolder& holder) {
    // Goes round `Instance`, which would make a new back end for a holder that is disposed after
    // the module has gone.
    const ChosenBackEnd* chosen = Engine::FindService<ChosenBackEnd>();
    if (!chosen || !chosen->module)
        return;
    std::vector<std::shared_ptr<ResHolder>>& holders = chosen->module->mHolderList;
    const auto found = std::ranges::find(holders, &holder, [](const auto& kept) { return kept.get(); });
    if (found == holders.end())
        return;
    Engine::Retire(*found); // It is in the middle of disposing itself.
    holders.erase(found);
}

std::shared_ptr<Res> ResMngr::LoadAssetSync(const std::string& path, AssetType type) {
    const Entry entry = CreateFreshRes(path, type);
    // A path that failed before is tried again on each call, since its entry still has no asset.
    if (entry->IsInvalid())
        entry->Load();
    return std::make_shared<ResImpl>(entry);
}

std::shared_ptr<Res> ResMngr::LoadAssetAsyncRes(const std::string& path, AssetType type, Res::Callback callback) {
    const Entry entry = CreateFreshRes(path, type);
    // An entry that has its asset still goes through the load list, so the callback never runs
    // inside this call.
    if (entry->IsInvalid())
        AppendResQueue(entry);
    else
        AppendLoadedQueue(entry);
    auto handle = std::make_shared<ResImpl>(entry);
    handle->AddLoadedCallback(std::move(callback));
    // The entry keeps only a weak reference, so a caller that drops the handle early loses its
    // callback.
    entry->AwaitCallback(handle);
    return handle;
}

void ResMngr::UnloadAssetRes(Res* handle) {
    if (handle)
        handle->Dispose();
}

void ResMngr::DestroyAllRes() {
    if (const std::shared_ptr<ResHolder> global = std::exchange(mGlobalHolder, nullptr))
        global->Dispose();
    // Emptied before the walk, because each disposal calls `DeleteHolder`, which would otherwise
    // erase from the list being walked.
    for (const std::shared_ptr<ResHolder>& holder : std::exchange(mHolderList, {}))
        holder->Dispose();
    // Copied into an ordered map so that the log is sorted by path.
    for (const auto& [path, entry] : std::map<std::string, Entry>(mResDic.begin(), mResDic.end()))
        Log::Info("<color=red>Asset '{0}' leak.</color>", path);
}

void ResMngr::Update() {
    UpdateLoadList();
    UpdateAsyncQueue();
}

ResMngr::Entry ResMngr::CreateFreshRes(const std::string& path, AssetType type) {
    // The type counts only for a new path; a later request with another type gets the existing
    // entry.
    Entry& entry = mResDic[path];
    if (!entry)
        entry = CreateRes(path, type);
    return entry;
}

void ResMngr::RemoveRes(const InternalRes& entry) {
    const auto isIt = [&](const Entry& other) { return other.get() == &entry; };
    // An entry can stand in both lists several times, and all its places must go.
    std::erase_if(mAsyncQueue, isIt);
    std::erase_if(mLoadList, isIt);
    mResDic.erase(entry.Path());
}

void ResMngr::UpdateLoadList() {
    // A callback may release any entry or ask for more, so the walk is over a copy.
    for (const Entry& entry : std::vector<Entry>(mLoadList)) {
        // Searched anew for each entry, since an earlier callback may have removed it or shifted
        // its place.
        const auto listed = std::ranges::find(mLoadList, entry);
        if (listed == mLoadList.end())
            continue;
        if (entry->IsSettled()) {
            // Removed before the callbacks, so a request they make for the same path gets a place
            // of its own. An entry listed once that `LogicFrame` finds finished in one update
            // calls back in the next.
            mLoadList.erase(listed);
            entry->InvokeCallbacks();
        } else {
            entry->LogicFrame();
        }
    }
}

void ResMngr::AppendResQueue(Entry entry) {
    mAsyncQueue.push_back(std::move(entry));
}

void ResMngr::AppendLoadedQueue(Entry entry) {
    mLoadList.push_back(std::move(entry));
}

ResMngr::Entry ResMngr::PopResQueue() {
    Entry first = std::move(mAsyncQueue.front());
    mAsyncQueue.pop_front();
    return first;
}

void ResMngr::UpdateAsyncQueue() {
    // With eight entries listed and five queued, two are admitted and three wait. One that fails
    // to start keeps its place until it has called back.
    while (mLoadList.size() < kMaxLoadNum && !mAsyncQueue.empty()) {
        AppendLoadedQueue(PopResQueue());
        mLoadList.back()->BeginLoadAsync();
    }
}

} // namespace vexa
