#!/usr/bin/env bash
# Renews the screenshots of the main screens in docs/screenshots/ by driving the learner's road
# (tests/e2e/road.py) on the built program under its own Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build/app/talvo}
out=$root/docs/screenshots
mkdir -p "$out"
export QTWEBENGINE_DISABLE_SANDBOX=1
xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 "$root/tests/e2e/road.py" --app "$app" --shots "$out"
ls -l "$out"
