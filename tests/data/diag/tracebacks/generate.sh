#!/bin/sh
# Regenerates the stored tracebacks: each interpreter of the machine runs the programs in
# ../programs from a folder whose name holds Turkish letters and a blank, and its error output
# is kept as <version>/<program>.txt. The tests read these files; they do not run this script.
set -u
here=$(cd "$(dirname "$0")" && pwd)
work="${TMPDIR:-/tmp}/talvo ödev klasörü"
rm -rf "$work"
mkdir -p "$work"
cp "$here"/../programs/*.py "$work"/
run() { # run <interpreter> <program>...
    interp=$1
    shift
    [ -x "$interp" ] || return 0
    version=$("$interp" -c 'import sys; print("%d.%d.%d" % sys.version_info[:3])')
    mkdir -p "$here/$version"
    for p in "$@"; do
        (cd "$work" && "$interp" "$work/$p.py" </dev/null >/dev/null 2>"$here/$version/$p.txt")
    done
}
all=$(cd "$here/../programs" && ls *.py | sed 's/\.py$//')
# The learner's interpreter on this machine gets every program; the others a few each.
run /usr/bin/python3 $all
for v in /root/.pyenv/versions/*/bin/python; do
    case $v in
        */2.*) run "$v" name zero index ;;
        *) run "$v" name zero index key nested ;;
    esac
done
rm -rf "$work"
