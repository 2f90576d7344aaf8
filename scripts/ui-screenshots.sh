#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the settings window, its dialogs and editors, message boxes and
# the font and colour dialogs, taken on a virtual X display with the real fonts,
# once in each language the program speaks (DIR/zh_TW, DIR/ja_JP, DIR/en_US):
# scripts/ui-screenshots.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
cmake --build build --target morvent_ui_screenshots >/dev/null
for locale in zh_TW ja_JP en_US; do
  env -u LANGUAGE -u LC_MESSAGES LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/ui/morvent_ui_screenshots "$out/$locale"
done
