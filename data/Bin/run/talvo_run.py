# Runs a learner's program as "python3 FILE ARGS..." would, and writes the interpreter's error
# report (the traceback, or the syntax-error report) into Talvo's error file. Everything the
# program writes, prompts of input() included, reaches the terminal untouched and never the
# error file. Usage: python3 talvo_run.py ERRORFILE FILE ARGS...
# When the run has an id ($TALVO_RUN_ID), a failed run also leaves its facts beside the report
# (ERRORFILE + ".facts", written by talvo_facts.py beside this file), before the report.
# Kept to what every Python 3 has (the facts need 3.8); none of this runner's names stays in the
# learner's __main__, and what the hook uses is taken before the learner's program runs (the
# program shares this module's globals and may rebind any built-in name).


def _talvo_run():
    import builtins
    import os
    import sys

    error_file = sys.argv[1]
    path = sys.argv[2]
    del sys.argv[:2]
    run_id = os.environ.get("TALVO_RUN_ID", "")
    here = os.path.dirname(os.path.abspath(__file__))
    saved_builtins = dict(builtins.__dict__)
    is_instance = isinstance
    is_subclass = issubclass
    base_exception = BaseException
    keyboard_interrupt = KeyboardInterrupt
    opened_file = open
    compile_code = compile
    exec_code = exec
    exception = Exception
    os_error = OSError
    version = sys.version_info
    # As for "python3 FILE": the program's folder first on sys.path, not this runner's.
    sys.path[0] = os.path.dirname(os.path.realpath(path))

    def frames_of_program(tb):
        # Drops this runner's own frames, so the report is the one Python prints for FILE.
        while tb is not None and tb.tb_frame.f_code.co_filename != path:
            tb = tb.tb_next
        return tb

    def write_whole(target, text):
        # A temporary file beside the target, then a rename: the poll never reads half of it, and
        # a link in the target's place is replaced, never followed.
        folder = os.path.dirname(target) or "."
        if os.path.islink(folder) or not os.path.isdir(folder):
            return
        import tempfile
        fd, tmp = tempfile.mkstemp(prefix=".hata.", dir=folder)
        try:
            with os.fdopen(fd, "w", encoding="utf-8", errors="backslashreplace") as out:
                out.write(text)
            os.replace(tmp, target)
        except base_exception:
            try:
                os.unlink(tmp)
            except os_error:
                pass

    def facts_of(kind, value, tb):
        # The facts module gets built-ins of its own, as they were before the program ran.
        if not run_id or version < (3, 8) or is_subclass(kind, keyboard_interrupt):
            return None
        with opened_file(os.path.join(here, "talvo_facts.py"), "rb") as f:
            code = compile_code(f.read(), "talvo_facts.py", "exec", dont_inherit=True)
        space = {"__builtins__": saved_builtins, "__name__": "talvo_facts"}
        exec_code(code, space)
        return space["facts"](source[0], path, value, tb, run_id)

    def hook(kind, value, tb):
        tb = frames_of_program(tb)
        if is_instance(value, base_exception):
            try:
                value = value.with_traceback(tb)
            except exception:
                pass
        report = None
        try:
            import traceback
            report = "".join(traceback.format_exception(kind, value, tb))
        except base_exception:
            pass
        # The console shows the report as Python itself would.
        sys.__excepthook__(kind, value, tb)
        if report and error_file:
            # The facts first: once the report is in place, the poll takes both.
            try:
                facts = facts_of(kind, value, tb)
                if facts is not None:
                    write_whole(error_file + ".facts", facts)
            except base_exception:
                pass
            try:
                write_whole(error_file, report)
            except base_exception:
                pass

    with open(path, "rb") as opened:
        text = opened.read()
    # Kept for the facts of a failure: the text that ran, not what the file holds by then.
    source = [text]
    sys.excepthook = hook
    main = sys.modules["__main__"].__dict__
    for name in list(main):
        if name not in ("__name__", "__builtins__"):
            del main[name]
    main.update({"__file__": path, "__doc__": None, "__package__": None, "__spec__": None,
                 "__cached__": None, "__loader__": None})
    code = compile(text, path, "exec", dont_inherit=True)
    del text
    exec(code, main)


_talvo_run()
