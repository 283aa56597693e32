/*
 * Runs the settings screen as a set of numbered pages with one shown at a time through
 * SetPartShow. Button presses arrive in ClickButton, which finds the star or the entry of Actions
 * they belong to and runs it. Leaving the rewards page credits the pending gifts, whichever way
 * the page is left. What must survive a rebuilt screen, such as the chosen stars and how the
 * rating was opened, sits in SettingsState, while timers and the current page belong to the
 * screen.
 */
#include "ui/home/settings/UISetPanel.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "data/FunctionSwitch.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "net/HttpRequests.h"
#include "net/ServerAPI.h"
#include "platform/animation/ParticleEmitter.h"
#include "platform/base/Text.h"
#include "platform/engine/Device.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Widget.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/GamePages.h"
#include "ui/home/settings/GiftCodes.h"
#include "ui/home/settings/PlayerName.h"
#include "ui/home/settings/UISetGiftItem.h"
#include "ui/home/settings/UISetLanSelect.h"

namespace vexa {

VEXA_COMPONENT(UISetPanel);

namespace {

constexpr const char* kWeekly = "Weekly";
constexpr const char* kRateStarEffect = "UIEffect/Eff_RateStar";
// One to three stars ask for written feedback; from four on, OK leads to the store.
constexpr int kStoreRatingFrom = 4;
constexpr int kTitleTapsToGiftCode = 5;
constexpr double kTitleTapSeconds = 5;
constexpr double kMessageSeconds = 2;
constexpr size_t kDefaultNameIdLength = 4;

/// What outlives each settings screen.
struct SettingsState {
    // The screen created last; OnCreate sets it.
    Ref<UISetPanel> instance;
    /// Set by the rating prompt after a level: the rating page then hides the screen when done.
    bool isRunTimeRate = false;
    /// The rating goes to the store.
    bool isSDK = false;
    // Kept from the star press until RequestRate sends it.
    int starCount = 0;
};

SettingsState& Lasting() {
    return Engine::Service<SettingsState>();
}

// States 4 and 5 share a text. An empty key means that there is nothing to show, which
// GiftCodeStatus checks.
std::string RefusalKey(int state) {
    switch (state) {
    case 1:
        return "UI_Gift_Text2";
    case 2:
        return "UI_Gift_Text3";
    case 3:
        return "UI_Gift_Text4";
    case 4:
    case 5:
        return "UI_Gift_Text5";
    default:
        return "";
    }
}

} // namespace

UISetPanel* UISetPanel::instance() {
    return Lasting().instance.Get();
}

void UISetPanel::OpenRating() {
    UIManager::OpenUI<UISetPanel>();
    // Set after the opening, because ShowPanel without a parameter clears it.
    Lasting().isRunTimeRate = true;
    if (UISetPanel* panel = instance())
        panel->ShowRatingPage();
}

void UISetPanel::Describe(Fields& fields) {
    fields.Part("mUserId", mUserId).Part("mUserName", mUserName).Part("mVer", mVer);
    fields.Parts("page", m_Groups).Parts("language", mLanguages).Part("sound", mSound).Part("ok", mOkButton);
    // Buttons are bound under the action's id and stored at the action's index, so mActionButtons
    // and Actions must keep the same order; several buttons may share one id.
    for (size_t index = 0; index < Actions().size(); ++index)
        fields.Parts(Actions()[index].id, mActionButtons[index]);
    fields.Part("mainAvatar", mMainAvatar).Part("mainNickName", mMainNickName);
    fields.Part("dataManage", dataManage).Part("gdprOnly", mAdChoices).Parts("star", stars);
    fields.Part("feedback", mFeedback).Part("okBelowFeedback", mOkBelowFeedback).Part("okAlone", mOkAlone);
    fields.Parts("giftCell", grid);
    fields.Part("input", GiftCodeInpit).Part("GiftCodeStatusLable", GiftCodeStatusLable);
    fields.Part("nickNameInput", mNickNameInput).Part("mAvatarSelect", mAvatarSelect).Part("mAvatar", mAvatar);
    fields.Part("mErrorLabel", mErrorLabel)
        .Part("profileHint", mProfileHint)
        .Part("reader", mReader)
        .Part("readerTitle", mReaderTitle);
    fields.Part("readerBody", mReaderBody);
    fields.Attribute("facebookUrl", facebookUrl).Attribute("deleteDataUrl", deleteDataUrl);
    fields.Attribute("termsUrl", termsUrl).Attribute("privacyUrl", privacyUrl).Attribute("adChoicesUrl", adChoicesUrl);
    fields.Attribute("litStar", mLitStar).Attribute("litStarSize", mLitStarSize);
    fields.Attribute("dimStar", mDimStar).Attribute("dimStarSize", mDimStarSize);
    fields.Attribute("ratingStarsHeight", mRatingStarsHeight).Attribute("ratingOkHeight", mRatingOkHeight);
    fields.Attribute("typingFontSize", mTypingFontSize);
}

// One row for each kind of press: the id names the parts in the layout, and the function receives
// the screen and the pressed object. A new row also needs kActionCount raised, or the assertion
// below stops the build.
std::span<const UISetPanel::Action> UISetPanel::Actions() {
    static constexpr Action kActions[] = {
        {"sound", [](UISetPanel& screen, SceneObject&) { screen.SwitchSound(); }},
        {"ok", [](UISetPanel& screen, SceneObject&) { screen.OnOk(); }},
        {"titleTaps", [](UISetPanel& screen, SceneObject&) { screen.TapTitle(); }},
        {"editProfile", [](UISetPanel& screen, SceneObject&) { screen.OpenAvatarPage(); }},
        {"languages", [](UISetPanel& screen, SceneObject&) { screen.ShowLanguages(); }},
        {"rate", [](UISetPanel& screen, SceneObject&) { screen.AskWhetherRated(); }},
        {"community", [](UISetPanel& screen, SceneObject&) { screen.OpenCommunity(); }},
        {"restore", [](UISetPanel&, SceneObject&) { SDKManager::Instance().RecoverNoConsumption(); }},
        {"help", [](UISetPanel&, SceneObject&) { UIManager::OpenAndAnnounce("UIDescriptionPanel"); }},
        {"about", [](UISetPanel& screen, SceneObject&) { screen.ShowAbout(); }},
        {"closeSettings", [](UISetPanel& screen, SceneObject&) { screen.CloseSettings(); }},
        {"backToMain", [](UISetPanel& screen, SceneObject&) { screen.SetPartShow(MainPage); }},
        {"terms", [](UISetPanel& screen, SceneObject&) { screen.OpenPage(screen.termsUrl); }},
        {"privacy", [](UISetPanel& screen, SceneObject&) { screen.OpenPage(screen.privacyUrl); }},
        {"adChoices", [](UISetPanel& screen, SceneObject&) { screen.OpenPage(screen.adChoicesUrl); }},
        {"dataManagement", [](UISetPanel& screen, SceneObject&) { screen.SetPartShow(DataPage); }},
        {"backToAbout", [](UISetPanel& screen, SceneObject&) { screen.SetPartShow(AboutPage); }},
        {"deleteData", [](UISetPanel& screen, SceneObject&) { screen.OpenPage(screen.deleteDataUrl); }},
        {"optOut", [](UISetPanel& screen, SceneObject&) { screen.SetPartShow(OptOutPage); }},
        {"backToData", [](UISetPanel& screen, SceneObject&) { screen.SetPartShow(DataPage); }},
        {"withdrawConsent", [](UISetPanel& screen, SceneObject&) { screen.WithdrawAdConsent(); }},
        {"closeRating", [](UISetPanel& screen, SceneObject&) { screen.LeaveOr(Lasting().isRunTimeRate); }},
        {"redeem", [](UISetPanel& screen, SceneObject&) { screen.SendGiftCode(); }},
        {"takeGifts", [](UISetPanel& screen, SceneObject&) { screen.TakeGifts(); }},
        {"avatarChoice", [](UISetPanel& screen, SceneObject& icon) { screen.ChooseAvatar(icon); }},
        {"saveProfile", [](UISetPanel& screen, SceneObject&) { screen.SaveAvatarAndNickName(); }},
        {"closeProfile", [](UISetPanel& screen, SceneObject&) { screen.LeaveOr(screen.isWeekly); }},
        {"closeReader", [](UISetPanel& screen, SceneObject&) { screen.CloseReader(); }},
    };
    static_assert(std::size(kActions) == kActionCount);
    return kActions;
}

void UISetPanel::OnCreate() {
    Lasting().instance = this;
    AddInputEvent(&GiftCodeInpit->Object(), &UISetPanel::GiftInputSelect);
    for (const std::vector<Ref<SceneObject>>& buttons : mActionButtons)
        for (SceneObject* button : buttons)
            AddButtonEvent(button, &UISetPanel::ClickButton);
    for (Sprite* star : stars)
        AddButtonEvent(&star->Object(), &UISetPanel::ClickButton);
    // Remembers the layout's size of the code field, which GiftInputSelect restores when the field
    // is left empty.
    if (Label* typed = GiftCodeInpit->Object().GetInTree<Label>(Search::All))
        mIdleFontSize = typed->FontSize();
    for (UISetLanSelect* language : mLanguages)
        language->m_ClickCallBack = {this, &UISetPanel::SelectLan};
    SetActive(mAdChoices, SDKManager::Instance().CheckIsGDPREnforcedCountry());
    // While this is bound, GiftCodes leaves crediting a granted reward to the screen.
    GiftCodes::Get().Answered = {this, &UISetPanel::GiftCodeStatus};
    mReader->SetActive(false);
}

void UISetPanel::OnStart() {
    mRateStar = LoadAsset<Template>(kRateStarEffect);
}

void UISetPanel::Destory() {
    // Leaving the rewards page in any way takes them.
    if (mPage == GiftRewardsPage)
        GiftCodes::Credit();
    UIView::Destory();
}

// Without a parameter the screen opens on its main page; with "Weekly" it opens on the avatar page
// and is hidden again when that is done. Another parameter leaves the page and both flags as they
// were.
void UISetPanel::ShowPanel() {
    if (!m_Param.IsSet()) {
        Lasting().isRunTimeRate = false;
        isWeekly = false;
        SetPartShow(MainPage);
        ShowMainPlayer();
    } else if (const auto* text = m_Param.As<std::string>(); text && *text == kWeekly) {
        isWeekly = true;
        SetPartShow(AvatarPage);
        ShowAvatarPage();
    }
    ShowSound();
    UIView::ShowPanel();
    mUserId->SetText(CommonTools::FormatLan("UI_Set_PlayerId", GlobalData::UserId()));
    // The login name would let whoever reads it over the player's shoulder into the account.
    mUserName->SetText(CommonTools::FormatLan("UI_Set_DeviceCode", SDKHelper::GetDeviceCode()));
    mVer->SetText(SDKHelper::GetVersionName());
}

// Pages count from 1, so page 3 is m_Groups[2]. A number out of range becomes 0, which hides every
// page.
void UISetPanel::SetPartShow(int index) {
    // Showing the rewards page again, as a second granted code does, is not leaving it and must
    // not credit what is about to be shown.
    if (mPage == GiftRewardsPage && index != GiftRewardsPage)
        GiftCodes::Credit();
    mPage = index >= 1 && index <= int(m_Groups.size()) ? index : 0;
    for (int page = 1; page <= int(m_Groups.size()); ++page)
        m_Groups[page - 1]->SetActive(page == mPage);
    CloseReader();
}

void UISetPanel::ShowSound() {
    SetActive(mSound->Find("open"), GlobalData::SoundState());
    SetActive(mSound->Find("close"), !GlobalData::SoundState());
}

// Gives a player without a picture or name a default and stores it, so the random picture is drawn
// once and then stays.
void UISetPanel::EnsurePlayerLooks() {
    if (GlobalData::Avatar().empty())
        GlobalData::SetAvatar(Random::Pick(CommonTools::AvatarSpriteName));
    if (GlobalData::NickName().empty()) {
        // Decoded first so that the cut counts characters and not bytes; the id "8a41c7" gives
        // "player8a41", and a shorter id is used whole.
        const std::u32string id = PlayerName::Decode(GlobalData::UserId());
        GlobalData::SetNickName("player" + PlayerName::Encode(id.substr(0, kDefaultNameIdLength)));
    }
}

void UISetPanel::ShowMainPlayer() {
    EnsurePlayerLooks();
    mMainAvatar->SetSpriteName(GlobalData::Avatar());
    mMainNickName->SetText(GlobalData::NickName());
}

void UISetPanel::ShowAvatarPage() {
    EnsurePlayerLooks();
    mAvatar->SetSpriteName(GlobalData::Avatar());
    // No choice is marked until the player presses one.
    mAvatarSelect->SetActive(false);
    mNickNameInput->SetValue(GlobalData::NickName());
    // Opened by the weekly contest on its own, the page says why it asks.
    mProfileHint->SetActive(isWeekly);
}

// Stars come first, as they are not in the action table; their index from 0 becomes a count from
// 1. At most one action runs, and an unknown button does nothing.
void UISetPanel::ClickButton(SceneObject& button) {
    for (size_t index = 0; index < stars.size(); ++index)
        if (&stars[index]->Object() == &button)
            return ShowRateStar(int(index) + 1);
    const auto bound = [&button](const Ref<SceneObject>& part) { return part.Get() == &button; };
    for (size_t index = 0; index < Actions().size(); ++index)
        if (std::ranges::any_of(mActionButtons[index], bound))
            return Actions()[index].act(*this, button);
}

void UISetPanel::SwitchSound() {
    GlobalData::SetSoundState(!GlobalData::SoundState());
    // Called after the new state is stored, since the music follows that switch.
    SoundManager::Instance().FollowMusicSwitch();
    ShowSound();
}

void UISetPanel::ShowLanguages() {
    SetPartShow(LanguagePage);
    // The buttons do not watch the language themselves, so their lit state is brought up to date
    // here.
    for (UISetLanSelect* language : mLanguages)
        language->UpdateState();
}

// With the switch off the store opens directly. Otherwise the server is asked first, and
// HadRateCallBack decides what follows.
void UISetPanel::AskWhetherRated() {
    if (!FunctionSwitch::RateSwitch) {
        UseSDK();
        return;
    }
    HttpRequestIsRate request;
    request.userId = GlobalData::UserId();
    request.callback = {this, &UISetPanel::HadRateCallBack};
    SendHttpRequest(ServerAPI::HadRate, request);
}

void UISetPanel::ShowAbout() {
    SetPartShow(AboutPage);
    SetActive(dataManage, SDKManager::Instance().CheckIsGDPREnforcedCountry());
}

void UISetPanel::CloseSettings() {
    Close();
    // The main screen may be gone, for instance after SelectLan has hidden every screen, and
    // closing would then leave nothing open.
    if (!UIManager::IsPanelShow("UIMainPanel"))
        UIManager::OpenAndAnnounce("UIMainPanel");
}

void UISetPanel::OpenCommunity() {
    OpenPage(facebookUrl);
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::FacebookButton);
}

