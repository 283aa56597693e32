#pragma once

#include <functional>

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9http.h"

namespace vexa {

/// The binding of the native library's file downloads. No feature downloads anything yet.
class DlNative {
public:
    static constexpr const char* Dll = "x9http";

    /// `resultCode` is 0 once the file is whole.
    using DlCallbackDelegate = std::function<void(const std::string& url, const std::string& file, int resultCode)>;
    using ProgressCallbackDelegate = std::function<void(const std::string& url, unsigned downloaded, unsigned total)>;

    static int x9dl_install();
    static int x9dl_uninstalls();
    /// The two loops name the core's receive queues on which the callbacks arrive.
    static int x9dl_httpDownload(const std::string& url, const std::string& target, bool supportResume,
                                 DlCallbackDelegate callback, const std::string& replyLoop,
                                 ProgressCallbackDelegate progress = {}, const std::string& progressLoop = "");

    VEXA_NATIVE_ENTRY(x9dl_start);
    VEXA_NATIVE_ENTRY(x9dl_stop);
    VEXA_NATIVE_ENTRY(x9dl_deleteDownload);
};

} // namespace vexa
