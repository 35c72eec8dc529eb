#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "content/versions/cache_layout.h"

namespace Framework::HotUpdate {

/// Puts an install that is ready in its install folder into the cache in one step, as far as a reader that starts
/// afterwards can tell: a kill or a failure at any moment leaves, once `Recover` has run, either all of what was there
/// or all of the install.
///
/// The install folder holds the new content under "staged/", what it replaces under "replaced/", the rollback's marks
/// under "marks/", and, while the switch is under way, a journal of the places that it changes. The journal's deletion
/// is the moment of the change: until then `Recover` puts every place back as it was. A file that replaces a file is
/// renamed over it, so a reader of the cache never finds that place empty.
class CacheSwitch {
public:
    explicit CacheSwitch(CacheLayout layout);

    /// Where an install puts its files and records before the switch, as they are to lie under the cache root.
    std::string StagedRoot() const;
    /// Where the switch keeps what the staged content replaces, until it has ended.
    std::string ReplacedRoot() const;

    /// The places, under the cache root, that the staged paths (files and folders, as they lie under `StagedRoot`)
    /// take: the highest one at which the cache has no folder yet. So a folder that the cache lacks moves in whole,
    /// and a file where the cache has a folder, or a folder where it has a file, takes that place as a plain change.
    std::vector<std::string> PlacesOf(const std::vector<std::string>& stagedFiles,
                                      const std::vector<std::string>& stagedFolders) const;

    /// Moves what is at the places aside and the staged content into them, then deletes the journal and the install
    /// folder. A failure before the journal's deletion puts everything back before it raises.
    void Switch(const std::vector<std::string>& places) const;

    /// Puts back what an interrupted switch changed, then deletes the install folder. The caller holds `Passes`.
    /// A failure is raised, and the journal stays for the next try.
    void Recover() const;
    /// The same, unless a pass is under way; a failure is only logged. For the start, before the records are read.
    /// False when it failed with the journal left: part of an install may then stand in the cache, under records that
    /// do not vouch for it.
    bool RecoverUnlessBusy() const;
    /// The same for a caller that holds `Passes`.
    bool RecoverHeld() const;

    /// Held by each install pass, since all share the install folder.
    static std::mutex& Passes();

private:
    /// Where the switch keeps, for each file that it renames over another, an empty file that the rollback renames to
    /// the staged name as its mark: a rollback takes no room, and so gets through on a full disk.
    std::string MarksRoot() const;
    std::string JournalFile() const;
    void RollBack(const std::vector<std::string>& places) const;
    /// Tells a later run of the rollback that the place's file is no longer the new one.
    void MarkStaged(const std::string& place) const;
    /// Whether the staged file is to replace a file in the cache.
    bool IsFileOverFile(const std::string& place) const;
    /// Whether the cache's file stands in for one that the switch has kept aside.
    bool IsRenamedOver(const std::string& place) const;
    /// Gives the file a second name at `replaced`, or where the file system refuses that, a copy.
    void KeepAside(const std::string& live, const std::string& replaced) const;
    void SyncAround(const std::vector<std::string>& places) const;
    void SyncAround(const std::vector<std::string>& places, const std::vector<std::string>& roots) const;

    CacheLayout layout_;
};

}  // namespace Framework::HotUpdate
