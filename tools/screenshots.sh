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
# The windows of the second road (settings, find and replace, style check, cloud box, exam), with
# the bundled web service that it starts itself; its own start page shot is not kept.
tmp=$(mktemp -d)
xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 "$root/tests/e2e/road2.py" --app "$app" --shots "$tmp"
for name in settings find-replace style-check cloud-box exam; do cp "$tmp/$name.png" "$out/"; done
rm -rf "$tmp"
ls -l "$out"
