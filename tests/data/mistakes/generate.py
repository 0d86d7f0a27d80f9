#!/usr/bin/env python3
"""Beginner mistakes made from correct programs.

Takes the correct programs of programs/ and applies the slips that first-year Python learners are
known to make (the frequent error messages and effective errors of introductory courses), one
slip of each kind per program where the kind applies, its place chosen from the program and the
kind alone. Every mutant is run by the real interpreter (-I, a throwaway folder, the program's own
inputs on stdin and then end of file, a time limit); only mutants that fail, at compile time or
when run, are kept: they are the mistakes a learner asks help for.

Each mutant belongs to one of two halves by a fixed rule: the first byte of
sha1("<program>/<kind>") even is the development half ("gelistirme"), odd the held-back half
("saklanan"). Whoever changes the help's data or rules reads only the development half.

    generate.py OUT.json [--python /usr/bin/python3]

A program's inputs are its first line "# girdi: a | b | c" (one line of stdin each).
"""
import concurrent.futures
import hashlib
import json
import keyword
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs")


def half_of(program, kind):
    return "gelistirme" if hashlib.sha1(f"{program}/{kind}".encode()).digest()[0] % 2 == 0 else "saklanan"


def pick(program, kind, n, salt=""):
    return int.from_bytes(hashlib.sha1(f"{program}/{kind}/{salt}".encode()).digest()[:4], "big") % n


# --- reading a line ---------------------------------------------------------------------------

STRING = re.compile(r"""(?P<q>"|')(?:\\.|(?!(?P=q)).)*(?P=q)""")


def masked(line):
    """The line with every string's inside and any comment replaced by '~', same length."""
    out = []
    last = 0
    for m in STRING.finditer(line):
        out.append(line[last:m.start()])
        s = m.group(0)
        out.append(s[0] + "~" * (len(s) - 2) + s[-1])
        last = m.end()
    out.append(line[last:])
    text = "".join(out)
    hash_at = text.find("#")
    if hash_at >= 0:
        text = text[:hash_at] + "~" * (len(text) - hash_at)
    return text


def indent(line):
    return len(line) - len(line.lstrip(" "))


def code(line):
    return line.strip() and not line.strip().startswith("#")


BLOCK = re.compile(r"^\s*(if|elif|else|for|while|def|class|try|except|with)\b.*:\s*$")


def replace_code(line, pattern, repl, count=1):
    """Replaces `pattern` outside strings and comments (the first match only by default)."""
    m_line = masked(line)
    m = re.search(pattern, m_line)
    if not m:
        return None
    new = re.sub(pattern, repl, line[m.start():m.end()], count=1) if callable(repl) or "\\" in repl else repl
    return line[:m.start()] + new + line[m.end():]


def sites(lines, pattern, where=None):
    found = []
    for i, line in enumerate(lines):
        if not code(line) or (where and not where(i, line)):
            continue
        if re.search(pattern, masked(line)):
            found.append(i)
    return found


def assigned_names(lines):
    names = {}
    for i, line in enumerate(lines):
        m = re.match(r"^\s*([A-Za-z_çğıöşüÇĞİÖŞÜ][\wçğıöşüÇĞİÖŞÜ]*)\s*(=|\+=|-=)(?!=)", masked(line))
        if m and m.group(1) not in names and not keyword.iskeyword(m.group(1)):
            names[m.group(1)] = i
    return names


def defined_functions(lines):
    out = {}
    for i, line in enumerate(lines):
        m = re.match(r"^def (\w+)\((.*)\):", line)
        if m:
            out[m.group(1)] = (i, [a.strip() for a in m.group(2).split(",") if a.strip()])
    return out


# --- the slips ------------------------------------------------------------------------------
# Each returns the candidate mutations of a program: (line index, new lines, new stdin or None,
# extra accepted lines). Lines are without their line ends.


def one_line(lines, i, new):
    if new is None or new == lines[i]:
        return None
    out = list(lines)
    out[i] = new
    return (i, out, None, [])


