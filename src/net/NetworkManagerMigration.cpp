#include "net/NetworkManager.h"

#include <fstream>
#include <iterator>

#include "config/CommonTools.h"
#include "net/X9SdkHandler.h"
#include "net/bindings/HttpNative.h"
#include "platform/engine/Device.h"
#include "platform/engine/Prefs.h"
#include "sdk/SDKHelper.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/WaitPanels.h"

// The dormant upload of an account that an early build kept in files.
namespace vexa {
namespace {

constexpr const char* kMigratedVersionKey = "LastVersion";
constexpr const char* kMigrationHeaderSet = "game_vexa_headers1";
constexpr int kMigrationGameId = 1;
constexpr int kConnectTimeout = 200;

struct AccountData {
    std::string UserId;
    std::string DeviceId;
    std::string Token;
    std::string LoginScene;

    void Fields(JsonFields& field) {
        field("UserId", UserId)("DeviceId", DeviceId)("Token", Token)("LoginScene", LoginScene);
    }
};

struct OldAccount {
    AccountData identity;
    std::string record;
};

/// A file of the data folder. When it gives no text, the matching complaint is logged.
std::string ReadOldFile(const std::string& name, std::string_view whenMissing, std::string_view whenEmpty) {
    const std::string path = Device::Current().dataFolder + "/" + name;
    std::ifstream file(path);
    std::string text(std::istreambuf_iterator<char>(file), {});
    if (text.empty())
        Log::Info("{} {}", file.is_open() ? whenEmpty : whenMissing, path);
    return text;
}

std::optional<OldAccount> FindAccountToMigrate() {
    if (Prefs::GetString(kMigratedVersionKey) == SDKHelper::GetVersionCode()) {
        Log::Info("版本号相同 无需修复");
        return std::nullopt;
    }
    const std::string text = ReadOldFile("accountData.txt", "找不到账号信息", "账号信息为空");
    const auto identity = text.empty() ? std::nullopt : CommonTools::Deserialization<AccountData>(text);
    // The id becomes part of a file name, and must not lead out of the folder.
    if (!identity || identity->UserId.find('/') != std::string::npos)
        return std::nullopt;
    const std::string record = ReadOldFile("vexa_" + identity->UserId + ".txt", "找不到数据信息", "数据信息为空");
    return record.empty() ? std::nullopt : std::optional(OldAccount{*identity, record});
}

} // namespace

void NetworkManager::ChangeServerFix(const std::string& backendUrl) {
    const std::optional<OldAccount> old = FindAccountToMigrate();
    if (!old) {
        Login(true);
        return;
    }
    X9SdkHandler::Instance().StartCoreAndHttp();
    const AccountData& identity = old->identity;
    AddHeaders(kMigrationHeaderSet, identity.UserId, identity.Token, identity.LoginScene, kMigrationGameId);
    HttpNative::x9http_addHeaderPartten(kMigrationHeaderSet, "platform", "11");

    UIManager::OpenUI<UINetWaitPanel>();
    const auto onReply = [](bool completed, const std::string& url, int resultCode, const std::string& body, void*) {
        Instance().ChangeServerFixCallBack(completed, url, resultCode, body);
    };
    HttpNative::HttpRequest::create(HttpNative::EHttpType::HTTP_POST)
        .setUrl(backendUrl + kApiPath + "userData")
        .setHeaderPartten(kMigrationHeaderSet)
        .addHeader("Content-Encoding", "gzip")
        .addHeader("Accept-Encoding", "gzip, deflate")
        .addHeader("Connection", "keep-alive")
        .setTimeoutForConnect(kConnectTimeout)
        .asRawJsonBody()
        .setRawBody(old->record)
        .send(onReply, CoreNative::x9core_getMainRecvQueue());
}

void NetworkManager::ChangeServerFixCallBack(bool completed, const std::string& url, int resultCode,
                                             const std::string& body) {
    Log::Info("数据修复回调 {}   {}   {}    {}", completed, body, url, resultCode);
    UIManager::HideUI<UINetWaitPanel>(false);
    Login(false);
    const auto envelope = ReadEnvelope(completed, url, resultCode, body);
    if (envelope && envelope->code == HttpRespondBase::kSuccess)
        Prefs::SetString(kMigratedVersionKey, SDKHelper::GetVersionCode());
}

} // namespace vexa
