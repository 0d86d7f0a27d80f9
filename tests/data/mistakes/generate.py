#!/usr/bin/env python3
"""Beginner mistakes made from correct programs.

Takes the correct programs of programs/ and applies the slips that first-year Python learners are
known to make (the frequent error messages and effective errors of introductory courses), one
slip of each kind per program where the kind applies (two places for a slip that fails only when
run), its place chosen from the program and the kind alone. A second generator names no kind:
random single-token edits (delete, insert or replace one token with a token of the language or a
name of the program) at random places, each from its own seed. Every mutant is run by the real
interpreter (-I, a throwaway folder, the program's own inputs on stdin and then end of file, a
time limit); only mutants that fail, at compile time or when run, are kept: they are the mistakes
a learner asks help for.

Held back whole ("saklanan"): every kind whose first byte of sha1("tur/<kind>") is divisible by
3, and the random edits of seeds RANDOM_HELD. Nobody reads the held-back mutants, their per-kind
figures or their misses; the benchmarks print only their totals. The rest is the development
part ("gelistirme").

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


def half_of(kind):
    return "saklanan" if hashlib.sha1(f"tur/{kind}".encode()).digest()[0] % 3 == 0 else "gelistirme"


RANDOM_DEVELOPMENT = range(0, 4)
RANDOM_HELD = range(4, 6)


def random_half(seed):
    return "saklanan" if seed in RANDOM_HELD else "gelistirme"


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


# --- run-time slips of a first-year course --------------------------------------------------------

def inside_range_loop(lines, i):
    """The list name of the `for V in range(len(L)):` loop around line i, with V."""
    for j in range(i - 1, -1, -1):
        if code(lines[j]) and indent(lines[j]) < indent(lines[i]):
            m = re.match(r"^\s*for (\w+) in range\(len\((\w+)\)\):", lines[j])
            return (m.group(1), m.group(2)) if m else None
    return None


def slip_index_off_by_one(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        loop = inside_range_loop(lines, i) if code(line) and indent(line) > 0 else None
        if loop:
            v, lst = loop
            new = replace_code(line, rf"(?<![\w.]){lst}\[{v}\]", f"{lst}[{v} + 1]")
            c = one_line(lines, i, new)
            if c:
                result.append(c)
    return result


def slip_range_of_list(lines, ctx):
    return each(lines, r"range\(len\(\w+\)\)", lambda l: replace_code(l, r"range\(len\((\w+)\)\)", r"range(\1)"))


def slip_key_case_changed(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(\w+)\[([\"'])~+\2\](?!\s*=[^=])", m)
        if not hit:
            return None
        key_at = hit.start(2) + 1
        key = l[key_at:hit.end() - 2]
        other = key.capitalize() if key[:1].islower() else key.lower()
        if other == key:
            other = key + "_"
        return l[:key_at] + other + l[hit.end() - 2:]
    return each(lines, r"\w+\[[\"']~+[\"']\]", make)


def slip_get_as_index(lines, ctx):
    return each(lines, r"\.get\(", lambda l: replace_code(l, r"(\w+)\.get\(([^(),]+), [^()]+\)", r"\1[\2]"))


def slip_number_literal_quoted(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(?<=[-+/%] )(\d+)(?![\w.])|(?<![\w.])(\d+)(?= [-+/%] )", m)
        if not hit or re.match(r"^\s*(for|while|if|elif|def|class|return)\b", m):
            return None
        return l[:hit.start()] + '"' + hit.group(0) + '"' + l[hit.end():]
    return each(lines, r"[-+/%] \d|\d [-+/%] ", make)


def slip_print_comma_to_plus(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"print\(\"~*\"(, )(?![\"])", m)
        return l[:hit.start(1)] + " + " + l[hit.end(1):] if hit else None
    return each(lines, r"print\(\"", make)


def slip_print_instead_of_return(lines, ctx):
    return each(lines, r"^\s+return \S", lambda l: re.sub(r"^(\s+)return (.*?)\s*$", r"\1print(\2)", l),
                where=lambda i, l: not re.match(r"^\s+return (True|False)\s*$", l))


def slip_sort_result_assigned(lines, ctx):
    out = each(lines, r"^\s*\w+ = sorted\(\w+\)", lambda l: re.sub(r"^(\s*)(\w+) = sorted\((\w+)\)", r"\1\2 = \3.sort()", l, count=1))
    out += each(lines, r"^\s*\w+\.sort\(\)\s*$", lambda l: re.sub(r"^(\s*)(\w+)\.sort\(\)", r"\1\2 = \2.sort()", l))
    return out


def slip_method_not_called(lines, ctx):
    return each(lines, r"\.\w+\(\)", lambda l: replace_code(l, r"\.(\w+)\(\)", r".\1"),
                where=lambda i, l: not re.match(r"^\s*\w+(\.\w+)*\.\w+\(\)\s*$", l))


def slip_function_not_called(lines, ctx):
    result = []
    for name, (at, args) in defined_functions(lines).items():
        for i in calls_of(lines, name):
            new = replace_code(lines[i], rf"(?<![\w.]){name}\(([^()]*)\)", name)
            if new and not re.match(rf"^\s*{name}\s*$", new):
                c = one_line(lines, i, new)
                if c:
                    result.append(c)
                break
    return result


def slip_input_not_called(lines, ctx):
    return each(lines, r"(int|float)\(input\(", lambda l: re.sub(r"(int|float)\(input\((\"[^\"]*\")?\)\)", r"\1(input)", l, count=1))


OTHER_LANGUAGE = [(r"(?<![\w.])len\((\w+)\)", r"\1.length"), (r"\.append\(", ".push("), (r"\.upper\(\)", ".toUpperCase()"),
                  (r"\.lower\(\)", ".toLowerCase()"), (r"\.strip\(\)", ".trim()"), (r"\.split\(", ".explode(")]


def slip_method_from_other_language(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        if not code(line):
            continue
        for pattern, repl in OTHER_LANGUAGE:
            new = replace_code(line, pattern, repl)
            if new:
                result.append(one_line(lines, i, new))
                break
    return result


def slip_method_of_other_type(lines, ctx):
    swaps = [(r"\.append\(", ".add("), (r"\.add\(", ".append("), (r"\.items\(\)", ".values().items()"),
             (r"\.pop\(", ".remove(") ]
    result = []
    for i, line in enumerate(lines):
        for pattern, repl in swaps:
            new = replace_code(line, pattern, repl) if code(line) else None
            if new:
                result.append(one_line(lines, i, new))
                break
    return result


def slip_unpack_count(lines, ctx):
    out = each(lines, r"^\s*for \w+, \w+ in ", lambda l: re.sub(r"^(\s*)for (\w+), (\w+) in ", r"\1for \2, \3, fazla in ", l, count=1))
    out += each(lines, r"^\s*\w+, \w+ = ", lambda l: re.sub(r"^(\s*)(\w+), (\w+) = ", r"\1\2, \3, fazla = ", l, count=1))
    return out


def slip_empty_set_braces(lines, ctx):
    return each(lines, r"= set\(\)", lambda l: l.replace("set()", "{}", 1))


def slip_set_indexed(lines, ctx):
    return each(lines, r"sorted\((\w+)\)", lambda l: replace_code(l, r"sorted\((\w+)\)", r"\1"),
                where=lambda i, l: True)


def slip_format_arg_missing(lines, ctx):
    def make(l):
        hit = re.search(r"\.format\(([^()]*(?:\([^()]*\)[^()]*)*)\)", l)
        if not hit:
            return None
        args = hit.group(1).split(", ")
        return l[:hit.start(1)] + ", ".join(args[:-1]) + l[hit.end(1):]
    return each(lines, r"\.format\(", make)


def slip_percent_format(lines, ctx):
    return each(lines, r"\" % ", lambda l: re.sub(r"%(\.\d)?[dfs]", lambda m: m.group(0) + " %d", l, count=1))


def slip_date_invalid(lines, ctx):
    def make(l):
        hit = re.search(r"date\((\w+(?: \+ \d+)?), (\d+), (\d+)\)", l)
        return l[:hit.start(2)] + "13" + l[hit.end(2):] if hit else None
    return each(lines, r"date\(", make)


def slip_date_module_called(lines, ctx):
    return each(lines, r"datetime\.date\(", lambda l: l.replace("datetime.date(", "datetime(", 1))


def slip_date_format_mismatch(lines, ctx):
    return each(lines, r"strptime\(", lambda l: re.sub(r"\"%d\.%m\.%Y\"", '"%d/%m/%Y"', l, count=1))


def slip_file_mode_swapped(lines, ctx):
    out = each(lines, r"open\(", lambda l: re.sub(r"([\"'])w\1", r'"r"', l, count=1) if re.search(r"[\"']w[\"']", l) else None)
    out += each(lines, r"open\(", lambda l: re.sub(r"([\"'])r\1", r'"w"', l, count=1) if re.search(r"[\"']r[\"']", l)
                else (l.replace('", encoding', '", "w", encoding', 1) if '"w"' not in l and "encoding" in l else None))
    return out


def defined_classes(lines):
    out = {}
    for i, line in enumerate(lines):
        m = re.match(r"^class (\w+)", line)
        if m:
            for j in range(i + 1, len(lines)):
                if code(lines[j]) and indent(lines[j]) == 0:
                    break
                d = re.match(r"^    def (\w+)\(self,? ?(.*)\):", lines[j])
                if d:
                    out.setdefault(m.group(1), {})[d.group(1)] = [a for a in d.group(2).split(",") if a.strip()]
    return out


def slip_constructor_args(lines, ctx):
    result = []
    for cls, methods in defined_classes(lines).items():
        if not methods.get("__init__"):
            continue
        new_lines = each(lines, rf"(?<![\w.]){cls}\(", lambda l: re.sub(rf"(?<![\w.]){cls}\(([^()]*?)(, [^(),]+)\)", rf"{cls}(\1)", l, count=1),
                         where=lambda i, l: not l.startswith("class "))
        result += new_lines
    return result


def slip_method_on_class(lines, ctx):
    result = []
    classes = defined_classes(lines)
    for i, line in enumerate(lines):
        m = re.match(r"^(\w+) = (\w+)\(", line)
        if m and m.group(2) in classes:
            obj, cls = m.group(1), m.group(2)
            for j in range(i + 1, len(lines)):
                new = replace_code(lines[j], rf"(?<![\w.]){obj}\.(\w+)\(", rf"{cls}.\1(") if code(lines[j]) else None
                if new:
                    result.append(one_line(lines, j, new))
                    break
    return result


def slip_attribute_misspelt(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(?<![\w.])(?!self\b)([a-z]\w*)\.([a-z]\w{3,})(?![\w(])", m)
        if not hit or hit.group(1) in ("math", "random", "datetime", "time", "string", "os", "sys"):
            return None
        a = hit.group(2)
        return l[:hit.start(2)] + a[:-1] + l[hit.end(2):]
    return each(lines, r"\w\.\w+", make)


MODULE_TYPOS = {"sqrt": "karekok", "randint": "randInt", "choice": "choise", "floor": "flor", "pow": "power",
                "shuffle": "shufle", "time": "zaman", "date": "Date", "today": "bugun", "ceil": "ciel", "pi": "PI"}


def slip_module_attribute_misspelt(lines, ctx):
    def make(l):
        m = masked(l)
        hit = re.search(r"(?<![\w.])(math|random|datetime|time)\.(\w+)", m)
        if not hit or hit.group(2) not in MODULE_TYPOS:
            return None
        return l[:hit.start(2)] + MODULE_TYPOS[hit.group(2)] + l[hit.end(2):]
    return each(lines, r"(math|random|datetime|time)\.\w+", make)


def slip_from_import_missing(lines, ctx):
    result = []
    for i, line in enumerate(lines):
        m = re.match(r"^from \w+ import (\w+)\s*$", line)
        if m:
            out = list(lines)
            out[i] = ""
            uses = [j for j in range(i + 1, len(lines)) if re.search(rf"(?<![\w.]){m.group(1)}\b", masked(lines[j]))]
            result.append((i, out, None, uses[:1]))
    return result


def slip_loop_changes_dict(lines, ctx):
    return each(lines, r"^\s*for .* in list\(\w+(\.keys\(\))?\):", lambda l: re.sub(r"list\((\w+(?:\.keys\(\))?)\)", r"\1", l, count=1))


def slip_list_plus_item(lines, ctx):
    return each(lines, r"^\s*\w+\.append\(", lambda l: re.sub(r"^(\s*)(\w+)\.append\((.*)\)\s*$", r"\1\2 = \2 + \3", l, count=1))


def slip_decimal_comma_entered(lines, ctx):
    return stdin_slip(lines, ctx, r"float\(input\(", lambda v: v.replace(".", ",") if "." in v else v + ",5")


def slip_empty_input(lines, ctx):
    return stdin_slip(lines, ctx, r"(int|float)\(input\(", lambda v: "")


def slip_none_compared(lines, ctx):
    """A function whose last return is dropped, its value compared or counted."""
    return each(lines, r"^    return \w+ [-+*/] \w+|^    return \w+\(", lambda l: re.sub(r"^(\s+)return (.*)$", r"\1sonuc = \2", l))


SLIPS = {name[5:]: f for name, f in sorted(globals().items()) if name.startswith("slip_")}



# --- what a right explanation names ------------------------------------------------------------

# The construct a kind is about, in the words a right explanation uses (beside the slipped token
# and what stood there).
CONSTRUCT = {
    "append_assigned": ["append", "None"], "builtin_shadowed": ["değişken", "fonksiyon"],
    "global_counter": ["global"], "import_missing": ["import"], "from_import_missing": ["import"],
    "index_past_end": ["indeks", "sıra"], "index_off_by_one": ["indeks", "sıra"], "range_of_list": ["range", "len"],
    "init_misspelt": ["__init__"], "input_as_number": ["int", "float", "input"], "int_of_decimal": ["int", "float"],
    "int_of_letters": ["int", "float", "sayı"], "zero_entered": ["sıfır", "0"], "decimal_comma_entered": ["float", "nokta"],
    "empty_input": ["int", "float", "boş"], "key_misspelt": ["anahtar"], "key_case_changed": ["anahtar"],
    "get_as_index": ["anahtar", "get"], "loop_over_number": ["range"], "recursion_without_base": ["özyineleme", "kendini"],
    "return_missing": ["return", "None"], "print_instead_of_return": ["return", "None"],
    "none_compared": ["return", "None"], "sort_result_assigned": ["sort", "None"],
    "self_missing": ["self"], "self_attribute_missing": ["self"], "method_not_called": ["()", "çağır"],
    "method_without_call": ["()", "çağır"], "function_not_called": ["()", "çağır"], "input_not_called": ["input()", "çağır"],
    "number_literal_quoted": ["metin", "sayı"], "print_comma_to_plus": ["metin", "sayı", "str"],
    "text_plus_number": ["str", "metin"], "empty_set_braces": ["set", "küme", "sözlük"],
    "set_indexed": ["küme", "set", "sorted"], "format_arg_missing": ["format", "{}"], "percent_format": ["%"],
    "date_invalid": ["ay", "tarih", "13"], "date_module_called": ["datetime.date", "modül"],
    "date_format_mismatch": ["biçim", "%d"], "file_mode_swapped": ["dosya", "kip", "\"w\"", "\"r\""],
    "file_misspelt": ["dosya"], "constructor_args": ["__init__", "argüman"], "method_on_class": ["self", "nesne"],
    "attribute_misspelt": ["nitelik", "özellik"], "module_attribute_misspelt": ["modül"],
    "loop_changes_dict": ["list(", "döngü"], "list_plus_item": ["append", "liste"], "unpack_count": ["değer", "açma"],
    "too_few_arguments": ["argüman"], "too_many_arguments": ["argüman"], "float_index": ["//", "tam sayı"],
    "length_of_number": ["len", "str"], "join_on_list": ["join"], "method_of_other_type": ["metod", "yöntem"],
    "method_from_other_language": ["len", "append", "upper", "lower", "strip", "split"],
    # Slips the interpreter finds before the run: the sign or the layout they are about.
    "colon_missing": [":", "iki nokta"], "assign_for_equals": ["==", "="], "paren_unclosed": ["(", ")", "parantez"],
    "paren_extra": [")", "parantez"], "bracket_unclosed": ["[", "]", "köşeli"], "quote_unclosed": ["tırnak"],
    "quote_mismatch": ["tırnak"], "keyword_misspelt": [], "print_without_parens": ["print(", "parantez"],
    "comma_missing": [",", "virgül"], "tab_mix": ["sekme", "tab", "girinti"], "indent_missing": ["girinti"],
    "indent_unexpected": ["girinti"], "dedent_inconsistent": ["girinti"], "else_if": ["elif"],
    "windows_path": ["\\", "ters bölü"], "decimal_comma": ["nokta", "virgül"], "implicit_multiplication": ["*", "çarp"],
    "quotes_missing": ["tırnak"], "comparison_reversed": [">=", "<="], "not_equal_diamond": ["!="],
    "and_ampersand": ["and", "or"], "plus_plus": ["+= 1"], "constant_case": ["True", "False", "None"],
    "builtin_capitalised": ["küçük harf"], "missing_operand_colon_dict": [":", "iki nokta"],
    "assignment_reversed": ["="], "str_item_assignment": ["metin", "değiştirilemez"],
}


def changed_stretch(original, mutated):
    """Where the lines part and the stretch each holds there: (start, end in mutated, end in
    original)."""
    start = 0
    while start < len(original) and start < len(mutated) and original[start] == mutated[start]:
        start += 1
    end_o, end_m = len(original), len(mutated)
    while end_o > start and end_m > start and original[end_o - 1] == mutated[end_m - 1]:
        end_o -= 1
        end_m -= 1
    return start, end_m, end_o


def word_at(line, b, e):
    """The stretch b..e of the line, widened to the whole word it is part of (so that "pirnt"
    counts, not "i"); an empty stretch inside a word is that word."""
    word = lambda c: c.isalnum() or c == "_"
    if b == e and not (0 < b < len(line) and word(line[b - 1]) and word(line[b])):
        return ""
    while b > 0 and word(line[b - 1]) and (b == e or word(line[b])):
        b -= 1
    while e < len(line) and word(line[e]) and (e == b or word(line[e - 1])):
        e += 1
    return line[b:e].strip()


def names_of(kind, original_line, mutated_line):
    """The words of which a right explanation names one: the slipped token, what stood there, or
    the kind's construct."""
    words = []
    if original_line:
        start, end_m, end_o = changed_stretch(original_line, mutated_line)
        words = [w for w in (word_at(mutated_line, start, end_m), word_at(original_line, start, end_o)) if w.strip()]
    return sorted(set(words + CONSTRUCT.get(kind, [])))


