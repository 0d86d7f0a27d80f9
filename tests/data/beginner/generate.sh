#!/bin/sh
# Runs every program with the machine's python3 and stores its error report (stderr), with the
# folder of the programs written as /home/ogrenci/odev so the stored texts do not depend on the
# checkout. Run from this folder: sh generate.sh
here=$(cd programs && pwd) || exit 1
cd programs || exit 1
for f in *.py; do
    LC_ALL=C.UTF-8 /usr/bin/python3 "$here/$f" < /dev/null > /dev/null 2> "../tracebacks/${f%.py}.txt"
    sed -i "s|$here/|/home/ogrenci/odev/|g" "../tracebacks/${f%.py}.txt"
done
