#!/bin/sh
# Stands in for Bin/pyright-linux in the tests. FAKE_CHECKER_MODE picks the behaviour;
# FAKE_CHECKER_SEEN, when set, receives the working folder, the arguments (one a line) and the
# configuration file the checker would read.
if [ -n "${FAKE_CHECKER_SEEN:-}" ]; then
    {
        echo "cwd=$(pwd)"
        for a in "$@"; do echo "arg=$a"; done
        if [ -f pyrightconfig.json ]; then echo "config=$(cat pyrightconfig.json | tr -d '\n')"; else echo "config="; fi
    } > "$FAKE_CHECKER_SEEN"
fi
case "${FAKE_CHECKER_MODE:-report}" in
    report) cat "$FAKE_CHECKER_REPORT"; exit "${FAKE_CHECKER_EXIT:-1}" ;;
    hang) exec sleep 600 ;;
    nonjson) echo "No configuration file found."; echo "Searching for source files"; exit 1 ;;
    exit3) echo "Fatal: kötü yapılandırma dosyası" >&2; exit 3 ;;
    badutf8) printf '{"generalDiagnostics": [], "summary": {"errorCount": 0}, "x": "\377"}'; exit 0 ;;
    nosummary) echo '{"generalDiagnostics": []}'; exit 0 ;;
esac
