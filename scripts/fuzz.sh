#!/usr/bin/env bash
# Builds the fuzz targets and runs one or all of them: scripts/fuzz.sh [TARGET|all] [SECONDS]
#
# Each target (fuzz/targets/NAME.cpp) starts from its seeds (fuzz/seeds/NAME), the inputs of mended findings
# (fuzz/regressions/NAME) and the corpus that earlier runs grew (OUT/corpus/NAME, where OUT is FUZZ_OUT or build/fuzz),
# with the flags and dictionaries of fuzz/targets/NAME.options. FUZZ_JOBS targets run side by side (3 unless set). A
# finding is kept in OUT/findings/NAME/ and fails the run; the closing table gives each target's runs and covered
# edges. FUZZ_KEEP_GOING=1 runs each target on past its findings (libFuzzer's fork mode), for long runs that should
# collect all of them.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-all}
seconds=${2:-30}
jobs=${FUZZ_JOBS:-3}
build=build/fuzz
out=${FUZZ_OUT:-$build}

scripts/install-packages.sh
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-3}" >/dev/null

if [ "$target" = all ]; then
    targets=$(cd fuzz/targets && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||')
elif [ -f "fuzz/targets/$target.cpp" ]; then
    targets=$target
else
    echo "no fuzz target '$target'; there are: $(cd fuzz/targets && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | xargs)" >&2
    exit 2
fi

# Runs one target for the given time; its log is OUT/logs/NAME.log.
run_target() {
    local name=$1 seconds=$2 build=$3 out=$4
    local options=fuzz/targets/$name.options
    local corpus=$out/corpus/$name findings=$out/findings/$name dictionary=$out/dictionaries/$name.dict
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings" "$out/logs" "$out/dictionaries"
    local flags=() limits=() dictionaries=() inputs=("$corpus" "fuzz/seeds/$name")
    # The minimised inputs of mended findings, which each run tries first.
    [ ! -d "fuzz/regressions/$name" ] || inputs+=("fuzz/regressions/$name")
    [ -z "${FUZZ_KEEP_GOING:-}" ] || flags=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
    if [ -f "$options" ]; then
        read -r -a limits < <(grep -v -e '^#' -e '^dictionaries:' "$options" | xargs)
        flags+=("${limits[@]}")
        read -r -a dictionaries < <(sed -n 's/^dictionaries://p' "$options")
    fi
    if [ ${#dictionaries[@]} -gt 0 ]; then
        (for each in "${dictionaries[@]}"; do cat "fuzz/dictionaries/$each.dict"; done) >"$dictionary"
        flags+=("-dict=$dictionary")
    fi
    # Logged errors are the readers' expected answers to bad input; what counts is a crash, a leak or a bound.
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LP_NUM_THREADS=0 \
        "$build/bin/fuzz_$name" "${flags[@]}" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${inputs[@]}" >"$out/logs/$name.log" 2>&1
}
export -f run_target

failed=0
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$build" "$out" || failed=1

printf '%-18s %10s %8s %s\n' target runs edges outcome
for name in $targets; do
    log=$out/logs/$name.log
    runs=$(grep -a -o -E '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
    edges=$(grep -a -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
    outcome=clean
    if grep -a -q -E '^==[0-9]+== ?ERROR|runtime error:' "$log" ||
        [ -n "$(ls -A "$out/findings/$name")" ]; then
        outcome="FINDING: $(grep -a -m1 -E 'ERROR|SUMMARY|runtime error' "$log" | cut -c1-100) (see $log)"
        failed=1
    fi
    printf '%-18s %10s %8s %s\n' "$name" "${runs:-?}" "${edges:-?}" "$outcome"
done
exit $failed
