"""Turns the JSON output of the benchmarks into a Markdown table of figures and targets.

    python3 bench/tabulate.py RESULTS.json [PAGE]

The sections of PAGE that begin with a "## " heading are kept by hand (the soak, say): they follow the new table.
"""
import json
import sys

STANDARD = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label"}
TARGETS = {" at most": lambda measured, limit: measured <= limit,
           " at least": lambda measured, limit: measured >= limit}


def rows(benchmark):
    name = benchmark["name"].split("/")[0]
    if benchmark.get("error_occurred"):
        yield name, benchmark["error_message"], "", "", "**failed**"
        return
    for figure, measured in benchmark.items():
        if figure in STANDARD or figure.endswith(tuple(TARGETS)):
            continue
        target = verdict = ""
        for suffix, holds in TARGETS.items():
            if (limit := benchmark.get(figure + suffix)) is not None:
                target, verdict = f"{suffix.strip()} {limit:g}", "met" if holds(measured, limit) else "**missed**"
        yield name, figure, f"{measured:.3g}", target, verdict


def kept_sections(path):
    """The hand-kept part of an earlier page: from its first second-level heading on."""
    try:
        with open(path) as file:
            page = file.read()
    except FileNotFoundError:
        return ""
    start = page.find("\n## ")
    return page[start:] if start >= 0 else ""


with open(sys.argv[1]) as file:
    report = json.load(file)
machine = report["context"]
print(f"""# Benchmarks

Written by `scripts/benchmark.sh` on {machine["date"][:10]}, on {machine["num_cpus"]} cores at \
{machine["mhz_per_cpu"]} MHz without a GPU. A ratio compares two things measured in the same run; `bench/` says which.

| Benchmark | Figure | Measured | Target | |
|---|---|---|---|---|""")
for benchmark in report["benchmarks"]:
    for row in rows(benchmark):
        print("| " + " | ".join(row) + " |")
if len(sys.argv) > 2:
    print(kept_sections(sys.argv[2]), end="")
