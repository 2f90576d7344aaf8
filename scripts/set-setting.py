#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sets values in a Morvent settings file (INI, values in [General]) for demos and
scripts: set-setting.py FILE KEY=VALUE..."""
import sys


def main(path, assignments):
    try:
        lines = open(path, encoding="utf-8").read().splitlines()
    except FileNotFoundError:
        lines = []
    if "[General]" not in lines:
        lines = ["[General]"] + lines
    for assignment in assignments:
        key, value = assignment.split("=", 1)
        for i, line in enumerate(lines):
            if line.split("=", 1)[0].strip().lower() == key.lower():
                lines[i] = f"{key}={value}"
                break
        else:
            lines.insert(lines.index("[General]") + 1, f"{key}={value}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
