#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test. Needs no display: the tests that want an
# X server start their own Xvfb.
#
# First the packages, with the desktop programs the real-desktop tests start
# (scripts/setup-desktops.sh), then the formatting of every source. Then, each built with warnings as
# errors (the first also checked by clang-tidy): the ordinary build and its tests, the same build's desktop
# tests inside a Debian 13 system (scripts/test-debian13.sh), the same tests built with the
# sanitizers (build-asan/), then each fuzz target for a few seconds
# (build-fuzz/). Any failure or sanitizer report fails the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup-desktops.sh
scripts/format.sh --check
export MORVENT_WERROR=ON
scripts/build.sh build
scripts/tidy.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE desktopshell
# The real desktop shells (GNOME Shell, plasmashell, xfdesktop, sway), started
# headless, now and then never answer their first request (GNOME Shell about
# one start in ten): such a test gets up to two more starts. A test that fails
# three times fails the run.
ctest --test-dir build --output-on-failure -j"$(nproc)" -L desktopshell --repeat until-pass:3
# Today's desktops (xfdesktop 4.20, sway 1.10, pcmanfm-qt 2.1, Qt 6.8) in a Debian 13 system
# kept in /var/cache/morvent-debian13: 3.5 to 5.5 minutes when it is made from
# nothing, half a minute from the cache.
scripts/test-debian13.sh build
scripts/test-sanitized.sh
scripts/test-fuzz.sh