# --- random single-token edits -------------------------------------------------------------------

LANGUAGE_TOKENS = sorted(set(keyword.kwlist) - {"async", "await"}) + [
    "(", ")", "[", "]", "{", "}", ":", ",", ".", "=", "==", "!=", "<", ">", "<=", ">=", "+", "-", "*", "/",
    "//", "%", "+=", "-=", "\"", "'", "print", "input", "int", "str", "len", "range", "0", "1"]


def code_tokens(text):
    import io
    import tokenize
    skip = {tokenize.NEWLINE, tokenize.NL, tokenize.INDENT, tokenize.DEDENT, tokenize.ENDMARKER, tokenize.COMMENT,
            tokenize.ENCODING}
    try:
        return [t for t in tokenize.generate_tokens(io.StringIO(text).readline) if t.type not in skip]
    except (tokenize.TokenError, IndentationError, SyntaxError):
        return []


def joined(left, piece, right):
    """`piece` put between two stretches of a line, spaced so that it stays a token of its own."""
    word = lambda c: c.isalnum() or c == "_"
    if left and piece and word(left[-1]) and word(piece[0]):
        piece = " " + piece
    if right and piece and word(right[0]) and word(piece[-1]):
        piece = piece + " "
    return left + piece + right


def random_edit(rng, lines, tokens, names):
    t = tokens[rng.randrange(len(tokens))]
    (row, col), (erow, ecol) = t.start, t.end
    if row != erow:
        return None
    i = row - 1
    line = lines[i]
    op = rng.choice(["delete", "insert", "replace"])
    pool = LANGUAGE_TOKENS + names
    piece = pool[rng.randrange(len(pool))]
    if op == "delete":
        new = line[:col] + line[ecol:]
        if not new.strip():
            return None
    elif op == "insert":
        new = joined(line[:col], piece, line[col:])
    else:
        if piece == t.string:
            return None
        new = joined(line[:col], piece, line[ecol:])
    return (i, new, op, t.string, piece if op != "delete" else "")


