#!/usr/bin/env bash
# Times the steps of the learner's road that a learner waits on (not part of ctest):
# start to start page shown, run key to terminal open, program end to explanation shown,
# "Evet" to first suggestion shown. Runs the road a few times and prints each run's figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build/app/talvo}
runs=${RUNS:-3}
export QTWEBENGINE_DISABLE_SANDBOX=1
for i in $(seq "$runs"); do
  echo "== run $i"
  xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 "$root/tests/e2e/road.py" --app "$app" --bench | grep -E '^(TIME|FAIL|SKIP)'
done
