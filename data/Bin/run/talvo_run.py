# Runs a learner's program as "python3 FILE ARGS..." would, and writes the interpreter's error
# report (the traceback, or the syntax-error report) into Talvo's error file. Everything the
# program writes, prompts of input() included, reaches the terminal untouched and never the
# error file. Usage: python3 talvo_run.py ERRORFILE FILE ARGS...
# Kept to what every Python 3 has; none of this runner's names stays in the learner's __main__.


def _talvo_run():
    import os
    import sys

    error_file = sys.argv[1]
    path = sys.argv[2]
    del sys.argv[:2]
    # As for "python3 FILE": the program's folder first on sys.path, not this runner's.
    sys.path[0] = os.path.dirname(os.path.realpath(path))

    def frames_of_program(tb):
        # Drops this runner's own frames, so the report is the one Python prints for FILE.
        while tb is not None and tb.tb_frame.f_code.co_filename != path:
            tb = tb.tb_next
        return tb

    def write_report(text):
        # A temporary file beside the error file, then a rename: the poll never reads half of it.
        folder = os.path.dirname(error_file) or "."
        if os.path.islink(folder) or not os.path.isdir(folder):
            return
        import tempfile
        fd, tmp = tempfile.mkstemp(prefix=".hata.", dir=folder)
        try:
            with os.fdopen(fd, "w", encoding="utf-8", errors="backslashreplace") as out:
                out.write(text)
            os.replace(tmp, error_file)
        except BaseException:
            try:
                os.unlink(tmp)
            except OSError:
                pass

    def hook(kind, value, tb):
        tb = frames_of_program(tb)
        if isinstance(value, BaseException):
            try:
                value = value.with_traceback(tb)
            except Exception:
                pass
        report = None
        try:
            import traceback
            report = "".join(traceback.format_exception(kind, value, tb))
        except BaseException:
            pass
        # The console shows the report as Python itself would.
        sys.__excepthook__(kind, value, tb)
        if report and error_file:
            try:
                write_report(report)
            except BaseException:
                pass

    with open(path, "rb") as source:
        text = source.read()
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
