#include "content/download/resumable_fetch.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include <sys/stat.h>

#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/web/http_session.h"

namespace Framework::Download {

using Engine::HttpError;
using Engine::HttpFailure;

namespace {

constexpr int kWholeContent = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

/// One text for every name of a file: absolute, without "." and "..", and with its links resolved as far as they
/// exist.
std::string ClaimKey(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : resolved).string();
}

/// A file as the disk knows it, whatever its names.
struct Identity {
    dev_t device;
    ino_t inode;

    bool operator==(const Identity&) const = default;
};

/// None where no file, or no folder, is.
std::optional<Identity> IdentityOf(const std::string& path, bool isFolder = false) {
    struct stat status {};
    if (stat(path.c_str(), &status) < 0 || (isFolder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)))
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool IsUnder(const std::string& key, const std::string& folderKey) {
    return key.size() > folderKey.size() && key.starts_with(folderKey) &&
           (folderKey.ends_with('/') || key[folderKey.size()] == '/');
}

/// Whether `key` lies below the folder, by the folder's key or as a folder above it that is the same on disk: a name
/// that the disk folds to the folder's, or another mount of it, which no key tells apart.
bool LiesIn(const std::string& key, const std::string& folderKey) {
    if (IsUnder(key, folderKey)) return true;
    const auto folder = IdentityOf(folderKey, true);
    if (!folder) return false;
    for (std::filesystem::path above = std::filesystem::path(key).parent_path(); above.has_relative_path();
         above = above.parent_path()) {
        if (IdentityOf(above, true) == folder) return true;
    }
    return false;
}

struct Claims {
    std::mutex mutex;
    std::set<std::string> held;
    /// The places that a change is moving: no download may claim a file at or below one meanwhile.
    std::multiset<std::string> barred;

    /// By its key, or as the file that another key names now: a hard link, or a name that the disk folds to the
    /// same file, is one file. A file that is not made yet has only its key.
    bool Holds(const std::string& key) const {
        if (held.contains(key)) return true;
        const auto identity = IdentityOf(key);
        return identity &&
               std::ranges::any_of(held, [&](const std::string& other) { return IdentityOf(other) == identity; });
    }

    bool HoldsAnyUnder(const std::string& folderKey) const {
        return std::ranges::any_of(held, [&](const std::string& key) { return LiesIn(key, folderKey); });
    }

    bool HoldsAtOrUnder(const std::string& key) const { return Holds(key) || HoldsAnyUnder(key); }

    bool Bars(const std::string& key) const {
        const auto identity = IdentityOf(key);
        return std::ranges::any_of(barred, [&](const std::string& place) {
            return key == place || LiesIn(key, place) || (identity && IdentityOf(place) == identity);
        });
    }
};

/// The process's, not a client's: the files are, and a claim may outlive the client whose download took it.
Claims& TheClaims() {
    static Claims claims;
    return claims;
}

/// Runs `query` on the claims under their lock. Nothing but look-ups of the disk run under it, so that no file
/// operation waits for the lock, nor the lock for one.
template <class Query>
auto Ask(const Query& query) {
    Claims& claims = TheClaims();
    const std::lock_guard lock(claims.mutex);
    return query(claims);
}

/// Keeps downloads from claiming a file at or below the places for as long as it lives.
class Barring {
public:
    /// The caller holds the claims' lock.
    explicit Barring(std::vector<std::string> keys) : keys_(std::move(keys)) {
        TheClaims().barred.insert(keys_.begin(), keys_.end());
    }
    Barring(const Barring&) = delete;
    Barring& operator=(const Barring&) = delete;
    ~Barring() {
        Ask([&](Claims& claims) {
            for (const std::string& key : keys_) claims.barred.erase(claims.barred.find(key));
        });
    }

private:
    std::vector<std::string> keys_;
};

/// Deletes `path` unless it is a held file; a folder once what it holds is deleted, unless a held file or a held
/// place for one is left in it. Links are deleted, never followed. The caller bars the place.
void DeleteUnheld(const std::string& path) {
    const std::string key = ClaimKey(path);
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
        if (!Ask([&](const Claims& claims) { return claims.Holds(key); })) Engine::Files::Delete(path);
        return;
    }
    for (const std::string& name : Engine::Files::List(path)) DeleteUnheld(Engine::Paths::Join(path, name));
    if (!Ask([&](const Claims& claims) { return claims.HoldsAnyUnder(key); })) Engine::Files::DeleteTree(path);
}

/// The file that a download resumes, opened only where it is one: a link, which would lead the bytes elsewhere, or a
/// device or a pipe put at the path, is refused as it is opened.
Engine::File OpenFile(const std::string& path) {
    return Engine::File::OpenFileToAppend(path, Engine::File::LinkAtPath::Refuse);
}

