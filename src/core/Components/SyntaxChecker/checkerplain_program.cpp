/*
 * Reads a Python program into a line-based model without parsing it fully. The constructor masks
 * the text, marks the lines where statements start, builds the scopes with a stack of indents and
 * then records which names get values where. These passes depend on each other in that order,
 * since scopes are opened at statement starts and bindings need both. Line numbers are zero-based
 * indexes into the lines, and scope 0 is the module. The lookups at the end read the finished
 * model and do not change it.
 */
#include "checkerplain_program.h"

#include <QHash>

#include <algorithm>

#include "codemask.h"
#include "pykeywords.h"

namespace checkerplain {

// With the Unicode option \w also takes letters outside ASCII, so a name like "öğrenci" matches
// whole. A pattern built without it would break such names apart.
QRegularExpression re(const QString &p)
{
    return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
}

// [^\W\d] is a word character that is not a digit: "_a1" passes, while "1a", "a.b" and the empty
// string fail.
bool isIdentifier(const QString &s)
{
    static const QRegularExpression identifier = re(QStringLiteral("^[^\\W\\d]\\w*$"));
    return identifier.match(s).hasMatch();
}

// bind() and the assignment pass also filter by this list, so a word added to it stops being
// recorded as a variable.
const QStringList &keywords()
{
    return pykeywords::withSoft();
}

QString maskedCode(const QString &text)
{
    return codemask::maskedLines({text}).value(0);
}

// The line must be masked, or a bracket inside a string would count. "f(a, [1" gives 2; ")(" gives
// 0, since the order is not looked at.
int bracketChange(const QString &maskedLine)
{
    int d = 0;
    for (const QChar c : maskedLine)
        d += codemask::isOpener(c) ? 1 : codemask::isCloser(c) ? -1 : 0;
    return d;
}

QStringList splitTop(const QString &text, QChar sep)
{
    return codemask::topLevelSplit(text, text, sep);
}

// The text is masked from `open` on, so `open` must not lie inside a string. The position found is
// relative to that cut and is shifted back: in "f(a)" with open 1 it is 2, and the result is 3.
int closing(const QString &text, int open)
{
    if (open < 0)
        return -1;
    const int close = codemask::closingBracket(codemask::maskedLine(text.mid(open), codemask::Comment::Kept), 0);
    return close < 0 ? -1 : open + close;
}

Program::Program(const QString &text)
{
    lines = text.split(QLatin1Char('\n'));
    // A '\r' left at the end would hide a closing backslash from the endsWith tests below.
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    QVector<bool> insideText;
    code = codemask::maskedLines(lines, &insideText);
    starts.resize(lines.size());
    int depth = 0;
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        // A statement starts where no bracket is open, the line above did not end in a backslash,
        // the line is not inside a multi-line text, and some code remains after masking.
        starts[i] = depth <= 0 && !continued && !insideText[i] && !code[i].trimmed().isEmpty();
        // Stopping at 0 keeps a stray ')' from cancelling a later '('. At -1 the next "f(" would
        // only bring the depth to 0, and its second line would pass for a statement.
        depth = std::max(0, depth + bracketChange(code[i]));
        continued = code[i].endsWith(QLatin1Char('\\'));
    }
    // The module's indent of -1 lies below any real indent and the stack always keeps this entry,
    // so stack.back() is valid throughout.
    scopes.push_back(Scope{});
    scopeOf.resize(lines.size());
    std::vector<int> stack{0};
    for (int i = 0; i < lines.size(); ++i) {
        // Blank, comment and continued lines take the scope open at that point: the lines that
        // continue a def's header already belong to the new function, and a blank line after a
        // body still belongs to that body.
        if (!starts[i]) {
            scopeOf[i] = stack.back();
            continue;
        }
        const int in = indent(i);
        // A statement indented no deeper than a def or class ends it. With a def at 4, a line at 8
        // stays inside, while a line at 4 or 0 closes it.
        while (stack.size() > 1 && scopes[stack.back()].indent >= in)
            stack.pop_back();
        // Set before a new scope is pushed, so a header line belongs to the scope around it.
        scopeOf[i] = stack.back();
        static const QRegularExpression header =
            re(QStringLiteral("^\\s*(?:async\\s+)?(def|class)\\s+([^\\W\\d]\\w*)"));
        const auto h = header.match(code[i]);
        if (!h.hasMatch())
            continue;
        Scope s;
        s.kind = h.captured(1) == QLatin1String("def") ? Scope::Function : Scope::Class;
        s.indent = in;
        s.header = i;
        s.parent = stack.back();
        s.name = h.captured(2);
        // A class keeps no params, since what stands in its brackets are base classes.
        if (s.kind == Scope::Function) {
            const QString st = statement(i);
            const int open = int(st.indexOf(QLatin1Char('(')));
            const int close = open < 0 ? -1 : closing(st, open);
            if (close > open) {
                for (QString p : splitTop(st.mid(open + 1, close - open - 1), QLatin1Char(','))) {
                    p = p.trimmed();
                    // "*args" and "**kw" become args and kw. A bare "*" ends up empty and "/" is
                    // no identifier, so the test below drops both.
                    while (p.startsWith(QLatin1Char('*')))
                        p = p.mid(1);
                    // "n: int = 3" loses "= 3" first and then ": int", leaving n.
                    p = p.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
                    if (isIdentifier(p))
                        s.params << p;
                }
            }
        }
        scopes.push_back(s);
        stack.push_back(int(scopes.size()) - 1);
    }
    // Runs last because it looks scopes up by their header lines and needs scopeOf for the whole
    // program.
    readBindings();
}

