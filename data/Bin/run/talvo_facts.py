# The facts of a failed run, for Talvo's explainer: loaded by talvo_run.py (never imported from
# the program's folder) with built-ins of its own. For the innermost frame of the learner's file,
# each name and each sub-expression of the line where the program stopped that can be read without
# calling anything of the program: names from the frame's dicts, attributes as the instance or its
# class keeps them (never a property, __getattr__ or __getattribute__), subscripts of built-in
# containers with a literal or a name as index; never a call. Each with its type, a short
# representation (at most 80 characters, written here and only for values of built-in types) and
# the length of a built-in sequence or map (of a module, the file it was loaded from and whether
# its name is a standard module's); for an IndexError or KeyError the index or key and the
# length or keys it missed; the line where each name of the line last got a value, above it.
# Types are compared by identity only: an == of a program's class could run its code.


def one_of(t, kinds):
    for k in kinds:
        if k is t:
            return True
    return False


def facts(source_bytes, path, error, tb, run_id):
    # The facts of the innermost frame of `path` in `tb`, as JSON text; None when there is none.
    import ast
    import json
    import sys
    import types

    last = None
    while tb is not None:
        if tb.tb_frame.f_code.co_filename == path:
            last = tb
        tb = tb.tb_next
    if last is None or len(source_bytes) > 2 * 1024 * 1024:
        return None
    frame = last.tb_frame
    line = last.tb_lineno
    import importlib.util
    source = importlib.util.decode_source(source_bytes)
    tree = ast.parse(source_bytes, path)
    lines = source.splitlines()
    if line < 1 or line > len(lines):
        return None

    missing = object()
    get_dict = type.__dict__["__dict__"].__get__
    get_mro = type.__dict__["__mro__"].__get__
    get_name = type.__dict__["__name__"].__get__
    sized = (str, bytes, bytearray, list, tuple, dict, set, frozenset, range)
    scalars = (int, float, complex, bool, type(None), str, bytes)
    key_scalars = (int, float, bool, type(None), str, bytes)

    def type_name(value):
        return get_name(type(value))

    def length(value):
        # Through the built-in base's own slot: a subclass's __len__ never runs.
        mro = get_mro(type(value))
        for base in sized:
            if one_of(base, mro):
                return base.__len__(value)
        return None

    def safe_repr(value, room=80, depth=0):
        # Only values of built-in types, written by this runner; None when it cannot be.
        t = type(value)
        if t is bool or value is None or t is float or t is complex:
            return repr(value)
        if t is int:
            if value.bit_length() > 4000:
                return None
            return repr(value)
        if t is str or t is bytes:
            if len(value) <= room:
                text = repr(value)
                if len(text) <= room:
                    return text
            return repr(value[:max(room - 6, 1)]) + "..."
        if t is range:
            return repr(value)
        if t is types.FunctionType or t is types.BuiltinFunctionType:
            name = t.__dict__["__name__"].__get__(value) if "__name__" in t.__dict__ else None
            if type(name) is not str:
                return None
            return ("<function %s>" if t is types.FunctionType else "<built-in function %s>") % name
        if t is types.ModuleType:
            name = get_dict(t)["__dict__"].__get__(value).get("__name__")
            return "<module %r>" % name if type(name) is str else None
        if one_of(type, get_mro(t)):
            return "<class %r>" % get_name(value)
        if one_of(t, (list, tuple, set, frozenset, dict)):
            if depth >= 3:
                return "..."
            parts = []
            used = 0
            count = 0
            items = dict.items(value) if t is dict else value
            for item in items:
                if count >= 6 or used > room:
                    parts.append("...")
                    break
                if t is dict:
                    k = safe_repr(item[0], 20, depth + 1)
                    v = safe_repr(item[1], 20, depth + 1)
                    if k is None or v is None:
                        return None
                    part = k + ": " + v
                else:
                    part = safe_repr(item, 20, depth + 1)
                    if part is None:
                        return None
                parts.append(part)
                used += len(part) + 2
                count += 1
            body = ", ".join(parts)
            if t is list:
                return "[" + body + "]"
            if t is tuple:
                return "(" + body + ("," if count == 1 and len(parts) == 1 else "") + ")"
            if t is dict:
                return "{" + body + "}"
            if not parts:
                return get_name(t) + "()"
            return ("{" + body + "}") if t is set else ("frozenset({" + body + "})")
        return None

    def module_origin(module):
        # The file a module was loaded from, and whether its name is one of the standard library's:
        # a learner's random.py beside the program stands in for the real random.
        d = get_dict(types.ModuleType)["__dict__"].__get__(module)
        if type(d) is not dict:
            return {}
        origin = {}
        where = d.get("__file__")
        if type(where) is str and 0 < len(where) <= 1024:
            origin["file"] = where
        name = d.get("__name__")
        standard = getattr(sys, "stdlib_module_names", None)
        if type(name) is str and type(standard) is frozenset:
            origin["std"] = name.split(".")[0] in standard
        return origin

    def short(value):
        text = safe_repr(value)
        if text is None:
            return None
        if len(text) > 80:
            text = text[:77] + "..."
        return text

    # --- the names of the frame, read from its dicts only
    try:
        frame_locals = frame.f_locals
    except Exception:
        frame_locals = {}
    frame_globals = frame.f_globals

    def lookup(name):
        try:
            if name in frame_locals:
                return frame_locals[name]
        except Exception:
            return missing
        if type(frame_globals) is dict and name in frame_globals:
            return frame_globals[name]
        return missing

    def attribute(obj, attr):
        # An attribute as the instance or its class keeps it, never through a descriptor of
        # the program (a property), __getattr__ or __getattribute__.
        t = type(obj)
        if t is types.ModuleType:
            d = get_dict(t)["__dict__"].__get__(obj)
            return d[attr] if type(d) is dict and attr in d else missing
        is_class = one_of(type, get_mro(t))
        owner = missing
        for klass in (get_mro(obj) if is_class else get_mro(t)):
            kd = get_dict(klass)
            if attr in kd:
                owner = kd[attr]
                break
        described = owner is not missing and any(
            "__get__" in get_dict(k) for k in get_mro(type(owner)))
        data = owner is not missing and any(
            "__set__" in get_dict(k) or "__delete__" in get_dict(k) for k in get_mro(type(owner)))
        if not is_class:
            if data:
                if type(owner) is types.MemberDescriptorType:
                    try:
                        return owner.__get__(obj, t)
                    except AttributeError:
                        return missing
                return missing
            slot = missing
            for klass in get_mro(t):
                kd = get_dict(klass)
                if "__dict__" in kd:
                    slot = kd["__dict__"]
                    break
            if slot is not missing and type(slot) is types.GetSetDescriptorType:
                inst = slot.__get__(obj, t)
                if type(inst) is dict and attr in inst:
                    return inst[attr]
        if owner is missing:
            return missing
        if not described:
            return owner
        if type(owner) is types.FunctionType:
            return Method(owner, is_class)
        if one_of(type(owner), (types.MethodDescriptorType, types.WrapperDescriptorType, types.BuiltinFunctionType)):
            return Method(owner, True, True)
        return missing

    misses = {}

    def item(container, key, node):
        t = type(container)
        if one_of(t, (list, tuple, str, bytes, bytearray, range)):
            if not one_of(type(key), (int, bool)):
                return missing
            n = t.__len__(container)
            if -n <= key < n:
                return t.__getitem__(container, key)
            misses[id(node)] = {"kind": "index", "index": int(key), "length": n}
            return missing
        if t is dict:
            if not safe_key(key):
                return missing
            n = dict.__len__(container)
            if n > 100000:
                return missing
            for k in container:
                if not safe_key(k):
                    return missing
            if dict.__contains__(container, key):
                return dict.__getitem__(container, key)
            keys = []
            for k in container:
                if len(keys) >= 20:
                    break
                text = safe_repr(k, 40)
                if text is not None:
                    keys.append(text[:40])
            misses[id(node)] = {"kind": "key", "key": short(key), "key_type": type_name(key),
                                "length": n, "keys": keys, "more": n - len(keys)}
            return missing
        return missing

    def safe_key(key):
        t = type(key)
        if one_of(t, key_scalars):
            return True
        if t is tuple and len(key) <= 8:
            return all(one_of(type(k), key_scalars) for k in key)
        return False

    # --- the failing line's expressions, in the frame's own scope
    comprehension_frame = frame.f_code.co_name in ("<listcomp>", "<setcomp>", "<dictcomp>", "<genexpr>")
    lambda_frame = frame.f_code.co_name == "<lambda>"
    nested = (ast.Lambda, ast.ListComp, ast.SetComp, ast.DictComp, ast.GeneratorExp)

    found = []

    def spans(node):
        return node.lineno <= line <= getattr(node, "end_lineno", node.lineno)

    def visit(node, inside):
        for child in ast.iter_child_nodes(node):
            if isinstance(child, ast.stmt) and not spans(child):
                continue
            deeper = inside or (isinstance(child, nested) and not (comprehension_frame or lambda_frame))
            if isinstance(child, ast.expr) and not deeper and spans(child):
                found.append(child)
            visit(child, deeper)

    visit(tree, False)

    values = {}

    def evaluate(node):
        key = id(node)
        if key in values:
            return values[key]
        result = missing
        if isinstance(node, ast.Constant):
            result = node.value
        elif isinstance(node, ast.Name) and isinstance(node.ctx, ast.Load):
            result = lookup(node.id)
        elif isinstance(node, ast.Attribute) and isinstance(node.ctx, ast.Load):
            base = evaluate(node.value)
            if base is not missing and type(base) is not Method:
                result = attribute(base, node.attr)
        elif isinstance(node, ast.Subscript) and isinstance(node.ctx, (ast.Load, ast.Store)):
            index = node.slice
            if type(index).__name__ == "Index":  # 3.8 wraps the index
                index = index.value
            if isinstance(index, ast.expr) and not isinstance(index, ast.Slice):
                base = evaluate(node.value)
                k = evaluate(index)
                if base is not missing and k is not missing and type(base) is not Method:
                    result = item(base, k, node)
        elif isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
            operand = evaluate(node.operand)
            if one_of(type(operand), (int, float)) and not (type(operand) is int and operand.bit_length() > 4000):
                result = -operand if isinstance(node.op, ast.USub) else operand
        values[key] = result
        return result

    def text_of(node):
        segment = ast.get_source_segment(source, node)
        if segment is None:
            return None
        segment = " ".join(segment.split())
        return segment if 0 < len(segment) <= 120 else None

    entries = []
    seen = set()
    names = []
    for node in found:
        if len(entries) >= 64:
            break
        value = evaluate(node)
        expr = text_of(node)
        if expr is None or expr in seen:
            continue
        if isinstance(node, ast.Name) and node.id not in names:
            names.append(node.id)
        if value is missing or not isinstance(getattr(node, "ctx", ast.Load()), ast.Load):
            continue
        seen.add(expr)
        entry = {"expr": expr}
        if type(value) is Method:
            entry["type"] = value.kind
        else:
            entry["type"] = type_name(value)
            text = short(value)
            if text is not None:
                entry["repr"] = text
            n = length(value)
            if n is not None:
                entry["len"] = n
            if type(value) is types.ModuleType:
                entry.update(module_origin(value))
        entries.append(entry)

    facts = {"format": 1, "run": run_id, "file": path, "line": line,
             "exception": type_name(error) if isinstance(error, BaseException) else "", "values": entries}

    # Where the interpreter stopped on the line (3.11 and later), in code points.
    try:
        positions = list(frame.f_code.co_positions())[last.tb_lasti // 2]
        if positions[0] == line and positions[1] == line and positions[2] is not None and positions[3] is not None:
            raw = lines[line - 1].encode("utf-8")
            facts["col"] = len(raw[:positions[2]].decode("utf-8", "replace"))
            facts["end_col"] = len(raw[:positions[3]].decode("utf-8", "replace"))
    except Exception:
        pass

    # The missed index or key: the subscript that failed in the evaluation above.
    for node in found:
        miss = misses.get(id(node))
        if miss is None:
            continue
        expr = text_of(node)
        container = text_of(node.value)
        if expr is None or container is None:
            continue
        miss = dict(miss)
        miss["expr"] = expr
        miss["container"] = container
        want = "index" if isinstance(error, IndexError) else "key" if isinstance(error, KeyError) else None
        if miss["kind"] == want:
            facts["missed"] = miss
            break
    if "missed" not in facts and isinstance(error, KeyError):
        args = BaseException.__dict__["args"].__get__(error)
        if len(args) == 1:
            text = short(args[0])
            if text is not None:
                facts["missed"] = {"kind": "key", "key": text, "key_type": type_name(args[0])}

    # The line where each name of the line got its value last, above it, in its scope.
    facts["assigned"] = assigned_lines(tree, frame.f_code, line, names[:64])
    return json.dumps(facts, ensure_ascii=False)


class Method(object):
    # An attribute that is a function of a class, told by its kind; never bound or called.
    __slots__ = ("kind",)

    def __init__(self, owner, of_class, builtin=False):
        self.kind = "builtin_function_or_method" if builtin else ("function" if of_class else "method")


def assigned_lines(tree, code, line, names):
    import ast

    def scope_of(node):
        # The function whose body holds the line, by the frame's name; the module otherwise.
        best = None
        for child in ast.walk(node):
            if isinstance(child, (ast.FunctionDef, ast.AsyncFunctionDef)) and child.name == code.co_name \
                    and child.lineno <= line <= getattr(child, "end_lineno", child.lineno):
                if best is None or child.lineno > best.lineno:
                    best = child
        return best

    def bindings(scope):
        found = {}

        def bind(name, at):
            if at < line and found.get(name, 0) < at:
                found[name] = at

        def walk(node, top):
            for child in ast.iter_child_nodes(node):
                if isinstance(child, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
                    bind(child.name, child.lineno)
                    continue
                if isinstance(child, ast.Lambda):
                    continue
                if isinstance(child, ast.Name) and isinstance(child.ctx, (ast.Store, ast.Del)):
                    bind(child.id, child.lineno)
                elif isinstance(child, (ast.Import, ast.ImportFrom)):
                    for alias in child.names:
                        bind((alias.asname or alias.name).split(".")[0], child.lineno)
                elif isinstance(child, ast.ExceptHandler) and child.name:
                    bind(child.name, child.lineno)
                walk(child, False)

        if isinstance(scope, (ast.FunctionDef, ast.AsyncFunctionDef)):
            a = scope.args
            for arg in list(getattr(a, "posonlyargs", [])) + list(a.args) + list(a.kwonlyargs) + \
                    [x for x in (a.vararg, a.kwarg) if x is not None]:
                bind(arg.arg, scope.lineno)
        walk(scope, True)
        return found

    function = scope_of(tree) if code.co_name != "<module>" else None
    module = bindings(tree)
    local = bindings(function) if function is not None else {}
    result = {}
    for name in names:
        at = local.get(name) if function is not None else None
        if at is None:
            at = module.get(name)
        if at:
            result[name] = at
    return result