void UISetPanel::OpenAvatarPage() {
    SetPartShow(AvatarPage);
    ShowAvatarPage();
}

// Pages reached from outside the settings hide the whole screen when done; those opened from the
// main page return to it.
void UISetPanel::LeaveOr(bool onlyHide) {
    if (onlyHide)
        UIManager::HideUI<UISetPanel>(false);
    else
        SetPartShow(MainPage);
}

void UISetPanel::WithdrawAdConsent() {
    SetPartShow(DataPage);
    SDKManager::Instance().CloseSpecialAD();
}

// Changes the preview only: the chosen name stays in mAvatar's sprite until SaveAvatarAndNickName
// reads it from there.
void UISetPanel::ChooseAvatar(SceneObject& icon) {
    // Placed by world position, so it lands on the icon whatever parents the two have.
    mAvatarSelect->SetWorldPosition(icon.WorldPosition());
    mAvatarSelect->SetActive(true);
    // The picture inside the button, not the button's own tile.
    for (const SceneObject* child : icon.Children()) {
        if (const Sprite* picture = child->GetInTree<Sprite>()) {
            mAvatar->SetSpriteName(picture->SpriteName());
            return;
        }
    }
}

void UISetPanel::SelectLan(LanType lanType) {
    // Stored before the screens are rebuilt, so that the new ones are made in this language.
    GlobalData::SetCurrentLan(lanType);
    // Every screen is built again in the new language; this one is freed after the frame.
    UIManager::HideAllUI();
    UIManager::OpenUI<UISetPanel>();
}