int Program::indent(int line) const
{
    // A tab moves to the next multiple of 8, as Python counts it: from column 3 to 8, from 8 to
    // 16.
    int n = 0;
    for (const QChar c : lines.value(line)) {
        if (c == QLatin1Char(' '))
            ++n;
        else if (c == QLatin1Char('\t'))
            n = (n / 8 + 1) * 8;
        else
            break;
    }
    return n;
}

QString Program::statement(int line) const
{
    QString s = code.value(line);
    int depth = bracketChange(s);
    // At most 29 further lines are joined, so a bracket that is never closed does not swallow the
    // rest of the program.
    for (int i = line + 1; i < code.size() && (depth > 0 || s.endsWith(QLatin1Char('\\'))) && i < line + 30; ++i) {
        if (s.endsWith(QLatin1Char('\\')))
            s.chop(1);
        // The pieces are trimmed and joined by one space, so positions in the result past the
        // first line do not match columns in the source.
        s += QLatin1Char(' ') + code[i].trimmed();
        depth += bracketChange(code[i]);
    }
    return s;
}

int Program::function(int line) const
{
    // Climbing through the parents passes over classes, so a line in a class body inside a
    // function still finds that function. A def line gives the function around it, not the one it
    // opens.
    for (int s = scopeOf.value(line, 0); s > 0; s = scopes[s].parent)
        if (scopes[s].kind == Scope::Function)
            return s;
    return -1;
}

void Program::bind(const QString &name, int line, int scope)
{
    const QString n = name.trimmed();
    // Targets such as "a.b" or "d[k" fail the identifier test, so setting an attribute or an item
    // does not count as giving a name a value.
    if (isIdentifier(n) && !keywords().contains(n))
        bindings.push_back({n, line, scope});
}

