#!/usr/bin/env bash
# Compiles the profile-file harness with Mono: build.sh OUTDIR  ->  OUTDIR/Volquarin.exe
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:?usage: build.sh OUTDIR}"
mkdir -p "$out"
mcs -nologo -warn:0 -out:"$out/Volquarin.exe" "$here/Records.cs" "$here/Harness.cs"
