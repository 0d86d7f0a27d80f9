#!/bin/sh
# Stands in for Bin/pyright-linux in the tests. FAKE_CHECKER_MODE picks the behaviour;
# FAKE_CHECKER_SEEN, when set, receives the working folder, the arguments (one a line), the
# configuration file given with -p (its text, line breaks dropped) and whether a configuration
# file lies in the working folder.
if [ -n "${FAKE_CHECKER_SEEN:-}" ]; then
    {
        echo "cwd=$(pwd)"
        project=
        prev=
        for a in "$@"; do
            echo "arg=$a"
            [ "$prev" = "-p" ] && project=$a
            prev=$a
        done
        if [ -n "$project" ] && [ -f "$project" ]; then echo "config=$(tr -d '\n' < "$project")"; else echo "config="; fi
        if [ -e pyrightconfig.json ]; then echo "beside=yes"; else echo "beside=no"; fi
    } > "$FAKE_CHECKER_SEEN"
fi
# FAKE_CHECKER_WAIT_FOR, when set, names a file the checker waits for (5 s at most) before it
# reports; FAKE_CHECKER_WAITED then receives "seen" or "not seen".
if [ -n "${FAKE_CHECKER_WAIT_FOR:-}" ]; then
    i=0
    while [ ! -e "$FAKE_CHECKER_WAIT_FOR" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
    if [ -e "$FAKE_CHECKER_WAIT_FOR" ]; then echo seen; else echo "not seen"; fi > "$FAKE_CHECKER_WAITED"
fi
case "${FAKE_CHECKER_MODE:-report}" in
    report) cat "$FAKE_CHECKER_REPORT"; exit "${FAKE_CHECKER_EXIT:-1}" ;;
    hang) exec sleep 600 ;;
    nonjson) echo "No configuration file found."; echo "Searching for source files"; exit 1 ;;
    exit3) echo "Fatal: kötü yapılandırma dosyası" >&2; exit 3 ;;
    badutf8) printf '{"generalDiagnostics": [], "summary": {"errorCount": 0}, "x": "\377"}'; exit 0 ;;
    nosummary) echo '{"generalDiagnostics": []}'; exit 0 ;;
esac
