#pragma once

#include <string>

namespace Engine {

/// Copies the files of a folder, at every depth, into another folder as one change: a failure or a kill at any step
/// leaves the destination as it was or, once `Finish` has run, holding the whole copy. Links in the source are
/// followed. One copy at a time.
///
/// The copy is built beside the destination, so that a full disk or an unreadable file stops it before anything there
/// changes; while it is built, a note names it, so that `Finish` deletes what a kill left of it. A destination that
/// does not exist yet then takes its place in one rename. One that exists takes in each new file or folder by a rename;
/// while those run, the journal names the copy, so that `Finish` moves in the rest after a kill, and a failure renames
/// back what had moved in.
class FolderCopy {
public:
    /// `journal`: the file that names, while a copy moves in, the folder that it moves into.
    explicit FolderCopy(std::string journal) : journal_(std::move(journal)) {}

    /// Refuses, before it writes anything, a destination that lies in the source or that holds any of the source's
    /// files, a source that leads back into itself through a link, and one that holds what is neither a file nor a
    /// folder, such as a device or a pipe.
    void Copy(const std::string& from, const std::string& to) const;
    /// Moves in the rest of a copy that a kill interrupted as it moved in, and deletes what one that a kill interrupted
    /// as it was built had built. A destination that has gone since is made again for the rest; a place in it, the
    /// destination itself or one at any depth below, that something else has taken keeps what took it, and the copy's
    /// entry for that place goes. For the start, before the destination is read; a failure leaves the journal for the
    /// next try.
    void Finish() const;

private:
    /// Moves the copy built for `place` into it, under the journal, or back out of it where that fails.
    void Merge(const std::string& place) const;
    /// Moves in what a kill left of a copy that was moving into `place`, and then drops the journal.
    void MoveInRest(const std::string& place) const;
    /// Turns the journal of a copy that moved back out into the note of one being built, which names the same folder.
    /// False if that failed.
    bool Retract() const noexcept;
    /// The file that names, while a copy is built, the folder that it is built for.
    std::string BuildNote() const;

    std::string journal_;
};

}  // namespace Engine
