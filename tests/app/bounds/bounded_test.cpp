#include <chrono>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include "app/bounds/bounded_row.h"

namespace Testing {
namespace {

double StatusFieldMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(field)) continue;
        std::istringstream value(line.substr(std::string_view(field).size()));
        double kib = 0;
        value >> kib;
        return kib / 1024;
    }
    return 0;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// The processor time that all of the process's threads have taken, and the child processes that have ended.
double ProcessSeconds() {
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    return seconds;
}

std::vector<BoundedRow> AllRows() {
    std::vector<BoundedRow> rows;
    for (auto topic : {UpdateRows, ReplyRows, ConnectionRows, SceneRows, BundleRows, InstallRows, TextRows}) {
        for (BoundedRow& row : topic()) rows.push_back(std::move(row));
    }
    return rows;
}

class Bounded : public testing::TestWithParam<BoundedRow> {};

}  // namespace

/// The test's listing names a row rather than dumping its bytes.
void PrintTo(const BoundedRow& row, std::ostream* out) {
    *out << row.name;
}

namespace {

TEST_P(Bounded, TheBoundHoldsAndTheFailureReachesTheScripts) {
    const BoundedRow& row = GetParam();
    const Allowance allowance = BuildAllowance();
    // What earlier rows freed would otherwise be taken again without a sign in the resident set.
    malloc_trim(0);
    ResetPeakMemory();
    const double before = MemoryMiB();
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessSeconds();

    row.run();

    const double seconds = row.bound.ofProcessor
                               ? ProcessSeconds() - processorStart
                               : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double grown = PeakMemoryMiB() - before;
    EXPECT_LE(grown, row.bound.memoryMiB + allowance.memoryMiB) << "MiB above the start";
    EXPECT_LE(seconds, row.bound.seconds * allowance.timeFactor)
        << (row.bound.ofProcessor ? "seconds of processor time" : "seconds");
    RecordProperty("peak_mib", std::to_string(grown));
    RecordProperty("seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Hostile, Bounded, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<BoundedRow>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Bounded);

}  // namespace

double PeakMemoryMiB() {
    return StatusFieldMiB("VmHWM:");
}
double MemoryMiB() {
    return StatusFieldMiB("VmRSS:");
}

void ResetPeakMemory() {
    // Writing 5 there sets the high-water mark back to the resident set of now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

Allowance BuildAllowance() {
    Allowance allowance;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The address sanitizer keeps freed memory in quarantine (256 MiB by default) and doubles what it allocates.
    allowance.memoryMiB = 512;
    allowance.timeFactor = 4;
#endif
    // Under an emulator the process's figures are the emulator's, and it runs many times slower.
#ifdef NIMCORAX_EMULATED
    allowance.memoryMiB += 512;
    allowance.timeFactor *= 20;
#endif
    return allowance;
}

}  // namespace Testing
