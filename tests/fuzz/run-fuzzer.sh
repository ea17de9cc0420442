#!/usr/bin/env bash
# Runs one fuzz target for a few seconds on its seeds: run-fuzzer.sh TARGET SECONDS MAX_LEN SEED...
# (each SEED a file or a folder of files).
# A crash, a leak, undefined behaviour or a failed round trip fails the run; the input is kept beside the
# work folder then. Prints the target's final statistics (executions among them).
set -euo pipefail
target="$(realpath "$1")" seconds="$2" max_len="$3"
shift 3
work="$(mktemp -d "${TMPDIR:-/tmp}/vq-$(basename "$target")-XXXXXX")"
mkdir -p "$work/corpus"
for seed in "$@"; do
  if [ -d "$seed" ]; then cp "$seed"/* "$work/corpus/"; else cp "$seed" "$work/corpus/"; fi
done
cd "$work"
status=0
# Targets that read files make them in a folder of their own, in memory where there is room for it.
target_tmp="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then target_tmp=/dev/shm; fi
TMPDIR="$target_tmp" ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/" corpus 2>"$work/log" || status=$?
grep -E "^stat::|^Done|ERROR|SUMMARY|fuzz property" "$work/log" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "the failing input is kept in $work"
  exit "$status"
fi
rm -rf "$work"
