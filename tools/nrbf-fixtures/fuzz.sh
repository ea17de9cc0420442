#!/usr/bin/env bash
# Builds the profile-reader fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it
# for a while on the committed fixture files: fuzz.sh WORKDIR [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="${1:?usage: fuzz.sh WORKDIR [SECONDS]}"
seconds="${2:-20}"
mkdir -p "$work/corpus"
cp "$root"/tests/app/profile/fixtures/*.bin "$work/corpus/"
srcs=("$here/FuzzProfileReader.cpp" "$root"/platform/nrbf/*.cpp "$root"/platform/time/*.cpp
      "$root/app/profile/PlayerFile.cpp" "$root/app/profile/Player.cpp")
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root")
mkdir -p "$work/obj"
printf '%s\n' "${srcs[@]}" | xargs -P 4 -I{} sh -c 'clang++ "$@" -c "{}" -o "'"$work"'/obj/$(echo "{}" | tr / _).o"' _ "${flags[@]}"
clang++ "${flags[@]}" "$work"/obj/*.o -o "$work/fuzz_profile_reader"
cd "$work"
ASAN_OPTIONS=detect_leaks=1 ./fuzz_profile_reader -max_total_time="$seconds" -rss_limit_mb=1024 -max_len=65536 \
  -timeout=10 -print_final_stats=1 corpus