void Program::readBindings()
{
    // The names a global statement sends to the module, per function.
    QHash<int, QStringList> globals;
    // A pass of its own, so that the globals of all functions are known before any name is bound
    // to a scope.
    for (int i = 0; i < lines.size(); ++i) {
        if (!starts[i])
            continue;
        static const QRegularExpression global = re(QStringLiteral("^\\s*(?:global|nonlocal)\\s+(.+)$"));
        const auto g = global.match(code[i]);
        if (g.hasMatch())
            for (const QString &n : g.captured(1).split(QLatin1Char(',')))
                globals[scopeOf[i]] << n.trimmed();
    }
    // Sends a name to scope 0 if the line's own scope declared it global; declarations of outer
    // functions are not consulted.
    const auto scopeFor = [&](const QString &name, int line) {
        const int s = scopeOf[line];
        return globals.value(s).contains(name) ? 0 : s;
    };
    // Binds the names of an assignment's left side or a loop. "a, (b, c)" splits into "a" and "(b,
    // c)", the second loses its brackets, and its inner comma splits it again; "*rest" gives rest.
    const auto targets = [&](const QString &text, int line) {
        for (QString t : splitTop(text, QLatin1Char(','))) {
            t = t.trimmed();
            while (t.startsWith(QLatin1Char('(')) || t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char('*')))
                t = t.mid(1).trimmed();
            while (t.endsWith(QLatin1Char(')')) || t.endsWith(QLatin1Char(']')))
                t.chop(1);
            if (t.contains(QLatin1Char(',')))
                for (const QString &inner : t.split(QLatin1Char(',')))
                    bind(inner.trimmed(), line, scopeFor(inner.trimmed(), line));
            else {
                t = t.section(QLatin1Char(':'), 0, 0).trimmed();
                bind(t, line, scopeFor(t, line));
            }
        }
    };
    for (int i = 0; i < lines.size(); ++i) {
        if (!starts[i])
            continue;
        QString s = statement(i).trimmed();
        // Without "async " the statement goes through the same branches as a plain def, for or
        // with.
        if (s.startsWith(QLatin1String("async ")))
            s = s.mid(6).trimmed();
        static const QRegularExpression header = re(QStringLiteral("^(def|class)\\s+([^\\W\\d]\\w*)"));
        if (const auto h = header.match(s); h.hasMatch()) {
            // The def's or class's own name goes to the scope around it, the parameters to the new
            // scope but on the same line. noneSource relies on that line when it compares a
            // parameter with the header.
            bind(h.captured(2), i, scopeOf[i]);
            if (h.captured(1) == QLatin1String("def")) {
                for (int k = 0; k < int(scopes.size()); ++k)
                    if (scopes[k].header == i)
                        for (const QString &p : scopes[k].params)
                            bind(p, i, k);
            }
            continue;
        }
        // The lazy match stops at the first "in": "for i, x in enumerate(a):" gives "i, x". Being
        // anchored, it leaves loops inside comprehensions alone.
        static const QRegularExpression loop = re(QStringLiteral("^for\\s+(.+?)\\s+in\\b"));
        if (const auto f = loop.match(s); f.hasMatch()) {
            targets(f.captured(1), i);
            continue;
        }
        static const QRegularExpression plainImport = re(QStringLiteral("^import\\s+(.+)$"));
        if (const auto m = plainImport.match(s); m.hasMatch()) {
            for (const QString &part : m.captured(1).split(QLatin1Char(','))) {
                const QStringList words = part.simplified().split(QLatin1Char(' '));
                // "import os.path as p" binds p, and "import os.path" binds os, the first part, as
                // Python does.
                const QString n = words.size() >= 3 && words[1] == QLatin1String("as") ? words[2]
                                                                                        : words.value(0).section(QLatin1Char('.'), 0, 0);
                bind(n, i, scopeFor(n, i));
                imports << n;
            }
            continue;
        }
        static const QRegularExpression fromImport = re(QStringLiteral("^from\\s+\\S+\\s+import\\s+(.+)$"));
        if (const auto m = fromImport.match(s); m.hasMatch()) {
            QString names = m.captured(1);
            // The statement may be joined from several lines in brackets; without them "(a, b as
            // c)" splits into a and c. For "import *" the '*' reaches imports, while bind()
            // rejects it.
            names.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            for (const QString &part : names.split(QLatin1Char(','))) {
                const QStringList words = part.simplified().split(QLatin1Char(' '));
                const QString n = words.size() >= 3 && words[1] == QLatin1String("as") ? words[2] : words.value(0);
                bind(n, i, scopeFor(n, i));
                imports << n;
            }
            continue;
        }
        static const QRegularExpression as = re(QStringLiteral("\\bas\\s+([^\\W\\d]\\w*)"));
        if (s.startsWith(QLatin1String("with ")) || s.startsWith(QLatin1String("except"))) {
            // One with can open several things: "with a as x, b as y:" binds both x and y.
            auto it = as.globalMatch(s);
            while (it.hasNext()) {
                const QString n = it.next().captured(1);
                bind(n, i, scopeFor(n, i));
            }
            continue;
        }
        // Looked for before statements that begin with a keyword are skipped, so "while (n :=
        // read()):" still records n.
        static const QRegularExpression walrus = re(QStringLiteral("([^\\W\\d]\\w*)\\s*:="));
        auto w = walrus.globalMatch(s);
        while (w.hasNext()) {
            const QString n = w.next().captured(1);
            bind(n, i, scopeFor(n, i));
        }
        const QString first = s.section(QRegularExpression(QStringLiteral("[^\\w]")), 0, 0);
        if (keywords().contains(first))
            continue;
        // An assignment: what stands left of a '=' at the top level (a chain gives each).
        QStringList parts;
        int depth = 0;
        int from = 0;
        // A piece is kept at each '=' outside brackets: "a = b = f(x=1)" gives "a" and "b", the x=
        // lies at depth 1, and what follows the last '=' is the value and is dropped.
        for (int k = 0; k < s.size(); ++k) {
            const QChar c = s[k];
            if (codemask::isOpener(c))
                ++depth;
            else if (codemask::isCloser(c))
                --depth;
            else if (c == QLatin1Char('=') && depth == 0) {
                const QChar before = k > 0 ? s[k - 1] : QChar();
                const QChar after = k + 1 < s.size() ? s[k + 1] : QChar();
                if (after == QLatin1Char('=')) {
                    ++k;
                    continue;
                }
                // Keeps "!=", "<=" and ">=" from being read as assignments. At the start of the
                // text `before` is a null character, which is not in the list.
                if (QStringLiteral("=!<>").contains(before))
                    continue;
                QString target = s.mid(from, k - from);
                // An augmented assignment: "x += 1".
                static const QRegularExpression augmented = re(QStringLiteral("(\\*\\*|//|>>|<<|[-+*/%@&|^])$"));
                // For "total += 1" the piece is "total +"; the operator at its end goes, and total
                // is bound.
                target.remove(augmented);
                parts << target;
                from = k + 1;
            }
        }
        for (const QString &t : parts)
            targets(t, i);
    }
}