void MakeEmpty(const std::string& path) {
    Engine::File file = OpenFile(path);
    file.Truncate(0);
    file.Close();
}

HttpError TooLong(std::int64_t maxLength) {
    return {HttpFailure::BrokenResponse, fmt::format("the file is longer than {} bytes", maxLength)};
}

/// Writes a response into the file at the place where it belongs. Without a known length no try resumes, so the reply
/// goes beside the file and takes its place only once it has ended well.
class FileReceiver {
public:
    FileReceiver(const ResumableFetch& fetch, std::int64_t start) : fetch_(fetch), size_(start) {}

    void Begin(const Engine::HttpResponseHead& head) {
        const bool partial = head.status == kPartialContent;
        // A part of a file of another length is a part of another file, wherever it starts.
        if (partial && fetch_.length && head.rangeTotal >= 0 && head.rangeTotal != *fetch_.length)
            RefuseAnotherFile(head.rangeTotal);
        whole_ = head.status == kWholeContent;
        if (whole_ || (partial && head.rangeStart == 0)) {
            size_ = 0;
        } else if (!partial || head.rangeStart != size_) {
            // A server that misplaces the range would misplace it on every try: the next one asks for the whole file.
            if (partial) DiscardAtHead();
            throw HttpError(HttpFailure::Other,
                            fmt::format("the reply with status {} does not start at byte {}", head.status, size_));
        }
        if (head.contentLength >= 0) declaredEnd_ = size_ + head.contentLength;
        // And a whole file of another length is another file.
        if (whole_ && fetch_.length && declaredEnd_ && *declaredEnd_ != *fetch_.length)
            RefuseAnotherFile(*declaredEnd_);
        // A server may answer an open range with a part of it, and name the whole length.
        if (partial && head.rangeTotal >= 0) namedLength_ = head.rangeTotal;
        CheckLength(declaredEnd_.value_or(size_));
        if (!fetch_.length) {
            replacement_.emplace(fetch_.path);
        } else {
            Engine::Files::CreateFoldersAbove(fetch_.path);
            file_ = OpenFile(fetch_.path);
            if (size_ == 0) file_->Truncate(0);
        }
        fetch_.onProgress(size_);
    }

    void Write(std::string_view piece) {
        size_ += std::ssize(piece);
        CheckLength(size_);
        if (replacement_) {
            replacement_->Write(piece);
        } else {
            file_->Write(piece);
        }
        fetch_.onProgress(size_);
    }

    /// Empties the file, if this try has opened it or refused it at the head; or drops the file's replacement.
    void Discard() {
        if (replacement_ || !fetch_.length) {
            replacement_.reset();
        } else if (file_) {
            file_->Truncate(0);
        } else if (refusedAtHead_ && Engine::Files::IsFile(fetch_.path)) {
            MakeEmpty(fetch_.path);
        } else {
            return;
        }
        fetch_.onProgress(0);
    }

    void End() {
        if (replacement_) {
            if (namedLength_ && size_ != *namedLength_) throw WrongLength();
            replacement_->Commit();
            Engine::Files::SyncFolder(Engine::Paths::FolderOf(fetch_.path));
            return;
        }
        // A whole reply that has ended short is all of another file, which no later try may resume.
        if (whole_ && fetch_.length && size_ != *fetch_.length) Discard();
        file_->Close();
        if (fetch_.length && size_ != *fetch_.length) throw WrongLength();
    }

    /// Against the manifest's length, or against the reply's own where the reply ended before the length it declared.
    HttpError WrongLength() const {
        if (refusedAtHead_) {
            return {HttpFailure::WrongLength,
                    fmt::format("Download length not fit Error:{0}/{1}, expected {1} bytes, the reply declares {0}",
                                declaredEnd_.value_or(size_), fetch_.length.value_or(-1))};
        }
        const bool endedShort = declaredEnd_ && size_ < *declaredEnd_;
        const std::int64_t expected = endedShort ? *declaredEnd_ : fetch_.length.value_or(namedLength_.value_or(-1));
        return {
            HttpFailure::WrongLength,
            fmt::format("Download length not fit Error:{0}/{1}, expected {1} bytes, received {0}", size_, expected)};
    }

    /// Empties the file, for a reply refused at its head: the next try asks for the whole file.
    void DiscardAtHead() {
        refusedAtHead_ = true;
        Discard();
    }

private:
    /// For a reply of another file than the expected one: added to the bytes on disk, or taken from the start and
    /// resumed with the rest of the expected file, it would make a file of the expected length that is neither.
    [[noreturn]] void RefuseAnotherFile(std::int64_t length) {
        declaredEnd_ = length;
        DiscardAtHead();
        throw WrongLength();
    }

