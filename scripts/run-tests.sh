#!/usr/bin/env bash
# Sets up, builds and runs every test. Needs no display: the tests that want an
# X server start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
