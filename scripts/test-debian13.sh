#!/usr/bin/env bash
# test-debian13.sh [BUILD_FOLDER]: runs the program and the test programs built
# here (default build/) inside the Debian 13 system of scripts/setup-debian13.sh,
# with chroot, against that system's own desktops (xfdesktop 4.20, sway 1.10) and
# Qt 6.8 (Qt 6 keeps binary compatibility upward). The tree is mounted at the
# same path inside, so the tests find what they were built with.
#
# MORVENT_DEBIAN13_TESTS, a ctest regular expression, chooses other tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=MORVENT_DEBIAN13_CACHE,MORVENT_DEBIAN13_TESTS "$here/test-debian13.sh" "$@"; fi
tree=$(cd "$here/.." && pwd)
build=$(realpath "${1:-$tree/build}")
case "$build" in
  "$tree"/*) ;;
  *) echo "test-debian13: $build is not inside $tree" >&2; exit 2 ;;
esac

# The emulated desktop's drawing, then the real shells: xfdesktop and sway.
tests=${MORVENT_DEBIAN13_TESTS:-Emulated|emulated|RefreshRun|Xfce|Xfconf|Sway}

start=$SECONDS
root=$("$here/setup-debian13.sh")
made=$SECONDS

# shellcheck source=scripts/debian13-mounts.sh
. "$here/debian13-mounts.sh"
chroot_mount "$root" "$tree"
status=0
# The shells, started headless, now and then miss their first request (see
# run-tests.sh): each test gets up to two more starts.
chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 \
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -R "$tests" --repeat until-pass:3 || status=$?
chroot_unmount
trap - EXIT
echo "test-debian13: system ready in $((made - start)) s, tests in $((SECONDS - made)) s" >&2
exit $status
