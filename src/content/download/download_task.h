#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/web/http.h"

namespace Framework::Download {

enum class DownloadStatus { Init = 0, Fail = 1, Complete = 2 };

/// Why a download failed.
enum class DownloadError {
    None = 0,
    NetworkDisconnect = 1,
    NotFound = 2,
    ServerMaintenance = 3,
    DiskFull = 4,
    Timeout = 5,
    Unknown = 6,
};

/// The enumerator's name; "0" for `None`.
std::string_view NameOf(DownloadError error);
DownloadError ClassifyFailure(const std::exception& error);

/// One file to fetch, and the outcome of the last try.
struct DownloadTask {
    std::string file;  ///< The manifest's path, which identifies the task.
    std::string url;
    std::string md5;
    std::int64_t fileLength = 0;
    DownloadStatus status = DownloadStatus::Init;
    DownloadError errorCode = DownloadError::None;
};

/// How patient the updaters are, as an `Engine::Local`. Set it before a download starts.
struct DownloadTiming {
    std::chrono::milliseconds timeout{10'000};  ///< For the response, and for each read of its body.
    /// A trickle of fewer in any spell of `timeout` is a time-out.
    std::int64_t minBytesPerTimeout = Engine::Local<Engine::WebLimits>().minBytesPerStall;
    std::chrono::milliseconds pauseAfterFailure{1'000};
    std::chrono::milliseconds pauseAfterWrongMd5{3'000};
};

}  // namespace Framework::Download
