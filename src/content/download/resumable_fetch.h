#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/diagnostics/error.h"
#include "platform/web/http.h"

namespace Engine {
class HttpSession;
}

namespace Framework::Download {

/// The right to write one file, which one holder at a time has in this process: two downloads into one file would
/// each count only their own bytes, and both could end well over a file that is neither's. Any thread.
///
/// A file is known by its path, and while it exists also as the file that the disk holds, so that its other names
/// (hard links, or another case where the disk ignores case) are the same claim; and a folder that a change deletes or
/// bars is known so by each of its names too.
class PathClaim {
public:
    /// Throws an `Engine::Error` while another holds the file, by whatever path it was named, or a change of the
    /// place where it lies is under way.
    explicit PathClaim(const std::string& path);
    PathClaim(const PathClaim&) = delete;
    PathClaim& operator=(const PathClaim&) = delete;
    ~PathClaim();

    /// What a download meets where another holds its file, or a file in its way.
    static Engine::Error BeingWritten(const std::string& path);

private:
    std::string key_;
};

/// Deletes `folder` with what it holds, but for the files that downloads hold and the folders on their way: a clean-up
/// of one download's folder leaves another's download in it alone.
void DeleteUnclaimed(const std::string& folder);

/// Deletes the file, or the folder with what it holds, at `path`, unless a download holds that file or one below that
/// folder, which is left as it is: false then. No download can claim it between the check and the deletion.
bool DeleteUnlessClaimed(const std::string& path);

/// Runs `action` once no download holds a file at or below any of `paths`, and while none can claim one there; throws
/// `PathClaim::BeingWritten` where one does. For a change of those places, which would take a download's file away
/// under it.
void WhileUnclaimed(const std::vector<std::string>& paths, const std::function<void()>& action);

struct ResumableFetch {
    std::string url;
    std::string path;
    std::optional<std::int64_t> length;  ///< Of the whole file, when it is known.
    bool rangeNamesEnd = false;          ///< Asks for "bytes=START-LENGTH" rather than "bytes=START-".
    std::chrono::milliseconds timeout;   ///< For the response, and for each read of its body.
    /// Fewer in any spell of `timeout` is a time-out too.
    std::int64_t minBytesPerTimeout = Engine::Local<Engine::WebLimits>().minBytesPerStall;
    /// The longest file to write, whatever length is known: a longer one is a broken reply.
    std::int64_t maxLength = std::numeric_limits<std::int64_t>::max();
    std::function<void(std::int64_t bytesOnDisk)> onProgress;
};

/// Brings the file to its full length, and asks only for the bytes that it lacks. It starts over when the file is
/// too long, when the length is unknown, and when the server ignores the range.
///
/// The caller holds a `PathClaim` on the file for as long as it counts on what the file holds.
///
/// Blocks. Throws an `Engine::HttpError` or `Engine::FileError`. Where the length is known, the bytes that arrived
/// stay for the next try, unless the file proves too long or the reply starts elsewhere than asked, which leaves it
/// empty. Without a length the reply is written beside the file, which it replaces once it has ended well: a failed
/// try leaves the file as it was.
void Fetch(const ResumableFetch& fetch, Engine::HttpSession& session, std::stop_token stop);

}  // namespace Framework::Download