int Program::lastValue(const QString &name, int before) const
{
    // Compares names across all scopes, so a variable of another function with the same name
    // counts too. The line `before` itself is left out: for "x = x + 1" the answer is where x got
    // its earlier value.
    int found = -1;
    for (const Binding &b : bindings)
        if (b.name == name && b.line < before)
            found = std::max(found, b.line);
    return found;
}

bool Program::bound(const QString &name) const
{
    for (const Binding &b : bindings)
        if (b.name == name)
            return true;
    return false;
}

QString rightSide(const Program &p, int line)
{
    const QString l = p.lines.value(line);
    const QString m = p.code.value(line);
    // The '=' is sought in the masked code and the written line is cut at the same position, which
    // works because masking keeps the characters in place: x = "a=b" gives "a=b" with its quotes.
    // Brackets are not counted, so "f(a=1)" would give "1)"; the caller has to know that the line
    // is an assignment.
    for (int k = 0; k < m.size(); ++k) {
        if (m[k] != QLatin1Char('='))
            continue;
        const QChar before = k > 0 ? m[k - 1] : QChar();
        const QChar after = k + 1 < m.size() ? m[k + 1] : QChar();
        if (after == QLatin1Char('=') || QStringLiteral("=!<>").contains(before))
            continue;
        return l.mid(k + 1).trimmed();
    }
    return QString();
}

QString classOfMethod(const Program &p, const QString &method)
{
    // Scopes stand in source order, so when two classes have a method of this name the first class
    // is returned. A parent above 0 leaves out functions of the module.
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Function && s.name == method && s.parent > 0
            && p.scopes[size_t(s.parent)].kind == Program::Scope::Class)
            return p.scopes[size_t(s.parent)].name;
    return QString();
}

// The pointer leads into p.scopes, so it holds as long as p lives and its scopes are not changed.
// Null if no class has the name.
const Program::Scope *classNamed(const Program &p, const QString &name)
{
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Class && s.name == name)
            return &s;
    return nullptr;
}

// Finds a def written directly in the class: one nested in a method has a function as its parent,
// and inherited methods are not searched. The pointer leads into p.scopes, as with classNamed.
const Program::Scope *methodOf(const Program &p, const QString &cls, const QString &name)
{
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Function && s.name == name && s.parent > 0
            && p.scopes[size_t(s.parent)].kind == Program::Scope::Class && p.scopes[size_t(s.parent)].name == cls)
            return &s;
    return nullptr;
}

} // namespace checkerplain
