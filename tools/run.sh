#!/usr/bin/env bash
# Starts the built program; without a display, under Xvfb, and saves a screenshot after start-up.
#   tools/run.sh <app> [args...]
# TALVO_SCREENSHOT: where the screenshot goes (default: beside the program folder).
# TALVO_RUN_SECONDS: without a display, end the program that many seconds after the screenshot
# (default: it runs until it is closed or interrupted).
# The bundled web service (talvo-service beside the program) is started in the background when
# nothing listens on its default address yet, and stopped when the program ends.
set -uo pipefail
app=$1; shift

service=$(dirname "$app")/talvo-service
service_pid=
stop_service() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null
    wait "$service_pid" 2>/dev/null
    service_pid=
  fi
}
trap stop_service EXIT
trap 'exit 130' INT TERM
if [ -x "$service" ] && ! (exec 3<>/dev/tcp/127.0.0.1/8765) 2>/dev/null; then
  service_out=$(mktemp)
  "$service" --host 127.0.0.1 --port 8765 >"$service_out" &
  service_pid=$!
  for _ in $(seq 50); do
    grep -q '^PORT' "$service_out" 2>/dev/null && break
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q '^PORT' "$service_out" 2>/dev/null; then
    echo "Web servisi başlatıldı: http://127.0.0.1:8765 (program kapanınca durdurulacak)."
  else
    echo "Web servisi başlatılamadı; oturum açma ve bulut işlemleri çalışmayabilir." >&2
    service_pid=
  fi
  rm -f "$service_out"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$app" "$@"
  exit $?
fi
echo "Ekran bulunamadı (DISPLAY yok): program Xvfb altında başlatılıyor."
shot=${TALVO_SCREENSHOT:-$(cd "$(dirname "$app")/.." && pwd)/talvo-screenshot.png}
export XDG_CURRENT_DESKTOP=${XDG_CURRENT_DESKTOP:-}
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  app=$1 shot=$2; shift 2
  "$app" "$@" & pid=$!
  # Wait for the first window (up to 30 s), then past the 2 s splash so the start page shows.
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name . >/dev/null 2>&1 && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  sleep 3
  if kill -0 $pid 2>/dev/null; then
    if import -window root "$shot" 2>/dev/null || /usr/bin/convert x:root "$shot"; then
      echo "Ekran görüntüsü: $shot"
    else
      echo "Ekran görüntüsü alınamadı." >&2
    fi
    if [ -n "${TALVO_RUN_SECONDS:-}" ]; then
      sleep "$TALVO_RUN_SECONDS"
      kill $pid 2>/dev/null
      wait $pid
      exit 0
    fi
  fi
  wait $pid
' _ "$app" "$shot" "$@"
