#include "net/bindings/DlNative.h"

#include "net/bindings/ObjectStore.h"

namespace vexa {
namespace {

constexpr int kNoProgress = -1;
constexpr std::string_view kInvalidHandle = "[dl] invalid handle, in OnDlCallback.";

struct DownloadEntries {
    static constexpr const char* Dll = DlNative::Dll;
    VEXA_NATIVE_ENTRY(x9dl_install);
    VEXA_NATIVE_ENTRY(x9dl_uninstall);
    VEXA_NATIVE_ENTRY(x9dl_httpDownload);
};

/// What a download's reply handle holds.
struct Completion {
    DlNative::DlCallbackDelegate callback;
    int progressHandle = kNoProgress;
};

void Release(int replyHandle) {
    if (const auto completion = ObjectStore::Get<Completion>(replyHandle)) {
        ObjectStore::Remove(completion->progressHandle);
        ObjectStore::Remove(replyHandle);
    }
}

void OnDlCallback(int handle, const char* url, const char* target, int code) {
    ObjectStore::Dispatch<Completion>(handle, LogLevel::Error, kInvalidHandle, [=](const Completion& completion) {
        if (completion.callback)
            completion.callback(FromNative(url), FromNative(target), code);
    });
    Release(handle);
}

void OnProgressCallback(int handle, const char* url, unsigned downloaded, unsigned total) {
    using Callback = DlNative::ProgressCallbackDelegate;
    ObjectStore::Dispatch<Callback>(handle, LogLevel::Error, kInvalidHandle,
                                    [=](const Callback& progress) { progress(FromNative(url), downloaded, total); });
}

constexpr NativeCallbackTable<X9DownloadCallbacks> kDownloadCallbacks{{OnDlCallback, OnProgressCallback}};

} // namespace

int DlNative::x9dl_install() {
    return DownloadEntries::x9dl_install(&kDownloadCallbacks, kDownloadCallbacks.MemorySize);
}

int DlNative::x9dl_uninstalls() {
    return DownloadEntries::x9dl_uninstall();
}

int DlNative::x9dl_httpDownload(const std::string& url, const std::string& target, bool supportResume,
                                DlCallbackDelegate callback, const std::string& replyLoop,
                                ProgressCallbackDelegate progress, const std::string& progressLoop) {
    const auto completion = std::make_shared<Completion>(Completion{std::move(callback)});
    const int replyHandle = ObjectStore::Store(completion);
    if (progress)
        completion->progressHandle =
            ObjectStore::Store(std::make_shared<ProgressCallbackDelegate>(std::move(progress)));

    const int status = DownloadEntries::x9dl_httpDownload(url, target, supportResume, replyLoop, replyHandle,
                                                          progressLoop, completion->progressHandle);
    if (status < 0)
        Release(replyHandle);
    return status;
}

} // namespace vexa
