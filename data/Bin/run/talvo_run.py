# Runs a learner's program as "python3 FILE ARGS..." would, and writes the interpreter's error
# report (the traceback, or the syntax-error report) into Talvo's error file. Everything the
# program writes, prompts of input() included, reaches the terminal untouched and never the
# error file. Usage: python3 talvo_run.py ERRORFILE FILE ARGS...
# When the run has an id ($TALVO_RUN_ID), a failed run also leaves its facts beside the report
# (ERRORFILE + ".facts", written by talvo_facts.py beside this file), before the report.
# Kept to what every Python 3 has (the facts need 3.8); none of this runner's names stays in the
# learner's __main__, and what the hook uses is taken before the learner's program runs (the
# program shares this module's globals and may rebind any built-in name).
# The learner's code runs only as often as under "python3 FILE": the report is the text the
# interpreter itself prints (an exception's __str__ runs once), and what the failure path imports
# comes from the interpreter as this runner found it, never from the program's folder (a
# random.py or json.py of the learner's is never run by it).


def _talvo_run():
    import builtins
    import os
    import sys

    error_file = sys.argv[1]
    path = sys.argv[2]
    del sys.argv[:2]
    run_id = os.environ.get("TALVO_RUN_ID", "")
    here = os.path.dirname(os.path.abspath(__file__))
    builtin_names = builtins.__dict__
    saved_builtins = dict(builtin_names)
    is_instance = isinstance
    is_subclass = issubclass
    get_attribute = getattr
    length = len
    type_of = type
    text_type = str
    new_dict = dict
    new_list = list
    base_exception = BaseException
    keyboard_interrupt = KeyboardInterrupt
    set_traceback = BaseException.with_traceback
    opened_file = open
    compile_code = compile
    exec_code = exec
    exception = Exception
    os_error = OSError
    exists_error = FileExistsError
    version = sys.version_info
    print_report = sys.__excepthook__
    join_path = os.path.join
    folder_of = os.path.dirname
    real_path = os.path.realpath
    is_link = os.path.islink
    is_folder = os.path.isdir
    os_open = os.open
    os_write = os.write
    os_close = os.close
    os_replace = os.replace
    os_unlink = os.unlink
    pid = os.getpid()
    create_flags = (os.O_WRONLY | os.O_CREAT | os.O_EXCL | get_attribute(os, "O_CLOEXEC", 0)
                    | get_attribute(os, "O_BINARY", 0))
    # The interpreter as this runner found it, before the program's folder is on the search path.
    modules = sys.modules
    started_modules = dict(modules)
    started_path = list(sys.path[1:])  # without this runner's folder
    started_meta_path = list(sys.meta_path)
    # As for "python3 FILE": the program's folder first on sys.path, not this runner's.
    program_folder = os.path.dirname(os.path.realpath(path))
    sys.path[0] = program_folder

    def frames_of_program(tb):
        # Drops this runner's own frames, so the report is the one Python prints for FILE.
        while tb is not None and tb.tb_frame.f_code.co_filename != path:
            tb = tb.tb_next
        return tb

    def as_started(action, *args):
        # Runs `action` in the interpreter as the runner found it: its modules, its search path
        # without the program's folder, its built-ins. What the failure path imports is then the
        # standard library's own module (never a learner's file named like it, nor a module the
        # program has loaded), and nothing the program rebound is called. The program's world is
        # put back after.
        learner_modules = new_dict(modules)
        learner_builtins = new_dict(builtin_names)
        learner_path = sys.path
        learner_meta_path = sys.meta_path
        try:
            modules.clear()
            modules.update(started_modules)
            builtin_names.clear()
            builtin_names.update(saved_builtins)
            search = []
            for entry in started_path:
                if entry and real_path(entry) != program_folder:
                    search.append(entry)
            sys.path = search
            sys.meta_path = new_list(started_meta_path)
            return action(*args)
        finally:
            sys.path = learner_path
            sys.meta_path = learner_meta_path
            builtin_names.clear()
            builtin_names.update(learner_builtins)
            modules.clear()
            modules.update(learner_modules)

    class Copying(object):
        # The console's error stream while the interpreter prints the report: what it writes goes
        # on to the console and is kept for the error file.
        def __init__(self, stream):
            self.stream = stream
            self.parts = []

        def write(self, text):
            if type_of(text) is text_type:
                self.parts.append(text)
            if self.stream is None:
                return length(text)
            return self.stream.write(text)

        def flush(self):
            if self.stream is not None:
                self.stream.flush()

        def __getattr__(self, name):
            return get_attribute(self.stream, name)

    def without_colour(text):
        # Python 3.13 and later colour the report in a terminal; the error file keeps its words.
        if version < (3, 13) or "\x1b[" not in text:
            return text
        out = []
        at = 0
        end = length(text)
        while at < end:
            mark = text.find("\x1b[", at)
            if mark < 0:
                out.append(text[at:])
                break
            out.append(text[at:mark])
            k = mark + 2
            while k < end and text[k] in "0123456789;":
                k += 1
            if k < end and text[k] == "m":
                at = k + 1
            else:
                out.append(text[mark:k])
                at = k
        return "".join(out)

    def write_whole(target, text):
        # A file of its own beside the target (created, never one found there), then a rename:
        # the poll never reads half of it, and a link in the target's place is replaced, never
        # followed.
        folder = folder_of(target) or "."
        if is_link(folder) or not is_folder(folder):
            return
        data = text.encode("utf-8", "backslashreplace")
        fd = -1
        attempt = 0
        while fd < 0 and attempt < 100:
            temporary = join_path(folder, ".hata.%d.%d" % (pid, attempt))
            attempt += 1
            try:
                fd = os_open(temporary, create_flags, 0o600)
            except exists_error:
                pass
        if fd < 0:
            return
        try:
            try:
                while data:
                    data = data[os_write(fd, data):]
            finally:
                os_close(fd)
            os_replace(temporary, target)
        except base_exception:
            try:
                os_unlink(temporary)
            except os_error:
                pass

    def facts_of(kind, value, tb):
        # The facts module gets built-ins of its own, as they were before the program ran.
        if not run_id or version < (3, 8) or is_subclass(kind, keyboard_interrupt):
            return None
        with opened_file(join_path(here, "talvo_facts.py"), "rb") as f:
            code = compile_code(f.read(), "talvo_facts.py", "exec", dont_inherit=True)
        space = {"__builtins__": saved_builtins, "__name__": "talvo_facts"}
        exec_code(code, space)
        return space["facts"](source[0], path, value, tb, run_id)

    def leave_files(kind, value, tb, report):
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

    def hook(kind, value, tb):
        tb = frames_of_program(tb)
        if is_instance(value, base_exception):
            try:
                set_traceback(value, tb)
            except exception:
                pass
        # The console shows the report as Python itself prints it ("Did you mean" included), and
        # the error file gets that same text.
        copy = Copying(sys.stderr)
        sys.stderr = copy
        try:
            print_report(kind, value, tb)
        finally:
            if sys.stderr is copy:
                sys.stderr = copy.stream
        report = without_colour("".join(copy.parts))
        if report and error_file:
            try:
                as_started(leave_files, kind, value, tb, report)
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