void UISetPanel::GiftInputSelect(SceneObject& input, bool selected) {
    if (input.Name() != "input")
        return;
    Label* label = input.GetInTree<Label>(Search::All);
    if (!label)
        return;
    if (selected)
        label->SetFontSize(mTypingFontSize);
    else if (GiftCodeInpit->Value().empty())
        label->SetFontSize(mIdleFontSize);
}

// A failed request or a body other than these two exact words leaves the player on the page as it
// is.
void UISetPanel::HadRateCallBack(bool success, const std::string& body, std::int64_t) {
    if (!success)
        return;
    if (body == "true")
        UseSDK();
    else if (body == "false")
        ShowRatingPage();
}

void UISetPanel::ShowRatingPage() {
    SetPartShow(RatingPage);
    for (Sprite* star : stars) {
        star->SetSpriteName(mDimStar);
        star->SetSize(mDimStarSize);
    }
    // Hides OK until a star is pressed, and the feedback field with it.
    ShowOtherPanel(false, false);
}

// Lights the first `count` stars: for 3, indices 0 to 2 are lit and the feedback field appears;
// for 4 it stays hidden.
void UISetPanel::ShowRateStar(int count) {
    Lasting().starCount = count;
    for (int index = 0; index < int(stars.size()); ++index) {
        Sprite& star = *stars[index];
        const bool lit = index < count;
        star.SetSpriteName(lit ? mLitStar : mDimStar);
        star.SetSize(lit ? mLitStarSize : mDimStarSize);
        // A star without children has no sparkle yet, so one copy is made and played again on
        // later presses.
        if (lit && star.Object().ChildCount() == 0 && mRateStar)
            Copy(&star.Object(), mRateStar.get());
        for (ParticleEmitter* sparkle : star.Object().GetAllInTree<ParticleEmitter>(Search::All))
            lit ? sparkle->Play() : sparkle->Stop();
    }
    ShowOtherPanel(true, count < kStoreRatingFrom);
}