    /// A file that would end past `end`, as its head declares or as its bytes show, is another file than the
    /// expected one, or one without end: none of it is worth resuming.
    void CheckLength(std::int64_t end) {
        const bool wrong = fetch_.length && end > *fetch_.length;
        if (!wrong && end <= fetch_.maxLength) return;
        if (file_ || replacement_) {
            Discard();
        } else {
            DiscardAtHead();
        }
        if (wrong) throw WrongLength();
        throw TooLong(fetch_.maxLength);
    }

    const ResumableFetch& fetch_;
    std::int64_t size_;
    std::optional<std::int64_t> declaredEnd_;
    std::optional<std::int64_t> namedLength_;  ///< Of the whole file, as a partial reply names it.
    std::optional<Engine::File> file_;
    std::optional<Engine::ReplacementFile> replacement_;
    bool refusedAtHead_ = false;
    bool whole_ = false;  ///< The reply is of the whole file, not of a part.
};

}  // namespace

PathClaim::PathClaim(const std::string& path) : key_(ClaimKey(path)) {
    Ask([&](Claims& claims) {
        if (claims.Holds(key_) || claims.Bars(key_)) throw BeingWritten(path);
        claims.held.insert(key_);
    });
}

PathClaim::~PathClaim() {
    Ask([&](Claims& claims) { claims.held.erase(key_); });
}

Engine::Error PathClaim::BeingWritten(const std::string& path) {
    return Engine::Error("\"{}\" is being written by another download", path);
}

void DeleteUnclaimed(const std::string& folder) {
    // With a trailing slash, the system would follow a link.
    const std::size_t end = folder.find_last_not_of('/');
    const std::string path = end == std::string::npos ? folder : folder.substr(0, end + 1);
    // Barred throughout, so that no download claims a file, or a place in a folder, that is about to go.
    const auto barring = Ask([&](const Claims&) { return std::make_unique<Barring>(std::vector{ClaimKey(path)}); });
    DeleteUnheld(path);
}

bool DeleteUnlessClaimed(const std::string& path) {
    const bool isFolder = Engine::Files::IsFolder(path);
    const std::string key = ClaimKey(path);
    const auto barring = Ask([&](const Claims& claims) {
        const bool isHeld = isFolder ? claims.HoldsAnyUnder(key) : claims.Holds(key);
        return isHeld ? nullptr : std::make_unique<Barring>(std::vector{key});
    });
    if (!barring) return false;
    Engine::Files::DeleteTree(path);
    return true;
}

// The places are barred rather than the claims locked, so that a download that would start meanwhile fails at once,
// and a clean-up goes on.
void WhileUnclaimed(const std::vector<std::string>& paths, const std::function<void()>& action) {
    std::vector<std::string> keys;
    for (const std::string& path : paths) keys.push_back(ClaimKey(path));
    const auto barring = Ask([&](const Claims& claims) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (claims.HoldsAtOrUnder(keys[i])) throw PathClaim::BeingWritten(paths[i]);
        }
        return std::make_unique<Barring>(std::move(keys));
    });
    action();
}

void Fetch(const ResumableFetch& fetch, Engine::HttpSession& session, std::stop_token stop) {
    if (fetch.length > fetch.maxLength) throw TooLong(fetch.maxLength);
    const std::int64_t onDisk = Engine::Files::SizeOf(fetch.path).value_or(0);
    const std::int64_t start = fetch.length && onDisk <= *fetch.length ? onDisk : 0;
    if (fetch.length == 0) {
        Engine::Files::CreateFoldersAbove(fetch.path);
        MakeEmpty(fetch.path);
    }
    fetch.onProgress(start);
    if (start == fetch.length) return;

    const std::string end = fetch.rangeNamesEnd && fetch.length ? std::to_string(*fetch.length) : "";
    FileReceiver file(fetch, start);
    try {
        session.Perform({.url = fetch.url,
                         .headers = {fmt::format("Range: bytes={}-{}", start, end)},
                         .stallTimeout = fetch.timeout,
                         .headTimeout = fetch.timeout,
                         .minBytesPerStallTimeout = fetch.minBytesPerTimeout},
                        {.onHead = [&](const Engine::HttpResponseHead& head) { file.Begin(head); },
                         .onBody = [&](std::string_view piece) { file.Write(piece); }},
                        std::move(stop));
    } catch (const std::exception& error) {
        const auto* httpError = dynamic_cast<const HttpError*>(&error);
        if (!fetch.length) {
            // Without a length the next try starts over, so the bytes would only hold the disk.
            file.Discard();
        } else if (httpError && httpError->Status() == kRangeNotSatisfiable) {
            // The range lies within the file, so a server that refuses it would refuse it on every try.
            file.DiscardAtHead();
        }
        if (httpError && httpError->Failure() == HttpFailure::WrongLength) throw file.WrongLength();
        throw;
    }
    file.End();
}

}  // namespace Framework::Download
