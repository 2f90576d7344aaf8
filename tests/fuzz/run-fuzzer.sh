#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target for a bounded time from its committed seed corpus.
# New inputs go to a scratch folder, never into the committed corpus; an input
# that fails is kept in the artifacts folder and named in the output.
#   run-fuzzer.sh FUZZER SEED_CORPUS ARTIFACTS_FOLDER SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 artifacts=$3 seconds=$4

# Files the targets write go to memory when it can be had: a disk's flushes
# would make the targets that parse files several times slower.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/morvent-fuzz.XXXXXX)
else
  TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/morvent-fuzz.XXXXXX")
fi
export TMPDIR
scratch=$TMPDIR/corpus
mkdir "$scratch"
trap 'rm -rf "$TMPDIR"' EXIT
mkdir -p "$artifacts"

status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$scratch" "$seeds" || status=$?
if ((status != 0)); then
  echo "fuzz: $(basename "$fuzzer") failed; the input is in $artifacts:" >&2
  ls -l "$artifacts" >&2
  echo "Replay it with: $fuzzer <input>; then make it a regular test." >&2
fi
exit "$status"