// Showing the feedback field also decides where OK leads: isSDK is its opposite. The card keeps
// its full height with the field and shrinks to one of two heights without it.
void UISetPanel::ShowOtherPanel(bool isBtn, bool isInput) {
    Lasting().isSDK = !isInput;
    mFeedback->SetActive(isInput);
    mOkButton->SetActive(isBtn);
    mOkButton->SetLocalPosition((isInput ? mOkBelowFeedback : mOkAlone)->LocalPosition());
    FitRatingCard(isInput ? 0 : isBtn ? mRatingOkHeight : mRatingStarsHeight);
}

void UISetPanel::FitRatingCard(float height) {
    SceneObject* card = m_Groups[RatingPage - 1]->Find("Card");
    SceneObject* frame = card ? card->Find("Frame") : nullptr;
    Widget* cardWidget = card ? card->Get<Widget>() : nullptr;
    Widget* frameWidget = frame ? frame->Get<Widget>() : nullptr;
    // A layout without these parts keeps its card as it is.
    if (!cardWidget || !frameWidget)
        return;
    // The layout's own values are taken once and each fit starts from them, so repeated calls do
    // not add up.
    if (!mRatingCardAt) {
        mRatingCardAt = card->LocalPosition();
        mRatingFrameAt = frame->LocalPosition();
        mRatingFrameSize = frameWidget->Size();
    }
    // The frame gives up its lower part, so that the ribbon and the parts above stay where they are on it; the card
    // moves down by half of that to stay centred.
    const float cut = height > 0 ? std::max(cardWidget->Height() - height, 0.0f) : 0.0f;
    // For a card 900 high fitted to 600, the cut is 300: the frame loses 300 and rises 150 within
    // the card, which keeps its top edge in place, and the card sinks 150.
    frameWidget->SetSize({mRatingFrameSize.x, mRatingFrameSize.y - cut});
    frame->SetLocalPosition(mRatingFrameAt + Vec2{0, cut / 2});
    card->SetLocalPosition(*mRatingCardAt - Vec2{0, cut / 2});
}

