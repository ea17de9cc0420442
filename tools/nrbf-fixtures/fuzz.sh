#!/usr/bin/env bash
# Builds a reader fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it for a
# while on the committed fixture files: fuzz.sh WORKDIR [SECONDS] [TARGET]
#   TARGET profile (default): the profile reader, checked against the general graph reader
#   TARGET nrbf: the general graph reader, checked against the stream index
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="${1:?usage: fuzz.sh WORKDIR [SECONDS] [profile|nrbf]}"
seconds="${2:-20}"
target="${3:-profile}"
mkdir -p "$work/corpus"
cp "$root"/tests/app/profile/fixtures/*.bin "$work/corpus/"
srcs=("$root"/platform/nrbf/*.cpp)
case "$target" in
  profile) srcs+=("$here/FuzzProfileReader.cpp" "$root"/platform/time/*.cpp "$root"/app/profile/PlayerFile*.cpp
                  "$root/app/profile/Player.cpp" "$root/tests/app/profile/PlayerGraph.cpp") ;;
  nrbf) srcs+=("$here/FuzzNrbfReader.cpp") ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" -I"$root/tests/app/profile")
mkdir -p "$work/obj-$target"
printf '%s\n' "${srcs[@]}" | xargs -P 4 -I{} sh -c 'clang++ "$@" -c "{}" -o "'"$work/obj-$target"'/$(echo "{}" | tr / _).o"' _ "${flags[@]}"
clang++ "${flags[@]}" "$work/obj-$target"/*.o -o "$work/fuzz_$target"
cd "$work"
ASAN_OPTIONS=detect_leaks=1 "./fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=1024 -max_len=65536 \
  -timeout=10 -print_final_stats=1 corpus
