#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Takes the pieces of a stream in order. A piece is valid during the call only; throwing ends the stream.
using ByteSink = std::function<void(std::string_view piece)>;

/// An open file, unbuffered. Every failure is a FileError. None of the openers creates folders.
class File {
public:
    static File OpenToRead(std::string path);
    /// Creates the file, or empties it.
    static File Create(std::string path);
    /// Creates the file, or keeps its content. Writes go to the end.
    static File OpenToAppend(std::string path);
    /// What to do with a link at the path of `OpenFileToAppend`.
    enum class LinkAtPath { Follow, Refuse };
    /// As `OpenToAppend`, but only a file is opened, so that what is checked is what is written: what is no file, a
    /// device, a pipe or a socket, is refused without a wait for the other end of a pipe, and so is a link that leads
    /// nowhere, through which the file would be created wherever it points. A link to a file is followed or refused.
    static File OpenFileToAppend(std::string path, LinkAtPath link);
    /// As `OpenToRead`, but only a file is opened, and what is no file is refused without a wait for a writer.
    static File OpenFileToRead(std::string path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    /// Closes silently: a writer that must know whether its bytes arrived calls `Close`.
    ~File();

    const std::string& Path() const { return path_; }
    std::int64_t Size() const;

    void ReadToEnd(const ByteSink& sink);
    /// Up to `count` bytes from `offset`, fewer at the end; the position that ReadToEnd reads from stays.
    std::string ReadAt(std::int64_t offset, std::size_t count);
    /// A stream of this same open file, for a library that reads through one, even once another file has taken its
    /// path; the caller closes it.
    std::FILE* DuplicateStream() const;
    void Write(std::string_view bytes);
    void Truncate(std::int64_t size);
    /// Returns once the content is on the storage device.
    void Sync();
    void Close();

private:
    File(std::string path, std::string_view operation, int flags);
    /// What is at the path, as a link leads; or a file made there where nothing is, never through a link.
    static File OpenOrCreateHere(std::string path, int flags);
    /// Throws, as a failure of `operation`, unless what is open is a file; then lets its reads and writes wait again.
    void RefuseAllButAFile(std::string_view operation);

    std::string path_;
    int descriptor_ = -1;
};

/// What a `ReplacementFile` adds to the path of the file that it replaces, for the file beside it.
inline constexpr std::string_view kReplacementSuffix = ".replacement~";

/// New content for a file, written beside it. Whatever happens, the path holds all of the old or all of the new.
/// One writer for each path at a time.
class ReplacementFile {
public:
    /// Creates the folders above `path`.
    explicit ReplacementFile(std::string path);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    /// Discards the content unless it was committed.
    ~ReplacementFile();

    void Write(std::string_view bytes) { file_.Write(bytes); }
    /// Syncs the content and renames it into place. `Files::SyncFolder` then makes the rename outlast a power cut.
    void Commit();

private:
    std::string path_;
    File file_;
    bool committed_ = false;
};

}  // namespace Engine
