#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test with AddressSanitizer (and LeakSanitizer) and
# UndefinedBehaviorSanitizer into build-asan/ and runs them; any report fails.
# Lightly optimised: the sanitizers' checks matter here, not the speed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-asan -DMORVENT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DMORVENT_BUILD_BENCH=OFF
# The real desktop shells are started once, by the ordinary run: here they
# would only measure the shells again.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE desktopshell