def each(lines, pattern, make, where=None):
    result = []
    for i in sites(lines, pattern, where):
        c = one_line(lines, i, make(lines[i]))
        if c:
            result.append(c)
    return result


def slip_colon_missing(lines, ctx):
    return [one_line(lines, i, lines[i].rstrip()[:-1]) for i in range(len(lines)) if BLOCK.match(masked(lines[i]))]


def slip_assign_for_equals(lines, ctx):
    return each(lines, r"^\s*(if|elif|while)\b.*==", lambda l: replace_code(l, r"==", "="))


def slip_paren_unclosed(lines, ctx):
    def make(l):
        s = l.rstrip()
        return s[:-1] if s.endswith(")") and masked(s).count("(") == masked(s).count(")") else None
    return each(lines, r"\)\s*:?\s*$", lambda l: make(l) if not l.rstrip().endswith(":") else
                (l.rstrip()[:-2] + ":" if l.rstrip().endswith("):") else None))


def slip_paren_extra(lines, ctx):
    return each(lines, r"\)\s*$", lambda l: l.rstrip() + ")")


def slip_bracket_unclosed(lines, ctx):
    def make(l):
        m = masked(l)
        at = m.rfind("]")
        return l[:at] + l[at + 1:] if at >= 0 and m.count("[") == m.count("]") else None
    return each(lines, r"\]", make)


def slip_quote_unclosed(lines, ctx):
    def make(l):
        m = list(STRING.finditer(l))
        if not m or "#" in masked(l):
            return None
        s = m[-1]
        return l[:s.end() - 1] + l[s.end():]
    return each(lines, r"\"|'", make)


def slip_quote_mismatch(lines, ctx):
    def make(l):
        m = list(STRING.finditer(l))
        if not m:
            return None
        s = m[0]
        other = "'" if s.group(0)[0] == '"' else '"'
        if other in s.group(0):
            return None
        return l[:s.end() - 1] + other + l[s.end():]
    return each(lines, r"\"|'", make)


KEYWORD_TYPOS = {"while": "whlie", "return": "retrun", "elif": "elsif", "import": "improt", "for": "fro",
                 "else": "esle", "def": "dfe", "class": "clas", "if": "fi", "in": "ni"}