void UISetPanel::RequestRate() {
    HttpRequestRate request;
    request.userId = GlobalData::UserId();
    request.starCount = Lasting().starCount;
    request.currentLan = GlobalData::CurrentLan();
    // Feedback typed before the player moved up to a store rating is not sent.
    request.text = Lasting().isSDK ? "" : mFeedback->Value();
    request.MAXLevelIndex = GlobalData::CurrentLevel();
    SendHttpRequest(ServerAPI::Rate, request);
}

void UISetPanel::UseSDK() {
    SDKManager::Instance().DaRateUsAtGP(); // the store's rating page
}

// The rating is reported to the server in both cases, with or without the store.
void UISetPanel::OnOk() {
    if (Lasting().isSDK)
        UseSDK();
    RequestRate();
    if (Lasting().isRunTimeRate)
        UIManager::HideUI<UISetPanel>(false);
    // Reached after hiding too, so the hidden screen is not left on the rating page.
    SetPartShow(MainPage);
}

void UISetPanel::TapTitle() {
    // The count is the screen's, as its timers are: taps before a closing do not count after it.
    if (++BtnClickCount >= kTitleTapsToGiftCode) {
        // Left running, these timers would clear the taps of a later try. The list is emptied as
        // it is read, so it starts fresh.
        for (const TaskId timer : std::exchange(mTitleTimers, {}))
            Scheduler::Cancel(timer);
        BtnClickCount = 0;
        SetPartShow(GiftCodePage);
        return;
    }
    // Each tap before the fifth starts its own timer, and any of them clears the whole count.
    // After taps at 0, 1, 2 and 3 seconds, a fifth at 4 opens the page, but at 5.5 it counts as
    // the first, because the timer of the first tap fired at 5.
    mTitleTimers.push_back(DelayCall(kTitleTapSeconds, [this] {
        if (BtnClickCount <= kTitleTapsToGiftCode - 1)
            BtnClickCount = 0;
    }));
}

