#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) for FUZZ_SECONDS each, FUZZ_JOBS at a time,
# then on past that until the target has met its goal of executions (10^7 for the small readers,
# 10^6 for the others) or FUZZ_MAX_SECONDS more have passed (in FUZZ_WORKERS processes at once), and prints each target's executions
# beside its goal and its findings; a finding or a missed goal fails the run. Findings (the inputs that broke a target)
# land in <build>/findings/<target>/; keep each one, once mended, in fuzz/regressions/<target>/.
# Usage: tools/fuzz.sh <fuzz build folder> [target ...]
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?fuzz build folder}" && pwd)
shift
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-4}
max_seconds=${FUZZ_MAX_SECONDS:-1800}
workers=${FUZZ_WORKERS:-1}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for b in "$build"/fuzzers/fuzz_*; do targets+=("$(basename "$b" | sed 's/^fuzz_//')"); done
fi

# Fixtures of the tests that seed a target besides fuzz/seeds/<target>/ and its past findings.
fixtures() {
  local d=$src/tests/data
  case $1 in
    settings) echo "$d/config" ;;
    menufiles) echo "$d/leftmenu $d/leftmenu/branches $src/data/Data/TreeMenuFiles" ;;
    checkerreport) echo "$d/diag" ;;
    traceback) echo "$d/diag/tracebacks $d/beginner/tracebacks" ;;
    tokenizer|suggestion) echo "$d/mutation $d/beginner/programs $d/diag/programs" ;;
  esac
}

# Longest input per target where the program's own inputs are short (a line, a message, a pair of
# lines): long inputs there only slow the search down.
maxlen() {
  case $1 in
    chat|suggestion|alignment) echo 512 ;;
    textdist|tokenizer|pyregex|completion) echo 1024 ;;
    *) echo 8192 ;;
  esac
}

# Executions a target must reach without a finding: the small readers ten times more.
goal() {
  case $1 in
    settings|tokenfile|tokenizer|piplist) echo 10000000 ;;
    *) echo 1000000 ;;
  esac
}

# The test sources' literals (tools/fuzzseeds.py), the fixture files, the kept seeds and findings.
seedfolder() {
  local t=$1 out=$build/seeds/$1
  rm -rf "$out"; mkdir -p "$out"
  python3 "$src/tools/fuzzseeds.py" "$t" "$out" >/dev/null
  for dir in "$src/fuzz/seeds/$t" "$src/fuzz/regressions/$t" $(fixtures "$t"); do
    [ -d "$dir" ] || continue
    find "$dir" -maxdepth 1 -type f -exec cp -t "$out" {} + 2>/dev/null
  done
  echo "$out"
}

# Scratch files of the targets (their program folders) go to memory when it is there.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=$build
scratch=$(mktemp -d "$scratch/talvo-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

run() {
  local t=$1 bin=$build/fuzzers/fuzz_$1
  local corpus=$build/corpus/$t findings=$build/findings/$t log=$build/logs/$t.log
  mkdir -p "$corpus" "$findings" "$build/logs" "$scratch/$t"
  local seeds; seeds=$(seedfolder "$t")
  local dict=()
  [ -f "$src/fuzz/dict/$t.dict" ] && dict=(-dict="$src/fuzz/dict/$t.dict")
  local before; before=$(find "$findings" -type f | wc -l)
  local want; want=$(goal "$t") execs=0
  fuzz() {
    TMPDIR=$scratch/$t ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
      "$bin" "$@" -max_len="$(maxlen "$t")" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -close_fd_mask=1 "${dict[@]}" -artifact_prefix="$findings/" "$corpus" "$seeds" >>"$log" 2>&1
    local n; n=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    execs=$((execs + ${n:-0}))
  }
  : >"$log"
  fuzz -max_total_time="$seconds"
  # A slow target goes on, on the corpus it has grown, until it meets its goal: in FUZZ_WORKERS
  # processes at once, each with its share of the executions still wanted and its own log.
  if [ "$execs" -lt "$want" ] && [ "$(find "$findings" -type f | wc -l)" -eq "$before" ]; then
    if [ "$workers" -gt 1 ]; then
      local share=$(((want - execs + workers - 1) / workers)) w
      for ((w = 0; w < workers; w++)); do
        ( log=$build/logs/$t.$w.log; : >"$log"; fuzz -runs=$share -max_total_time="$max_seconds" ) &
      done
      wait
      for ((w = 0; w < workers; w++)); do
        local n; n=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.$w.log" | tail -1 | grep -o '[0-9]*$')
        execs=$((execs + ${n:-0}))
        cat "$build/logs/$t.$w.log" >>"$build/logs/$t.log"
      done
    else
      fuzz -runs=$((want - execs)) -max_total_time="$max_seconds"
    fi
  fi
  local after; after=$(find "$findings" -type f | wc -l)
  local verdict=met
  [ "$execs" -ge "$want" ] || verdict=missed
  printf '%-16s %12s executions  goal %9s %-6s  %d findings\n' "$t" "$execs" "$want" "$verdict" $((after - before)) >"$build/logs/$t.result"
}

for t in "${targets[@]}"; do
  [ -x "$build/fuzzers/fuzz_$t" ] || { echo "no such fuzz target: $t" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  cat "$build/logs/$t.result"
  grep -q ' 0 findings' "$build/logs/$t.result" || { failed=1; echo "    see $build/logs/$t.log and $build/findings/$t/"; }
  grep -q ' met ' "$build/logs/$t.result" || { failed=1; echo "    below its goal of executions: FUZZ_MAX_SECONDS=$max_seconds was not enough"; }
done
exit $failed
