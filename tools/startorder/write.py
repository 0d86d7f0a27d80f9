#!/usr/bin/env python3
"""Writes tools/startorder/talvo.order: the program's own functions that its start runs, one
symbol a line, sorted. The link lays them side by side (src/CMakeLists.txt), so that the start
maps a few blocks of the binary's code instead of most of it.

The start is the one bench_Memory measures: the real program with one file, on a private Xvfb
server beside a window manager (openbox) and a session bus, until its main window has shown the
file and settled; it runs under callgrind, which names every function run. Run it again when the
binary's figure in bench_Memory grows (a stale list only costs memory, never behaviour).

Usage: tools/startorder/write.py [build-dir]   (needs valgrind, Xvfb, openbox, dbus-daemon, xdotool)
"""
import bisect
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def wait_for_window(env, title, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', title], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return True
        time.sleep(1)
    return False


def executed_functions(profile, binary):
    """The symbols of `binary` whose code callgrind saw run: every instruction address it counted
    in the object, mapped to the symbol that holds it (so that the cold part of a function, which
    the debugging information names as the function, is found as the piece it is)."""
    symbols = []
    listing = subprocess.run(['nm', '-n', '-S', '--defined-only', binary], stdout=subprocess.PIPE, text=True,
                             check=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in 'tTwW':
            symbols.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
    starts = [s[0] for s in symbols]
    by_name = {name: start for start, _, name in symbols}
    objects, functions, current, function = {}, {}, None, None
    addresses, main_addresses = set(), []
    pattern = re.compile(r'^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$')
    with open(profile, errors='replace') as f:
        for line in f:
            line = line.rstrip('\n')
            m = pattern.match(line)
            if m:
                kind, ident, name = m.groups()
                table = objects if kind.endswith('ob') else functions
                if name:
                    table[ident] = name
                if kind == 'ob':
                    current = objects.get(ident)
                elif kind == 'fn':
                    function = functions.get(ident)
                continue
            if not current or os.path.realpath(current) != binary:
                continue
            m = re.match(r'^(?:calls=\d+ )?(0x[0-9a-f]+)', line)
            if m and not line.startswith('calls='):
                address = int(m.group(1), 16)
                addresses.add(address)
                if function == 'main':
                    main_addresses.append(address)
    if not main_addresses or 'main' not in by_name:
        sys.exit('the profile holds no instruction of main')
    base = min(main_addresses) - by_name['main']
    run = set()
    for address in addresses:
        i = bisect.bisect_right(starts, address - base) - 1
        if i >= 0 and address - base < symbols[i][0] + max(1, symbols[i][1]):
            run.add(symbols[i][2])
    return run


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
    app = os.path.join(build, 'app')
    binary = os.path.realpath(os.path.join(app, 'talvo'))
    for tool in ('valgrind', 'Xvfb', 'openbox', 'dbus-daemon', 'xdotool'):
        if not shutil.which(tool):
            sys.exit('%s is missing (apt-get install valgrind xvfb openbox dbus-daemon xdotool)' % tool)
    work = tempfile.mkdtemp(prefix='talvo-startorder-')
    procs = []
    try:
        home = os.path.join(work, 'home')
        os.makedirs(home)
        for sub in ('Config', 'Data', 'Bin', 'Log', 'qssfiles', 'images'):
            if os.path.isdir(os.path.join(app, sub)):
                shutil.copytree(os.path.join(app, sub), os.path.join(home, sub))
        for sub in ('run', 'tmp', 'state'):
            os.makedirs(os.path.join(work, sub), mode=0o700)
        program = os.path.join(home, 'odev.py')
        with open(program, 'w') as f:
            f.write('for i in range(3):\n    print("Merhaba", i)\n')
        env = dict(os.environ)
        env.update(TALVO_HOME=home, XDG_RUNTIME_DIR=os.path.join(work, 'run'), TMPDIR=os.path.join(work, 'tmp'),
                   XDG_STATE_HOME=os.path.join(work, 'state'), TALVO_SPLASH_MS='0', QT_QPA_PLATFORM='xcb')
        read, write = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-nolisten', 'tcp', '-screen', '0', '1920x1080x24'],
                                pass_fds=(write,), stderr=subprocess.DEVNULL)
        procs.append(xvfb)
        os.close(write)
        display = os.read(read, 16).decode().strip()
        os.close(read)
        env['DISPLAY'] = ':' + display
        procs.append(subprocess.Popen(['openbox', '--sm-disable'], env=env, stderr=subprocess.DEVNULL))
        bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        procs.append(bus)
        env['DBUS_SESSION_BUS_ADDRESS'] = bus.stdout.readline().strip()
        profile = os.path.join(work, 'callgrind.out')
        talvo = subprocess.Popen(['valgrind', '--tool=callgrind', '--demangle=no', '--dump-instr=yes',
                                  '--compress-pos=no', '--callgrind-out-file=' + profile, binary, program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(talvo)
        if not wait_for_window(env, program, 600):
            sys.exit('the main window with the file did not show')
        time.sleep(20)  # settles, as bench_Memory lets it (slower under callgrind)
        talvo.send_signal(signal.SIGTERM)
        talvo.wait(120)
        run = executed_functions(profile, binary)
        if len(run) < 100:
            sys.exit('only %d functions seen: the profile is not the start' % len(run))
        order = os.path.join(HERE, 'talvo.order')
        with open(order, 'w') as f:
            f.write(''.join(name + '\n' for name in sorted(run)))
        print('%s: %d functions' % (order, len(run)))
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