def random_mutants(python, program, text, lines, stdin, base):
    import random
    tokens = code_tokens(text)
    if not tokens:
        return []
    names = sorted({t.string for t in tokens if t.type == 1 and not keyword.iskeyword(t.string)})
    found = []
    for seed in list(RANDOM_DEVELOPMENT) + list(RANDOM_HELD):
        rng = random.Random(f"{program}/{seed}")
        for attempt in range(12):  # bounded: a seed may find no failing edit
            edit = random_edit(rng, lines, tokens, names)
            if not edit or edit[1] == lines[edit[0]]:
                continue
            i, new, op, old_token, new_token = edit
            out = list(lines)
            out[i] = new
            source = "\n".join(out)
            result = run(python, source, stdin, program)
            if result["exit"] == 0 and not result["timed_out"]:
                continue
            found.append({
                "id": f"{program[:-3]}/rastgele/{seed}",
                "program": program,
                "kind": "rastgele_" + op,
                "generator": "rastgele",
                "seed": seed,
                "half": random_half(seed),
                "line": i + 1,
                "accept_lines": [i + 1],
                "original_line": lines[i],
                "mutated_line": new,
                "names": sorted({w for w in (old_token, new_token) if w.strip()}),
                "source": source,
                "original_source": text,
                "stdin": stdin,
                "original_output": base["output"],
                "interpreter": result,
            })
            break
    return found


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
        # fail gives way to the next one. A slip that fails only when run takes a second place
        # on another line.
        start = pick(program, kind, len(candidates))
        taken = []
        for step in range(len(candidates)):
            at, new_lines, new_stdin, extra = candidates[(start + step) % len(candidates)]
            if at in taken:
                continue
            source = "\n".join(new_lines)
            result = run(python, source, new_stdin if new_stdin is not None else stdin, program)
            if result["exit"] == 0 and not result["timed_out"]:
                not_failing[kind] = not_failing.get(kind, 0) + 1
                continue
            original_line = lines[at] if new_stdin is not None or len(new_lines) == len(lines) else ""
            found.append({
                "id": f"{program[:-3]}/{kind}" + (f"/{len(taken) + 1}" if taken else ""),
                "program": program,
                "kind": kind,
                "generator": "tur",
                "half": half_of(kind),
                "line": at + 1,
                "accept_lines": sorted({at + 1} | {e + 1 for e in extra}),
                "original_line": original_line,
                "mutated_line": new_lines[at],
                "names": names_of(kind, original_line, new_lines[at]),
                "source": source,
                "original_source": text,
                "stdin": new_stdin if new_stdin is not None else stdin,
                "original_output": base["output"],
                "interpreter": result,
            })
            taken.append(at)
            if not result["compiles"] or len(taken) >= 2:
                break
    found += random_mutants(python, program, text, lines, stdin, base)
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
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda p: mutants_of(python, p), programs))
    for program, (found, not_failing, failure) in zip(programs, results):
        if failure:
            print(f"{program}: the correct program fails: {failure}", file=sys.stderr)
            return 1
        mutants += found
        for kind, n in not_failing.items():
            dropped[kind] = dropped.get(kind, 0) + n
    kinds = sorted({m["kind"] for m in mutants if m["generator"] == "tur"})
    held_kinds = sorted({m["kind"] for m in mutants if m["generator"] == "tur" and m["half"] == "saklanan"})
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump({"programs": len(programs), "kinds": kinds, "held_back_kinds": len(held_kinds), "mutants": mutants,
                   "not_failing": dropped}, f, ensure_ascii=False, indent=1)
    by_kind = [m for m in mutants if m["generator"] == "tur"]
    runtime = sum(1 for m in by_kind if m["interpreter"]["compiles"])
    runtime_kinds = len({m["kind"] for m in by_kind if m["interpreter"]["compiles"]})
    rnd = [m for m in mutants if m["generator"] == "rastgele"]
    part = lambda ms, h: sum(1 for m in ms if m["half"] == h)
    print(f"{len(programs)} programs; by kind: {len(kinds)} kinds ({len(held_kinds)} held back whole), "
          f"{len(by_kind)} mutants ({part(by_kind, 'gelistirme')} gelistirme, {part(by_kind, 'saklanan')} saklanan), "
          f"{runtime} fail when run ({100.0 * runtime / max(1, len(by_kind)):.1f} %) over {runtime_kinds} kinds; "
          f"random edits: {len(rnd)} ({part(rnd, 'gelistirme')} gelistirme, {part(rnd, 'saklanan')} saklanan), "
          f"{sum(1 for m in rnd if m['interpreter']['compiles'])} fail when run")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
