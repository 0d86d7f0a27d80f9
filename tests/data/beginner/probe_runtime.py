#!/usr/bin/env python3
"""The interpreter's own run-time messages for the basic types, probed from the interpreter.

Calls every built-in function and every public method of str, list, dict, set, tuple, int,
float and None with wrong counts, types and values, and every binary operator over pairs of
values of those types; prints one JSON list of the distinct error lines ("TypeError: ...") they
raise, each with the expression that raised it. Run with the pinned interpreter: python3 -I.
"""
import builtins
import json
import operator
import sys

SAMPLES = {
    "str": "abc", "int": 3, "float": 2.5, "list": [1, 2], "tuple": (1, 2), "dict": {"a": 1},
    "set": {1, 2}, "NoneType": None, "bool": True,
}
ARGS = [(), ("x",), (1,), (1.5,), ([1],), (None,), ("x", "y"), (1, 2), ("x", 1), (1, "x"), (1, 2, 3, 4, 5),
        ({"a": 1},), (-1,), (10 ** 6,), ("",), ("3.5",)]
# What a learner's program must not do while being probed.
SKIP_BUILTINS = {"input", "print", "open", "exit", "quit", "help", "breakpoint", "exec", "eval", "compile",
                 "__import__", "__build_class__", "license", "credits", "copyright", "memoryview", "globals",
                 "locals", "vars", "dir", "id", "hash", "delattr", "setattr"}
BINARY = {"+": operator.add, "-": operator.sub, "*": operator.mul, "/": operator.truediv, "//": operator.floordiv,
          "%": operator.mod, "**": operator.pow, "<": operator.lt, ">": operator.gt, "<=": operator.le,
          ">=": operator.ge, "&": operator.and_, "|": operator.or_, "in": lambda a, b: a in b,
          "[]": lambda a, b: a[b]}

found = {}


def note(expr, f):
    try:
        r = f()
        if hasattr(r, "__next__"):
            next(iter(r), None)
    except RecursionError:
        return
    except Exception as e:  # the message is what is probed
        text = str(e)
        if "\n" in text or len(text) > 300:
            return
        line = f"{type(e).__name__}: {text}" if text else type(e).__name__
        found.setdefault(line, expr)


def main():
    for name in sorted(dir(builtins)):
        obj = getattr(builtins, name)
        if name.startswith("_") or name in SKIP_BUILTINS or not callable(obj) or isinstance(obj, type) and \
                issubclass(obj, BaseException):
            continue
        for args in ARGS:
            note(f"{name}{args!r}", lambda: obj(*args))
    for tname, sample in SAMPLES.items():
        for meth in sorted(dir(sample)):
            if meth.startswith("_"):
                continue
            for args in ARGS:
                value = type(sample)(sample) if tname not in ("NoneType",) else None
                bound = getattr(value, meth)
                if not callable(bound):
                    continue
                note(f"{tname}.{meth}{args!r}", lambda: bound(*args))
        for meth in ("nosuch", "append", "add", "upper", "keys", "split", "length"):
            note(f"{tname}.{meth}", lambda: getattr(sample, meth))
        note(f"{tname}()", lambda: sample())
        note(f"{tname}[0] = 1", lambda: operator.setitem(type(sample)(sample) if sample is not None else None, 0, 1))
        note(f"iter {tname}", lambda: iter(sample))
        note(f"a, b, c = {tname}", lambda: operator.itemgetter(0, 1, 2)(list(sample)) if hasattr(sample, "__iter__") else
             (lambda: [x for x in sample])())
    for a_name, a in SAMPLES.items():
        for b_name, b in SAMPLES.items():
            for op, f in BINARY.items():
                note(f"{a_name} {op} {b_name}", lambda: f(a, b))
    for expr, f in [("1 / 0", lambda: 1 / 0), ("1 % 0", lambda: 1 % 0), ("1 // 0", lambda: 1 // 0),
                    ("[][0]", lambda: [][0]), ("''[3]", lambda: ""[3]), ("()[3]", lambda: ()[3]),
                    ("{}['k']", lambda: {}["k"]), ("[].pop()", lambda: [].pop()), ("{}.popitem()", lambda: {}.popitem()),
                    ("set().pop()", lambda: set().pop()), ("int('3,5')", lambda: int("3,5")),
                    ("float('on')", lambda: float("on")), ("a, b = [1, 2, 3]", lambda: exec("a, b = [1, 2, 3]")),
                    ("a, b, c = [1, 2]", lambda: exec("a, b, c = [1, 2]")), ("x = 1; x()", lambda: exec("x = 1; x()")),
                    ("'x'.index('y')", lambda: "x".index("y")), ("[1].remove(2)", lambda: [1].remove(2))]:
        note(expr, f)
    json.dump([{"error": k, "expression": v} for k, v in sorted(found.items())], sys.stdout, ensure_ascii=False, indent=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
