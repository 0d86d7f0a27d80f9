#!/usr/bin/env bash
# Starts the built program; without a display, under Xvfb, and saves a screenshot after start-up.
set -uo pipefail
app=$1; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi
echo "Ekran bulunamadı (DISPLAY yok): program Xvfb altında başlatılıyor."
shot=${TALVO_SCREENSHOT:-$(pwd)/build/talvo-screenshot.png}
export QTWEBENGINE_DISABLE_SANDBOX=1
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  "$1" "${@:3}" & pid=$!
  sleep 4
  import -window root "$2" 2>/dev/null || /usr/bin/convert x:root "$2"
  wait $pid
' _ "$app" "$shot" "$@"
rc=$?
echo "Ekran görüntüsü: $shot"
exit $rc
