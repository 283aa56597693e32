#pragma once

#include <array>
#include <optional>
#include <span>

#include "config/LanType.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;
class TextInput;
class UISetGiftItem;
class UISetLanSelect;

/// The settings screen: nine pages of which one shows at a time. The main page has the sound switch, the player's
/// avatar and nickname and the ways to the others: languages, the about page with the legal pages and data management,
/// the rating, a hidden gift-code page with its rewards, and the avatar and nickname. Every button goes to
/// `ClickButton`, which does what the button's id in the template says (`Actions`); a star gives its rating. It is
/// opened with nothing, or with "Weekly" to choose the avatar for the contest.
class UISetPanel final : public UIView {
public:
    static constexpr int kPageCount = 9;
    enum Page {
        MainPage = 1,
        LanguagePage,
        AboutPage,
        DataPage,
        OptOutPage,
        RatingPage,
        GiftCodePage,
        GiftRewardsPage,
        AvatarPage
    };

    /// The latest settings screen, while it exists.
    static UISetPanel* instance();
    /// The rating prompt after a level: the rating page, which only hides the screen when it is done.
    static void OpenRating();
    /// Opens a web address, or for "page:Name" the game's own page of that name over the settings screen.
    static void OpenAddress(const std::string& address);

    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void Destory() override;

    /// Shows that page and hides the others; any other number hides them all.
    void SetPartShow(int index);
    int ShownPage() const { return mPage; }

private:
    void OnCreate() override;
    void OnStart() override;

    /// What the buttons of each id do; every id must have a button in the template.
    struct Action {
        std::string_view id;
        void (*act)(UISetPanel& screen, SceneObject& button);
    };
    static constexpr size_t kActionCount = 28;
    static std::span<const Action> Actions();

    void ClickButton(SceneObject& button);

    void SwitchSound();
    void ShowLanguages();
    void AskWhetherRated();
    void ShowAbout();
    void CloseSettings();
    void OpenCommunity();
    void OpenAvatarPage();
    /// Hides the screen when `onlyHide`, else goes back to the main page.
    void LeaveOr(bool onlyHide);
    void WithdrawAdConsent();
    void ChooseAvatar(SceneObject& icon);
    void SelectLan(LanType lanType);
    void GiftInputSelect(SceneObject& input, bool selected);

    void ShowSound();
    void ShowMainPlayer();
    void ShowAvatarPage();
    void EnsurePlayerLooks();

    void HadRateCallBack(bool success, const std::string& body, std::int64_t);
    void ShowRatingPage();
    void ShowRateStar(int count);
    void ShowOtherPanel(bool isBtn, bool isInput);
    /// Sizes the rating card to what it shows, keeping it in the middle of the screen.
    void FitRatingCard(float height);
    void RequestRate();
    void UseSDK();
    void OnOk();

    void TapTitle();
    void SendGiftCode();
    void GiftCodeStatus(int state);
    void ShowGiftCells();
    void TakeGifts();

    void SaveAvatarAndNickName();
    void ShowError(const std::string& key);
    void CloseError();
    void ShowResult(const std::string& key);
    void CloseResult();
    void OpenPage(const std::string& address);
    void CloseReader();

    Ref<Label> mUserId;
    Ref<Label> mUserName;
    Ref<Label> mVer;
    std::vector<Ref<SceneObject>> m_Groups;
    std::array<std::vector<Ref<SceneObject>>, kActionCount> mActionButtons;
    std::vector<Ref<UISetLanSelect>> mLanguages;
    Ref<SceneObject> mSound;
    Ref<Sprite> mMainAvatar;
    Ref<Label> mMainNickName;
    Ref<SceneObject> dataManage;
    Ref<SceneObject> mAdChoices;
    std::vector<Ref<Sprite>> stars;
    Ref<TextInput> mFeedback;
    Ref<SceneObject> mOkButton;
    Ref<SceneObject> mOkBelowFeedback;
    Ref<SceneObject> mOkAlone;
    std::vector<Ref<UISetGiftItem>> grid;
    Ref<TextInput> GiftCodeInpit;
    Ref<Label> GiftCodeStatusLable;
    Ref<TextInput> mNickNameInput;
    Ref<SceneObject> mAvatarSelect;
    Ref<Sprite> mAvatar;
    Ref<Label> mErrorLabel;
    Ref<SceneObject> mProfileHint;
    Ref<SceneObject> mReader;
    Ref<Label> mReaderTitle;
    Ref<Label> mReaderBody;

    /// Web addresses; "page:Name" opens the game's own short page of that name instead.
    std::string facebookUrl = "page:Community";
    std::string deleteDataUrl = "page:DataDeletion";
    std::string termsUrl = "page:Terms";
    std::string privacyUrl = "page:Privacy";
    std::string adChoicesUrl = "page:AdChoices";

    std::string mLitStar;
    std::string mDimStar;
    Vec2 mLitStarSize;
    Vec2 mDimStarSize;
    /// The rating card's height with only its stars, and with OK but no feedback box; with the box it has its own.
    float mRatingStarsHeight = 0;
    float mRatingOkHeight = 0;
    /// The rating card's place and frame as laid out, for the heights above.
    std::optional<Vec2> mRatingCardAt;
    Vec2 mRatingFrameAt;
    Vec2 mRatingFrameSize;
    /// The gift code is typed large; the empty field keeps its template's size.
    float mTypingFontSize = 0;
    float mIdleFontSize = 0;

    std::shared_ptr<Template> mRateStar;
    TaskId mErrorTask{};
    TaskId mResultTask{};
    std::vector<TaskId> mTitleTimers;
    /// Taps on the title towards the gift-code page.
    int BtnClickCount = 0;
    int mPage = 0;
    bool isWeekly = false;
};

} // namespace vexa