void UISetPanel::SendGiftCode() {
    GiftCodes::Get().Redeem(GiftCodeInpit->Value());
}

// Called by GiftCodes after a granted reward is in the record, so the cells can be filled from
// Pending at once. A refusal keeps the page and shows its text.
void UISetPanel::GiftCodeStatus(int state) {
    if (state != GiftCodes::kGranted) {
        if (const std::string key = RefusalKey(state); !key.empty())
            ShowResult(key);
        return;
    }
    SetPartShow(GiftRewardsPage);
    ShowGiftCells();
}

void UISetPanel::ShowGiftCells() {
    for (UISetGiftItem* cell : grid)
        cell->HideAllobj();
    const std::vector<gift>& lines = GiftCodes::Pending();
    // Cell and line share an index, so a level progress line leaves its cell empty. Lines beyond
    // the last cell are not shown but are still credited.
    for (size_t index = 0; index < lines.size() && index < grid.size(); ++index)
        if (lines[index].itemid != GiftCodes::kLevelProgress)
            grid[index]->SetGiftData(lines[index].itemid, std::to_string(lines[index].value));
}

void UISetPanel::TakeGifts() {
    // The page change below credits as well, but by then the record is empty and nothing is paid
    // twice.
    GiftCodes::Credit();
    for (UISetGiftItem* cell : grid)
        cell->HideAllobj();
    SetPartShow(MainPage);
}