def slip_keyword_misspelt(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        if not code(line):
            continue
        m = masked(line)
        for word, typo in KEYWORD_TYPOS.items():
            hit = re.search(rf"(?<![\w.]){word}(?!\w)", m)
            if hit and (word != "in" or re.match(r"^\s*for\b", m)):
                c = one_line(lines, i, line[:hit.start()] + typo + line[hit.end():])
                if c:
                    result.append(c)
                break
    return result


def slip_print_without_parens(lines, ctx):
    return each(lines, r"^\s*print\(.*\)\s*$",
                lambda l: (l[:l.index("print(")] + "print " + l[l.index("print(") + 6:].rstrip()[:-1])
                if masked(l).count("(") == masked(l).count(")") else None)


def slip_comma_missing(lines, ctx):
    def make(l):
        m = masked(l)
        at = m.find(", ")
        return l[:at] + l[at + 1:] if at > 0 and ("[" in m or "(" in m) else None
    return each(lines, r", ", make)


def slip_tab_mix(lines, ctx):
    result = []
    for i in range(1, len(lines)):
        line, prev = lines[i], lines[i - 1]
        if code(line) and code(prev) and indent(line) >= 4 and indent(line) == indent(prev) and not BLOCK.match(masked(prev)):
            c = one_line(lines, i, "\t" + line[4:])
            if c:
                result.append(c)
    return result


def slip_indent_missing(lines, ctx):
    result = []
    for i in range(len(lines) - 1):
        if BLOCK.match(masked(lines[i])) and code(lines[i + 1]):
            c = one_line(lines, i + 1, " " * indent(lines[i]) + lines[i + 1].lstrip())
            if c:
                result.append(c)
    return result


def slip_indent_unexpected(lines, ctx):
    result = []
    for i in range(1, len(lines)):
        if code(lines[i]) and indent(lines[i]) == 0 and code(lines[i - 1]) and indent(lines[i - 1]) == 0 \
                and not BLOCK.match(masked(lines[i - 1])):
            result.append(one_line(lines, i, "  " + lines[i]))
    return result


def slip_dedent_inconsistent(lines, ctx):
    result = []
    for i in range(1, len(lines)):
        if code(lines[i]) and indent(lines[i]) >= 4 and code(lines[i - 1]) and indent(lines[i - 1]) == indent(lines[i]) \
                and not BLOCK.match(masked(lines[i - 1])):
            result.append(one_line(lines, i, lines[i][2:]))
    return result


def slip_else_if(lines, ctx):
    return each(lines, r"^\s*elif\b", lambda l: replace_code(l, r"\belif\b", "else if"))


def slip_windows_path(lines, ctx):
    return each(lines, r"open\(\"", lambda l: l.replace('open("', 'open("C:\\Users\\ogrenci\\', 1))


def slip_decimal_comma(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(?<![\w.])(\d+)\.(\d+)(?![\w.])", m)
        return l[:hit.start()] + hit.group(1) + "," + hit.group(2) + l[hit.end():] if hit else None
    return each(lines, r"(?<![\w.])\d+\.\d+(?![\w.])", make)


def slip_implicit_multiplication(lines, ctx):
    return each(lines, r"\d \* \(", lambda l: replace_code(l, r"(\d) \* \(", lambda m: m.group(1) + "("))


def slip_quotes_missing(lines, ctx):
    def make(l):
        hit = re.search(r"print\(\"([A-Za-zçğıöşüÇĞİÖŞÜ]+)\"", l)
        return l[:hit.start()] + "print(" + hit.group(1) + l[hit.end():] if hit else None
    return each(lines, r"print\(", make)


def slip_comparison_reversed(lines, ctx):
    return each(lines, r">=|<=", lambda l: replace_code(l, r">=|<=", lambda m: "=>" if m.group(0) == ">=" else "=<"))


def slip_not_equal_diamond(lines, ctx):
    return each(lines, r"!=", lambda l: replace_code(l, r"!=", "<>"))


def slip_and_ampersand(lines, ctx):
    return each(lines, r" and | or ", lambda l: replace_code(l, r" and | or ", lambda m: " && " if "and" in m.group(0) else " || "))


def slip_plus_plus(lines, ctx):
    return each(lines, r"^\s*\w+ \+= 1\s*$", lambda l: replace_code(l, r"(\w+) \+= 1", lambda m: m.group(1) + "++"))


def slip_name_misspelt(lines, ctx):
    result = []
    for name, at in assigned_names(lines).items():
        if len(name) < 4:
            continue
        typo = name[:-2] + name[-1] if name[-2] != name[-1] else name[:-1]
        for i in range(at + 1, len(lines)):
            m = masked(lines[i])
            hit = re.search(rf"(?<![\w.]){re.escape(name)}(?!\w)(?!\s*=[^=])", m)
            if hit and code(lines[i]):
                result.append(one_line(lines, i, lines[i][:hit.start()] + typo + lines[i][hit.end():]))
                break
    return result


BUILTIN_TYPOS = {"print": "pirnt", "len": "lenght", "input": "inpt", "range": "rang", "sum": "toplam_", "str": "sting",
                 "float": "flot", "round": "roud", "max": "maks", "min": "mim"}


def slip_builtin_misspelt(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        for word, typo in BUILTIN_TYPOS.items():
            hit = re.search(rf"(?<![\w.]){word}\(", masked(line))
            if hit and code(line):
                result.append(one_line(lines, i, line[:hit.start()] + typo + line[hit.end() - 1:]))
                break
    return result


METHOD_TYPOS = {"append": "apend", "upper": "uppr", "split": "splt", "lower": "lowr", "replace": "replce",
                "strip": "strp", "items": "item", "sort": "sorted", "remove": "delete", "count": "cout",
                "keys": "key", "get": "gett", "write": "writ", "readlines": "readline_s", "join": "joın"}


def slip_method_misspelt(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        for word, typo in METHOD_TYPOS.items():
            hit = re.search(rf"\.{word}\(", masked(line))
            if hit and code(line):
                result.append(one_line(lines, i, line[:hit.start() + 1] + typo + line[hit.end() - 1:]))
                break
    return result


def slip_constant_case(lines, ctx):
    return each(lines, r"\b(True|False|None)\b",
                lambda l: replace_code(l, r"\b(True|False|None)\b", lambda m: m.group(1).lower()))


def slip_builtin_capitalised(lines, ctx):
    return each(lines, r"(?<![\w.])(print|len|input)\(",
                lambda l: replace_code(l, r"(?<![\w.])(print|len|input)\(", lambda m: m.group(1).capitalize() + "("))


def slip_text_plus_number(lines, ctx):
    return each(lines, r"\+ str\(", lambda l: re.sub(r"\+ str\(([^()]*(?:\([^()]*\))?[^()]*)\)", r"+ \1", l, count=1))


def slip_input_as_number(lines, ctx):
    return each(lines, r"(int|float)\(input\(", lambda l: re.sub(r"(int|float)\((input\(.*?\))\)", r"\2", l, count=1))


def stdin_values(ctx):
    return ctx["stdin"]


def top_level_input_index(lines, i):
    """The stdin line that the input() of line i reads, when every input() before it runs once."""
    count = 0
    for j in range(i):
        if "input(" in masked(lines[j]):
            if indent(lines[j]) > 0:
                return None
            count += masked(lines[j]).count("input(")
    return count if indent(lines[i]) == 0 else None


def stdin_slip(lines, ctx, pattern, value):
    result = []
    for i in sites(lines, pattern):
        k = top_level_input_index(lines, i)
        if k is not None and k < len(ctx["stdin"]):
            new_stdin = list(ctx["stdin"])
            new_stdin[k] = value(new_stdin[k])
            result.append((i, list(lines), new_stdin, []))
    return result


def slip_int_of_decimal(lines, ctx):
    return stdin_slip(lines, ctx, r"int\(input\(", lambda v: v + ".5")


def slip_int_of_letters(lines, ctx):
    return stdin_slip(lines, ctx, r"(int|float)\(input\(", lambda v: "on iki")


def slip_zero_entered(lines, ctx):
    return stdin_slip(lines, ctx, r"(int|float)\(input\(", lambda v: "0")


def slip_index_past_end(lines, ctx):
    out = each(lines, r"range\(len\(\w+\)\)", lambda l: re.sub(r"range\(len\((\w+)\)\)", r"range(len(\1) + 1)", l, count=1))
    out += each(lines, r"\w+\[-1\]", lambda l: re.sub(r"(\w+)\[-1\]", r"\1[len(\1)]", l, count=1))
    return out


def calls_of(lines, name):
    return [i for i in range(len(lines)) if re.search(rf"(?<![\w.]){name}\(", masked(lines[i]))
            and not lines[i].lstrip().startswith("def ")]


def slip_too_few_arguments(lines, ctx):
    result = []
    for name, (at, args) in defined_functions(lines).items():
        required = [a for a in args if "=" not in a]
        for i in calls_of(lines, name):
            m = re.search(rf"(?<![\w.]){name}\(([^()]*(?:\([^()]*\)[^()]*)*)\)", lines[i])
            if m and m.group(1).count(",") + 1 == len(required) and len(required) >= 1:
                parts = m.group(1).split(",")
                new_args = ",".join(parts[:-1]).strip()
                result.append(one_line(lines, i, lines[i][:m.start(1)] + new_args + lines[i][m.end(1):]))
                break
    return result


def slip_too_many_arguments(lines, ctx):
    result = []
    for name, (at, args) in defined_functions(lines).items():
        for i in calls_of(lines, name):
            m = re.search(rf"(?<![\w.]){name}\(([^()]*(?:\([^()]*\)[^()]*)*)\)", lines[i])
            if m and m.group(1).strip() and "=" not in m.group(1) and m.group(1).count(",") + 1 == len(args):
                result.append(one_line(lines, i, lines[i][:m.end(1)] + ", 1" + lines[i][m.end(1):]))
                break
    return result


def slip_return_missing(lines, ctx):
    return each(lines, r"^\s+return \S", lambda l: l.replace("return ", "", 1),
                where=lambda i, l: not re.match(r"^\s+return (True|False|1|0|\[\]|\"0\")\s*$", l))


def slip_import_missing(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        m = re.match(r"^import (\w+)\s*$", line)
        if m:
            out = list(lines)
            out[i] = ""
            uses = [j for j in range(len(lines)) if re.search(rf"\b{m.group(1)}\.", masked(lines[j]))]
            result.append((i, out, None, uses[:1]))
    return result


SHADOWABLE = ["sum", "max", "min", "len", "list", "str", "input", "round", "sorted"]


def slip_builtin_shadowed(lines, ctx):
    result = []
    names = assigned_names(lines)
    for name, at in names.items():
        if indent(lines[at]) != 0:
            continue
        for b in SHADOWABLE:
            calls = [j for j in range(at + 1, len(lines)) if re.search(rf"(?<![\w.]){b}\(", masked(lines[j]))]
            if calls and b not in names:
                out = list(lines)
                for j in range(at, len(lines)):
                    out[j] = re.sub(rf"(?<![\w.\"']){re.escape(name)}(?![\w\"'])", b, out[j])
                result.append((at, out, None, calls[:1]))
                break
    return result


def slip_recursion_without_base(lines, ctx):
    result = []
    for name, (at, args) in defined_functions(lines).items():
        body = [j for j in range(at + 1, len(lines)) if code(lines[j]) and indent(lines[j]) > 0]
        if not any(re.search(rf"(?<![\w.]){name}\(", masked(lines[j])) for j in body):
            continue
        for j in body:
            if re.match(r"^    if .*:\s*$", lines[j]) and j + 1 < len(lines) and lines[j + 1].strip().startswith("return"):
                out = list(lines)
                out[j] = ""
                out[j + 1] = ""
                calls = [k for k in body if k > j + 1 and re.search(rf"(?<![\w.]){name}\(", masked(lines[k]))]
                result.append((j, out, None, [at] + calls[:1]))
                break
    return result


def slip_self_missing(lines, ctx):
    return each(lines, r"^    def (?!__init__)\w+\(self", lambda l: re.sub(r"\(self,? ?", "(", l, count=1))


def slip_self_attribute_missing(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(?<![\w.])self\.(\w+)(?!\s*\()(?!\s*[-+]?=[^=])", m)
        return l[:hit.start()] + hit.group(1) + l[hit.end():] if hit else None
    return each(lines, r"self\.\w+", make, where=lambda i, l: indent(l) >= 8)


def slip_init_misspelt(lines, ctx):
    return each(lines, r"def __init__\(", lambda l: l.replace("__init__", "__int__", 1))


def slip_loop_over_number(lines, ctx):
    out = each(lines, r"^\s*for \w+ in range\((\w+)\):", lambda l: re.sub(r"range\((\w+)\)", r"\1", l, count=1))
    out += each(lines, r"^\s*for \w+ in range\(len\((\w+)\)\):", lambda l: re.sub(r"range\((len\(\w+\))\)", r"\1", l, count=1))
    return out


def slip_float_index(lines, ctx):
    return each(lines, r"\w+ // \w+", lambda l: replace_code(l, r"(\w+) // (\w+)", lambda m: m.group(1) + " / " + m.group(2)),
                where=lambda i, l: True)


def slip_append_assigned(lines, ctx):
    return each(lines, r"^\s*(\w+)\.append\(", lambda l: re.sub(r"^(\s*)(\w+)\.append\(", r"\1\2 = \2.append(", l, count=1))


def slip_key_misspelt(lines, ctx):
    return each(lines, r"\w+\[\"[^\"]{3,}\"\]",
                lambda l: re.sub(r"(\w+)\[\"([^\"]{3,})\"\]", lambda m: f'{m.group(1)}["{m.group(2)[:-1]}"]', l, count=1),
                where=lambda i, l: not re.match(r"^\s*\w+\[\"[^\"]*\"\]\s*=", l))


def slip_file_misspelt(lines, ctx):
    return each(lines, r"open\(\"[^\"]+\"", lambda l: re.sub(r"open\(\"([^\"]+)\.txt\"", r'open("\1s.txt"', l, count=1),
                where=lambda i, l: '"w"' not in l and "'w'" not in l)


def slip_length_of_number(lines, ctx):
    return each(lines, r"len\(str\(\w+\)\)", lambda l: re.sub(r"len\(str\((\w+)\)\)", r"len(\1)", l, count=1))


def slip_join_on_list(lines, ctx):
    return each(lines, r"\"[^\"]*\"\.join\((\w+)\)", lambda l: re.sub(r"(\"[^\"]*\")\.join\((\w+)\)", r"\2.join(\1)", l, count=1))


def slip_str_item_assignment(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        m = re.match(r"^(\s*)(\w+) = (\w+)\.upper\(\)\s*$|^(\s*)(\w+) = \"", line)
        if m and m.group(2):
            out = list(lines)
            out.insert(i + 1, f"{m.group(1)}{m.group(2)}[0] = \"X\"")
            result.append((i + 1, out, None, []))
    return result


def slip_method_without_call(lines, ctx):
    return each(lines, r"\.(upper|lower|strip)\(\)\s*\+", lambda l: re.sub(r"\.(upper|lower|strip)\(\)", r".\1", l, count=1))


def slip_missing_operand_colon_dict(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(\"~*\"): ", m)
        return l[:hit.end(1)] + " " + l[hit.end():] if hit and "{" in m else None
    return each(lines, r"\{\"", make)


def slip_assignment_reversed(lines, ctx):
    return each(lines, r"^\s*\w+ = \w+ [+*-] \w+\s*$",
                lambda l: re.sub(r"^(\s*)(\w+) = (\w+ [+*-] \w+)\s*$", r"\1\3 = \2", l))


def slip_global_counter(lines, ctx):
    """A function that updates a top-level counter without declaring it global."""
    result = []
    funcs = defined_functions(lines)
    for name, (at, args) in funcs.items():
        if not args:
            continue
        body_end = at + 1
        while body_end < len(lines) and (not lines[body_end].strip() or indent(lines[body_end]) > 0):
            body_end += 1
        out = list(lines)
        out.insert(at, "sayac = 0")
        out.insert(at + 1, "")
        out.insert(at + 3, "    sayac += 1")
        result.append((at + 3, out, None, []))
        break
    return result


SLIPS = {name[5:]: f for name, f in sorted(globals().items()) if name.startswith("slip_")}


# --- running -----------------------------------------------------------------------------------

def program_inputs(text):
    m = re.search(r"^# girdi: (.*)$", text, re.M)
    return [v.strip() for v in m.group(1).split("|")] if m else []


def run(python, source, stdin, name):
    with tempfile.TemporaryDirectory(prefix="talvo-hata-") as folder:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)
        env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "PYTHONIOENCODING": "utf-8"}
        compiled = subprocess.run([python, "-I", "-c",
                                   "import sys\nsrc=open(sys.argv[1],encoding='utf-8').read()\ncompile(src,sys.argv[1],'exec')",
                                   path], capture_output=True, env=env, cwd=folder, timeout=10)
        try:
            done = subprocess.run([python, "-I", path], input=("\n".join(stdin) + "\n").encode() if stdin else b"",
                                  capture_output=True, env=env, cwd=folder, timeout=5)
            out, err, code, timed_out = done.stdout, done.stderr, done.returncode, False
        except subprocess.TimeoutExpired as e:
            out, err, code, timed_out = e.stdout or b"", e.stderr or b"", -9, True
        report = err.decode("utf-8", "replace").replace(folder + "/", "/home/ogrenci/odev/")
        lines = [l for l in report.splitlines() if l.strip()]
        line_no = None
        for l in reversed(lines):
            m = re.search(r'File "/home/ogrenci/odev/[^"]+", line (\d+)', l)
            if m:
                line_no = int(m.group(1))
                break
        return {
            "compiles": compiled.returncode == 0,
            "compile_report": compiled.stderr.decode("utf-8", "replace").replace(folder + "/", "/home/ogrenci/odev/"),
            "output": out.decode("utf-8", "replace"),
            "exit": code,
            "timed_out": timed_out,
            "report": report,
            "error": lines[-1] if lines and code != 0 else "",
            "error_line": line_no,
        }


def mutants_of(python, program):
    """The failing mutants of one program, the kinds whose places all ran clean, and why the
    correct program itself fails (empty when it runs)."""
    text = open(os.path.join(PROGRAMS, program), encoding="utf-8").read()
    lines = text.split("\n")
    stdin = program_inputs(text)
    base = run(python, text, stdin, program)
    if base["exit"] != 0 or not base["compiles"]:
        return [], {}, base["error"] or "exit " + str(base["exit"])
    ctx = {"stdin": stdin, "program": program}
    found = []
    not_failing = {}
    for kind, slip in SLIPS.items():
        candidates = [c for c in slip(lines, ctx) if c]
        if not candidates:
            continue
        # One place per program and kind, chosen from their names; a place whose mutant does not
        # fail gives way to the next one.
        start = pick(program, kind, len(candidates))
        for step in range(len(candidates)):
            at, new_lines, new_stdin, extra = candidates[(start + step) % len(candidates)]
            source = "\n".join(new_lines)
            result = run(python, source, new_stdin if new_stdin is not None else stdin, program)
            if result["exit"] == 0 and not result["timed_out"]:
                not_failing[kind] = not_failing.get(kind, 0) + 1
                continue
            found.append({
                "id": f"{program[:-3]}/{kind}",
                "program": program,
                "kind": kind,
                "half": half_of(program, kind),
                "line": at + 1,
                "accept_lines": sorted({at + 1} | {e + 1 for e in extra}),
                "original_line": lines[at] if new_stdin is not None or len(new_lines) == len(lines) else "",
                "mutated_line": new_lines[at],
                "source": source,
                "original_source": text,
                "stdin": new_stdin if new_stdin is not None else stdin,
                "original_output": base["output"],
                "interpreter": result,
            })
            break
    return found, not_failing, ""


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    out_path = argv[1]
    python = argv[argv.index("--python") + 1] if "--python" in argv else "/usr/bin/python3"
    mutants = []
    dropped = {}
    programs = sorted(f for f in os.listdir(PROGRAMS) if f.endswith(".py"))
    # Programs in parallel (each slip runs the interpreter); the result does not depend on the order.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda p: mutants_of(python, p), programs))
    for program, (found, not_failing, failure) in zip(programs, results):
        if failure:
            print(f"{program}: the correct program fails: {failure}", file=sys.stderr)
            return 1
        mutants += found
        for kind, n in not_failing.items():
            dropped[kind] = dropped.get(kind, 0) + n
    kinds = sorted({m["kind"] for m in mutants})
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump({"programs": len(programs), "kinds": kinds, "mutants": mutants, "not_failing": dropped}, f,
                  ensure_ascii=False, indent=1)
    halves = {h: sum(1 for m in mutants if m["half"] == h) for h in ("gelistirme", "saklanan")}
    print(f"{len(programs)} programs, {len(kinds)} kinds, {len(mutants)} mutants "
          f"({halves['gelistirme']} gelistirme, {halves['saklanan']} saklanan)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
