#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a few
# seconds (MORVENT_FUZZ_SECONDS, default 5) from its seed corpus in tests/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-fuzz -DMORVENT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DMORVENT_FUZZ_SECONDS="${MORVENT_FUZZ_SECONDS:-5}"
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
