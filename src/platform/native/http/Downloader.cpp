/*
 * Carries out file downloads for the x9dl entries. An entry builds a Download and hands it to the
 * one Downloader, which keeps it back while stopped and otherwise queues it on its worker. There
 * Run fetches into a partial file, renames that to the target and posts the outcome to the reply
 * queue. Both threads share the atomic flags isDeleted and mIsClosing, which a running transfer
 * reads at each progress call.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <utility>

#include <curl/curl.h>

#include "platform/native/core/Boundary.h"
#include "platform/native/core/Worker.h"
#include "platform/native/http/Transfer.h"
#include "platform/native/x9http.h"

namespace vexa::native {
namespace {

/// One file to fetch, and whom to tell.
struct Download {
    std::string url;
    std::string target;
    bool supportResume = false;
    std::string replyQueue;
    int replyHandle = 0;
    std::string progressQueue;
    int progressHandle = -1;
    std::atomic<bool> isDeleted = false;

    std::string PartialFile() const { return target + ".part"; }
};

/// Fetches files one after another, on a thread of its own so that requests never wait behind a download.
class Downloader {
public:
    explicit Downloader(X9DownloadCallbacks callbacks) : mCallbacks(callbacks) {}
    ~Downloader() { mIsClosing = true; }

    void Add(const std::shared_ptr<Download>& download) {
        // The pointers are weak, so an entry expires once no holder or job owns its download;
        // dropping those keeps the list short.
        std::erase_if(mUnfinished, [](const auto& known) { return known.expired(); });
        mUnfinished.push_back(download);
        mHeld.push_back(download);
        SetRunning(mIsRunning);
    }

    // Stopping holds back only what is added afterwards; jobs already given to the worker go on.
    void SetRunning(bool isRunning) {
        mIsRunning = isRunning;
        if (!isRunning)
            return;
        for (const auto& download : std::exchange(mHeld, {}))
            mWorker.Add([this, download] { Run(*download); });
    }

    // Marks each unfinished download of this url, held ones included. Its transfer ends at the
    // next progress call, and Run still posts onFinished.
    void Delete(const std::string& url) {
        for (const auto& known : mUnfinished)
            if (const auto download = known.lock(); download && download->url == url)
                download->isDeleted = true;
    }

private:
    void Run(const Download& download) const {
        HttpResult result = Fetch(download, download.supportResume);
        // The server would not continue from the partial file, so the second try truncates it and
        // asks from byte 0.
        if (result.refusedResume)
            result = Fetch(download, false);

        std::error_code failure;
        if (result.completed)
            std::filesystem::rename(download.PartialFile(), download.target, failure);
        // Taken before the remove below, which reuses `failure` and would wipe out a failed
        // rename.
        const int code = failure ? int(CURLE_WRITE_ERROR) : result.completed ? 0 : result.code;
        // A failed resumable download keeps its partial file, so a later one for the same target
        // can go on from there.
        if (download.isDeleted || !download.supportResume)
            std::filesystem::remove(download.PartialFile(), failure);

        // Everything is copied into the callback, since it may run after the download and the
        // Downloader are gone.
        Core::Get().Post(download.replyQueue,
                         [finished = mCallbacks.onFinished, handle = download.replyHandle, url = download.url,
                          target = download.target, code] { finished(handle, url.c_str(), target.c_str(), code); });
    }

    HttpResult Fetch(const Download& download, bool resume) const {
        std::ofstream file(download.PartialFile(), std::ios::binary | (resume ? std::ios::app : std::ios::trunc));
        // Moving to the end makes tellp give the length already there: 0 after truncation, 1000
        // for a kept part of 1000 bytes. A file that did not open fails here too.
        if (!file.seekp(0, std::ios::end))
            return {.code = CURLE_WRITE_ERROR};

        const std::int64_t start = file.tellp();
        std::int64_t reported = 0;
        const auto receive = [&](std::string_view bytes) { return bool((file << bytes).flush()); };
        const auto progress = [&](std::int64_t received, std::int64_t total) {
            // The counts cover this transfer only, so the kept part is added: with start 1000, 500
            // of 4000 is reported as 1500 of 5000. Calls without new bytes report nothing.
            if (std::exchange(reported, received) != received)
                ReportProgress(download, start + received, start + total);
            return !download.isDeleted && !mIsClosing;
        };
        return Transfer({.url = download.url, .resumeFrom = start, .wantsResource = true}, {receive, progress});
    }

    void ReportProgress(const Download& download, std::int64_t received, std::int64_t total) const {
        if (download.progressHandle < 0)
            return;
        Core::Get().Post(download.progressQueue,
                         [progress = mCallbacks.onProgress, handle = download.progressHandle, url = download.url,
                          received, total] { progress(handle, url.c_str(), unsigned(received), unsigned(total)); });
    }

    const X9DownloadCallbacks mCallbacks;
    bool mIsRunning = true;
    std::atomic<bool> mIsClosing = false;
    std::vector<std::shared_ptr<Download>> mHeld;
    std::vector<std::weak_ptr<Download>> mUnfinished;
    // Declared last and so destroyed first, while the members its jobs use still exist.
    Worker mWorker;
};

std::unique_ptr<Downloader> gDownloader;

template <class Action>
int WithDownloader(Action action) {
    if (gDownloader)
        action(*gDownloader);
    return Status(gDownloader != nullptr);
}

} // namespace
} // namespace vexa::native

using namespace vexa::native;

int x9dl_install(const void* callbacks, int callbacksSize) {
    const auto table = ReadCallbacks<X9DownloadCallbacks>(callbacks, callbacksSize);
    if (!table || gDownloader)
        return kFailed;
    gDownloader = std::make_unique<Downloader>(*table);
    return kOk;
}

int x9dl_uninstall() {
    gDownloader.reset();
    return kOk;
}

int x9dl_start() {
    return WithDownloader([](Downloader& downloader) { downloader.SetRunning(true); });
}

int x9dl_stop() {
    return WithDownloader([](Downloader& downloader) { downloader.SetRunning(false); });
}

int x9dl_httpDownload(const char* url, const char* target, int supportResume, const char* replyQueue, int replyHandle,
                      const char* progressQueue, int progressHandle) {
    return WithDownloader([&](Downloader& downloader) {
        auto download = std::make_shared<Download>();
        download->url = Text(url);
        download->target = Text(target);
        download->supportResume = supportResume != 0;
        download->replyQueue = Text(replyQueue);
        download->replyHandle = replyHandle;
        download->progressQueue = Text(progressQueue);
        download->progressHandle = progressHandle;
        downloader.Add(download);
    });
}

int x9dl_deleteDownload(const char* url) {
    return WithDownloader([=](Downloader& downloader) { downloader.Delete(Text(url)); });
}
