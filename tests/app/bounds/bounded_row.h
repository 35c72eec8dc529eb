#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "support/thread_time.h"

namespace Testing {

/// What a row may take at the most while a hostile peer or file does its worst. Memory is the growth of the test
/// process's resident set above where it stood when the row began; time is the row's whole run, its good try included.
/// It is on the clock where a peer's pace or a time-out sets it, and otherwise the processor time of the process's
/// threads and of the commands that it ran: a busy machine lengthens the clock's, and a disk that others write to
/// made the syncs of one row wait for minutes.
struct Bound {
    double memoryMiB = 64;
    double seconds = 20;
    bool ofProcessor = false;
};

/// One row of the table of hostile inputs: it starts a real local server or reads a real file, and checks for itself
/// that the scripts got the failure, that nothing whole was lost and that a later good try succeeds. The table
/// measures the bound around it. Disk use, where a row fills a disk, is the row's own to measure.
struct BoundedRow {
    std::string name;
    Bound bound;
    std::function<void()> run;
};

/// The rows, by topic: update and HTTP; the bounds of HTTP replies; connections; scenes, templates and pictures;
/// bundles and sound banks; the install of an update and the archives that it unpacks; texts that the scripts hand in.
void PrintTo(const BoundedRow& row, std::ostream* out);

std::vector<BoundedRow> UpdateRows();
std::vector<BoundedRow> ReplyRows();
std::vector<BoundedRow> ConnectionRows();
std::vector<BoundedRow> SceneRows();
std::vector<BoundedRow> BundleRows();
std::vector<BoundedRow> InstallRows();
std::vector<BoundedRow> TextRows();

/// The resident set's high-water mark since the last ResetPeakMemory, and the resident set now, in MiB.
double PeakMemoryMiB();
double MemoryMiB();
void ResetPeakMemory();

/// How much slower than natively this build runs: sanitizers and emulators hold memory and time of their own.
struct Allowance {
    double memoryMiB = 0;
    double timeFactor = 1;
};
Allowance BuildAllowance();

}  // namespace Testing
