/*
 * Tries out several ways of loading an effect, all of which end in Show. Load uses a holder of its
 * own for a single call, LoadAsync shares mHolder between presses until Unload disposes of it, and
 * LoadFromBundle opens the bundle file itself. The component also registers the resource module,
 * starts EntryHelper to run it, and passes the late update on.
 */
#include "framework/toolkit/PlayerResTest.h"

#include "framework/ModuleMngr.h"
#include "framework/resource/AssetUtility.h"
#include "framework/resource/ResMngr.h"
#include "framework/toolkit/EntryHelper.h"
#include "platform/animation/ParticleEmitter.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BackgroundLoad.h"
#include "platform/engine/Template.h"
#include "platform/widgets/PointerListener.h"

namespace vexa {

VEXA_COMPONENT(PlayerResTest);

namespace {

constexpr double kEffectSeconds = 1;
constexpr const char* kEffectBundle = "gameeffect.bundle";
constexpr const char* kCoinEffect = "GameEffect/Eff_Jinbizhuan.prefab";

} // namespace

void PlayerResTest::Describe(Fields& fields) {
    fields.Part("load", mBtnTestLoad).Part("loadAsync", mBtnTestLoadAsync).Part("unload", mBtnTestUnload);
    fields.Attribute("effect", mEffPath);
}

void PlayerResTest::OnCreate() {
    // Registered before EntryHelper starts, whose routine initialises the modules one frame later.
    ModuleMngr::Register(ResMngr::Instance());
    EntryHelper::Run();
    PointerListener::Of(*mBtnTestLoad).Clicked.Add({this, &PlayerResTest::Load});
    PointerListener::Of(*mBtnTestLoadAsync).Clicked.Add({this, &PlayerResTest::LoadAsync});
    PointerListener::Of(*mBtnTestUnload).Clicked.Add({this, &PlayerResTest::Unload});
}

void PlayerResTest::OnAfterFrame() {
    ModuleMngr::Instance().LateUpdate();
}

void PlayerResTest::OnDestroy() {
    mActorList.clear();
    Unload();
}

void PlayerResTest::Load() {
    // This holder serves one press only. Show makes its objects from the template before the
    // holder is disposed of, so the two steps must keep this order.
    const std::shared_ptr<ResHolder> holder = ResMngr::CreateHolder();
    Show(holder->LoadAsset<Template>(mEffPath));
    holder->Dispose();
}

void PlayerResTest::LoadAsync() {
    // Made on the first press and again on the first one after Unload; presses in between add to
    // the same holder.
    if (!mHolder)
        mHolder = ResMngr::CreateHolder();
    mHolder->LoadAssetAsync<Template>(mEffPath, {this, &PlayerResTest::Show});
}

void PlayerResTest::Unload() {
    // The member is emptied before Dispose runs, so a repeated Unload, such as the one in
    // OnDestroy, finds nothing left to do.
    if (mHolder)
        std::exchange(mHolder, nullptr)->Dispose();
}

Routine PlayerResTest::LoadFromBundle() {
    // The file path is put together when the lambda is made, not when it runs. A bundle that
    // cannot be opened yields null, which Show ignores.
    const BackgroundLoad<Asset> load([file = AssetUtility::AssetBundleInputPath() + kEffectBundle] {
        const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(file);
        return bundle ? bundle->LoadAsset(kCoinEffect, AssetType::Of<Template>()) : nullptr;
    });
    while (!load.IsDone())
        co_await Wait::NextFrame();
    // An asset of another type also becomes null in this cast, and nothing is shown.
    Show(std::dynamic_pointer_cast<Template>(load.Result()));
}

void PlayerResTest::Show(const std::shared_ptr<Template>& effect) {
    if (!effect)
        return;
    SceneObject& actor = effect->Instantiate(&Object());
    actor.SetActive(true);
    for (ParticleEmitter* emitter : actor.GetAllInTree<ParticleEmitter>())
        emitter->Play();
    actor.DestroyAfter(kEffectSeconds);
    // Entries that equal null are swept out on each showing, before the new one is added.
    std::erase(mActorList, nullptr);
    mActorList.emplace_back(&actor);
}

} // namespace vexa
