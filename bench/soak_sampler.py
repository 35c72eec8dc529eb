"""Runs a client and samples its resident memory, threads and open file descriptors until it ends; then prints a table
and whether they stayed flat. Exits with 1 if they grew or the client failed.

    python3 bench/soak_sampler.py --frames N --log FILE [--every SECONDS] -- COMMAND...

The client's output goes to the log. A line "soak: frame N, script heap K KiB" there tells which frame the samples after
it belong to, and how much the script heap held after a full collection.
"""
import argparse
import os
import re
import subprocess
import sys
import threading
import time

# Once settled, the client's RSS moves by a few hundred KiB at most, with the script collector's cycle and the
# allocator's caches. 100,000 frames of the soak hold about 500 scenes, each with a list, and 270 sessions on line, so
# 5 MiB is about 10 KiB a scene or 20 KiB a session: less than one scene's objects, one list's cells with their text,
# or one connection's buffers, whichever of them were kept each time.
RSS_ALLOWANCE_MIB = 5
PROGRESS = re.compile(r"soak: frame (\d+), script heap (\d+) KiB")
TABLE_ROWS = 20


class Sample:
    def __init__(self, elapsed, progress, rss_mib, threads, fds):
        self.elapsed, self.frame, self.heap_kib = elapsed, progress.get("frame"), progress.get("heap")
        self.rss_mib, self.threads, self.fds = rss_mib, threads, fds


def measure(pid):
    """The process's (RSS in MiB, threads, open descriptors), or None once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status)
        descriptors = len(os.listdir(f"/proc/{pid}/fd"))
    except (FileNotFoundError, ProcessLookupError):
        return None
    if "VmRSS" not in fields:  # A zombie: it has ended and not yet been waited for.
        return None
    return int(fields["VmRSS"].split()[0]) / 1024, int(fields["Threads"]), descriptors


def follow_output(stream, log, progress):
    """Copies the client's output to the log, and keeps the last frame that it announced."""
    for line in stream:
        log.write(line)
        if match := PROGRESS.search(line):
            progress["frame"], progress["heap"] = int(match.group(1)), int(match.group(2))
        elif "soak: in " in line:
            progress["summary"] = re.sub(r"<[^>]*>", "", line).strip()


def sample_until_exit(client, every, progress):
    start, samples = time.monotonic(), []
    while client.poll() is None:
        measured = measure(client.pid)
        if measured:
            samples.append(Sample(time.monotonic() - start, dict(progress), *measured))
        time.sleep(every)
    return samples


def reference_index(samples, frames):
    """The first sample at the end of the first tenth of the run: by frame where frames are known, else by count."""
    for index, sample in enumerate(samples):
        if sample.frame is not None and sample.frame >= frames / 10:
            return index
    return len(samples) // 10


def print_table(samples, reference):
    shown = sorted({reference, len(samples) - 1, *range(0, len(samples), max(1, len(samples) // TABLE_ROWS))})
    print(f"{'sample':>6} {'seconds':>8} {'frame':>7} {'RSS MiB':>8} {'threads':>7} {'fds':>4} {'script KiB':>10}")
    for index in shown:
        sample = samples[index]
        frame, heap = ("" if value is None else value for value in (sample.frame, sample.heap_kib))
        mark = "  <- end of the first tenth" if index == reference else ""
        print(f"{index:>6} {sample.elapsed:>8.1f} {frame:>7} {sample.rss_mib:>8.1f} {sample.threads:>7} "
              f"{sample.fds:>4} {heap:>10}{mark}")


def verdict(samples, reference):
    """Whether the run is flat, and why. Each figure's highest value in the last tenth is compared: RSS with the
    reference sample, threads and descriptors with their highest count until then, as a sample may fall while a
    connection is open. The highest, since the last samples may see the client already letting go as it quits."""
    early, tail = samples[:reference + 1], samples[len(samples) - max(1, len(samples) // 10):]
    settled_rss, late_rss = samples[reference].rss_mib, max(sample.rss_mib for sample in tail)
    early_threads, late_threads = (max(sample.threads for sample in part) for part in (early, tail))
    early_fds, late_fds = (max(sample.fds for sample in part) for part in (early, tail))
    flat = late_rss - settled_rss < RSS_ALLOWANCE_MIB and late_threads <= early_threads and late_fds <= early_fds
    return flat, (f"RSS {settled_rss:.1f} MiB at the end of the first tenth, at most {late_rss:.1f} in the last "
                  f"({late_rss - settled_rss:+.1f}, allowed under {RSS_ALLOWANCE_MIB}); threads at most "
                  f"{early_threads}, then {late_threads}; fds at most {early_fds}, then {late_fds}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, required=True, help="the frames that the client runs")
    parser.add_argument("--log", required=True, help="where the client's output goes")
    parser.add_argument("--every", type=float, default=0.5, help="seconds between samples")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command

    progress = {}
    with open(options.log, "w") as log:
        client = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  errors="replace")
        reader = threading.Thread(target=follow_output, args=(client.stdout, log, progress))
        reader.start()
        samples = sample_until_exit(client, options.every, progress)
        reader.join()

    print(progress.get("summary", "The client printed no summary."))
    if len(samples) < 10:
        print(f"Only {len(samples)} samples: the run was too short to judge.")
        return 1
    reference = reference_index(samples, options.frames)
    print_table(samples, reference)
    flat, reasons = verdict(samples, reference)
    print(("Flat: " if flat else "Not flat: ") + reasons)
    if client.returncode != 0:
        print(f"The client exited with status {client.returncode}; its output is in {options.log}.")
    return 0 if flat and client.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