// On an error nothing is stored and the page stays open. The name saved is the checked one, which
// can differ from the typed text by its spaces and stars.
void UISetPanel::SaveAvatarAndNickName() {
    const PlayerName::Checked checked = PlayerName::Check(mNickNameInput->Value(), PlayerName::BlockedWords());
    if (!checked.error.empty()) {
        ShowError(checked.error);
        return;
    }
    const std::string& avatar = mAvatar->SpriteName();
    if (checked.name != GlobalData::NickName() || avatar != GlobalData::Avatar()) {
        GlobalData::SetNickName(checked.name);
        GlobalData::SetAvatar(avatar);
        // Sent once, after both values are set, so listeners do not see a new name with an old
        // picture.
        GlobalData::Instance().subject.Notify(DataEvt::AvatarOrNickChange);
    }
    if (isWeekly) {
        UIManager::HideUI<UISetPanel>(false);
        return;
    }
    SetPartShow(MainPage);
    ShowMainPlayer();
}

void UISetPanel::ShowError(const std::string& key) {
    mErrorLabel->SetLanguageText(key);
    mProfileHint->SetActive(false);
    // Restarts the time for a new message: an error at 0 seconds and another at 1.5 clear at 3.5,
    // not at 2.
    Scheduler::Cancel(mErrorTask);
    mErrorTask = DelayCall(kMessageSeconds, &UISetPanel::CloseError);
}

void UISetPanel::CloseError() {
    mErrorLabel->SetText("");
    // The hint gave way to the error and returns only where it belongs, as the page may have
    // changed meanwhile.
    mProfileHint->SetActive(isWeekly && mPage == AvatarPage);
}

void UISetPanel::ShowResult(const std::string& key) {
    GiftCodeStatusLable->SetLanguageText(key);
    // Has its own task, so a gift code message and a profile error do not cut each other short.
    Scheduler::Cancel(mResultTask);
    mResultTask = DelayCall(kMessageSeconds, &UISetPanel::CloseResult);
}

void UISetPanel::CloseResult() {
    GiftCodeStatusLable->SetText("");
}

// Lets other screens open an address: a page of the game is shown in this screen's reader, which
// needs the screen open first, and the rest goes to the device.
void UISetPanel::OpenAddress(const std::string& address) {
    if (!IsGamePage(address)) {
        Device::Current().openUrl(address);
        return;
    }
    UIManager::OpenUI<UISetPanel>();
    if (UISetPanel* screen = instance())
        screen->OpenPage(address);
}

void UISetPanel::OpenPage(const std::string& address) {
    // The qualifier is needed, since the plain name would find this class's own OpenAddress and
    // not the free function.
    vexa::OpenAddress(address, *mReader, *mReaderTitle, *mReaderBody);
}

// SetPartShow calls this too, so a page change does not leave the reader lying over the new page.
void UISetPanel::CloseReader() {
    SetActive(mReader, false);
}

} // namespace vexa
