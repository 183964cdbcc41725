#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build over its seed corpus (fuzz/corpus/<name>/)
# and fails on any crash, leak, sanitizer report or hang (10 s for one input).
# Usage: fuzz/run.sh <fuzz-build-dir> <seconds-each> [executions-each]
#   quick check:  fuzz/run.sh build-fuzz 5
#   long run:     nice -n 10 fuzz/run.sh build-fuzz 86400 10000000
# New inputs found go to a scratch corpus, never into the repository; the input
# of a failure is kept in <fuzz-build-dir>/fuzz-failures/.
#
# AddressSanitizer holds 256 MB of freed blocks back by default and records a
# 30-frame stack for every allocation: over millions of inputs the resident size
# climbed past 1 GB (no leak: every input frees what it allocates) and some 40 %
# of the time went to page faults and stack records. A 16 MB hold-back still
# covers all one input frees (under 1 MB, even for the journal); rerun a kept
# input with ASAN_OPTIONS= for the allocation stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS-quarantine_size_mb=16:malloc_context_size=0}
set -euo pipefail
build=$(realpath "$1")
seconds=$2
runs=${3:--1}
corpus=$(cd "$(dirname "$0")" && pwd)/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Inputs a little longer than the records a loader reads: more bytes only
# repeat the same record code and slow every run down.
max_len() {
  case $1 in
    players) echo 200 ;;        # five records of 28 bytes and a tail
    history|recount) echo 400 ;;  # a dozen records of 30 bytes
    places|order) echo 160 ;;   # 25 records and a tail
    *) echo 512 ;;
  esac
}
status=0
for target in "$build"/fuzz_*; do
  name=${target##*/fuzz_}
  mkdir -p "$work/$name"
  if "$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -max_len="$(max_len "$name")" -print_final_stats=1 \
       -artifact_prefix="$work/$name-" "$work/$name" "$corpus/$name" >"$work/$name.log" 2>&1; then
    execs=$(grep -a 'stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}')
    speed=$(grep -a 'stat::average_exec_per_sec' "$work/$name.log" | awk '{print $2}')
    cov=$(grep -a -E '^#[0-9]+' "$work/$name.log" | tail -n 1 | grep -o 'cov: [0-9]*' || true)
    echo "fuzz_$name: $execs executions, $speed exec/s, $cov"
  else
    echo "fuzz_$name: FAILED"
    tail -n 60 "$work/$name.log"
    mkdir -p "$build/fuzz-failures"
    cp "$work/$name-"* "$build/fuzz-failures/" 2>/dev/null && echo "input kept in $build/fuzz-failures/"
    status=1
  fi
done
exit $status
