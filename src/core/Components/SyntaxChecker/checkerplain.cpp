#include "checkerplain.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <functional>

#include "checkercatalogue.h"
#include "plaintype.h"
#include "syntaxreport.h"
#include "tracebackexplainer.h"

namespace {

QRegularExpression re(const QString &p)
{
    return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
}

bool isIdentifier(const QString &s)
{
    static const QRegularExpression identifier = re(QStringLiteral("^[^\\W\\d]\\w*$"));
    return identifier.match(s).hasMatch();
}

const QStringList &keywords()
{
    static const QStringList words{
        QStringLiteral("False"),  QStringLiteral("None"),     QStringLiteral("True"),    QStringLiteral("and"),
        QStringLiteral("as"),     QStringLiteral("assert"),   QStringLiteral("async"),   QStringLiteral("await"),
        QStringLiteral("break"),  QStringLiteral("class"),    QStringLiteral("continue"), QStringLiteral("def"),
        QStringLiteral("del"),    QStringLiteral("elif"),     QStringLiteral("else"),    QStringLiteral("except"),
        QStringLiteral("finally"), QStringLiteral("for"),     QStringLiteral("from"),    QStringLiteral("global"),
        QStringLiteral("if"),     QStringLiteral("import"),   QStringLiteral("in"),      QStringLiteral("is"),
        QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),     QStringLiteral("or"),
        QStringLiteral("pass"),   QStringLiteral("raise"),    QStringLiteral("return"),  QStringLiteral("try"),
        QStringLiteral("while"),  QStringLiteral("with"),     QStringLiteral("yield"),   QStringLiteral("match"),
        QStringLiteral("case")};
    return words;
}

// The interpreter's built-in names, in the order it looks through them for a guess.
const QStringList &builtinNames()
{
    static const QStringList names = QStringLiteral(
        "abs all any ascii bin breakpoint callable chr compile delattr dir divmod eval exec format getattr globals "
        "hasattr hash hex id input isinstance issubclass iter aiter len locals max min next anext oct ord pow print "
        "repr round setattr sorted sum vars None Ellipsis NotImplemented False True bool memoryview bytearray bytes "
        "classmethod complex dict enumerate filter float frozenset property int list map object range reversed set "
        "slice staticmethod str super tuple type zip BaseException BaseExceptionGroup Exception GeneratorExit "
        "KeyboardInterrupt SystemExit ArithmeticError AssertionError AttributeError BufferError EOFError ImportError "
        "LookupError MemoryError NameError OSError ReferenceError RuntimeError StopAsyncIteration StopIteration "
        "SyntaxError SystemError TypeError ValueError Warning FloatingPointError OverflowError ZeroDivisionError "
        "BytesWarning DeprecationWarning EncodingWarning FutureWarning ImportWarning PendingDeprecationWarning "
        "ResourceWarning RuntimeWarning SyntaxWarning UnicodeWarning UserWarning BlockingIOError ChildProcessError "
        "ConnectionError FileExistsError FileNotFoundError InterruptedError IsADirectoryError NotADirectoryError "
        "PermissionError ProcessLookupError TimeoutError IndentationError IndexError KeyError ModuleNotFoundError "
        "NotImplementedError RecursionError UnboundLocalError UnicodeError BrokenPipeError ConnectionAbortedError "
        "ConnectionRefusedError ConnectionResetError TabError UnicodeDecodeError UnicodeEncodeError "
        "UnicodeTranslateError ExceptionGroup EnvironmentError IOError open quit exit copyright credits license help")
                                      .split(QLatin1Char(' '));
    return names;
}

// Modules of the standard library a learner's program uses.
const QStringList &libraryModules()
{
    static const QStringList names = QStringLiteral(
        "math random time datetime os sys string statistics turtle json re collections itertools functools copy "
        "calendar decimal fractions csv pathlib tkinter sqlite3 urllib socket threading timeit pprint textwrap "
        "unicodedata operator heapq bisect array enum typing dataclasses shutil glob pickle hashlib secrets uuid "
        "platform getpass locale zipfile io struct cmath numbers winsound subprocess webbrowser difflib fnmatch "
        "tempfile logging argparse base64 html http email gzip zlib queue asyncio inspect traceback warnings "
        "contextlib abc keyword codecs colorsys curses doctest unittest")
                                      .split(QLatin1Char(' '));
    return names;
}

// The suffix a line number takes as it is read aloud: "satır 4'te", "satır 6'da", "satır 20'de";
// the texts are written with "'de".
QString lineSuffixes(const QString &text)
{
    static const QRegularExpression at = re(QStringLiteral("([Ss]atır (\\d+))'([dt])([ea])(n|ki)?(?!\\w)"));
    static const char *const ones[] = {"", "de", "de", "te", "te", "te", "da", "de", "de", "da"};
    static const char *const tens[] = {"", "da", "de", "da", "ta", "de", "ta", "te", "de", "da"};
    QString out;
    int from = 0;
    auto it = at.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const qlonglong n = x.captured(2).toLongLong();
        const char *suffix = n % 10 ? ones[n % 10] : n % 100 ? tens[(n / 10) % 10] : (n % 1000000 ? "de" : "da");
        out += text.mid(from, x.capturedStart(0) - from) + x.captured(1) + QLatin1Char('\'') + QString::fromLatin1(suffix)
            + x.captured(5);
        from = x.capturedEnd(0);
    }
    return out + text.mid(from);
}

// Built-ins a beginner does not mean when a name is misspelt: the interpreter may guess them, the
// words do not.
const QStringList &unlikelyBuiltins()
{
    static const QStringList names = QStringLiteral(
        "aiter anext ascii breakpoint compile delattr eval exec globals locals vars memoryview NotImplemented Ellipsis "
        "copyright credits license quit exit help BaseExceptionGroup ExceptionGroup EnvironmentError IOError")
                                         .split(QLatin1Char(' '));
    return names;
}

// --- the learner's program, as far as the words need it ------------------------------------

class Program
{
public:
    explicit Program(const QString &text);

    QStringList lines; // as written
    QStringList code;  // texts' insides masked with '~' (quotes kept), comments cut off

    struct Scope {
        enum Kind { Module, Function, Class } kind = Module;
        int indent = -1;
        int header = -1; // the def or class line
        int parent = -1;
        QString name;
        QStringList params;
    };
    std::vector<Scope> scopes;
    QVector<int> scopeOf; // the scope each line belongs to (a header to its outer scope)

    struct Binding {
        QString name;
        int line = 0;
        int scope = 0;
    };
    std::vector<Binding> bindings;
    QStringList imports; // names an import gives

    bool statementStart(int line) const { return line >= 0 && line < starts.size() && starts[line]; }
    int indent(int line) const;
    QString statement(int line) const; // the masked logical line that starts at `line`
    int function(int line) const;      // the innermost def around the line, or -1
    // The last line above `before` that gives `name` a value (an assignment, a loop, a
    // parameter), or -1.
    int lastValue(const QString &name, int before) const;
    bool bound(const QString &name) const;
    QString guess(const QString &name, int line) const;

private:
    QVector<bool> starts;
    void readBindings();
    void bind(const QString &name, int line, int scope);
};

QStringList maskCode(const QStringList &lines, QVector<bool> *insideText)
{
    QStringList out;
    QChar quote;
    bool triple = false;
    for (const QString &line : lines) {
        QString m = line;
        insideText->push_back(!quote.isNull());
        int i = 0;
        while (i < line.size()) {
            const QChar c = line[i];
            if (!quote.isNull()) {
                if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                    m[i] = m[i + 1] = QLatin1Char('~');
                    i += 2;
                    continue;
                }
                if (triple && line.mid(i, 3) == QString(3, quote)) {
                    quote = QChar();
                    i += 3;
                    continue;
                }
                if (!triple && c == quote) {
                    quote = QChar();
                    ++i;
                    continue;
                }
                m[i] = QLatin1Char('~');
                ++i;
                continue;
            }
            if (c == QLatin1Char('#')) {
                m = m.left(i);
                break;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
                triple = line.mid(i, 3) == QString(3, c);
                i += triple ? 3 : 1;
                continue;
            }
            ++i;
        }
        if (!quote.isNull() && !triple)
            quote = QChar(); // a text not closed on its line ends there
        out << m;
    }
    return out;
}

int bracketChange(const QString &maskedLine)
{
    int d = 0;
    for (const QChar c : maskedLine) {
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++d;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --d;
    }
    return d;
}

// `text` cut at `sep` where no bracket is open (texts are masked).
QStringList splitTop(const QString &text, QChar sep)
{
    QStringList parts;
    int depth = 0;
    int from = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (c == sep && depth == 0) {
            parts << text.mid(from, i - from);
            from = i + 1;
        }
    }
    parts << text.mid(from);
    return parts;
}

// The position of the bracket that closes the one at `open`, or -1.
int closing(const QString &text, int open)
{
    int depth = 0;
    QChar quote;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

Program::Program(const QString &text)
{
    lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    QVector<bool> insideText;
    code = maskCode(lines, &insideText);
    starts.resize(lines.size());
    int depth = 0;
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        starts[i] = depth <= 0 && !continued && !insideText[i] && !code[i].trimmed().isEmpty();
        depth = std::max(0, depth + bracketChange(code[i]));
        continued = code[i].endsWith(QLatin1Char('\\'));
    }
    scopes.push_back(Scope{});
    scopeOf.resize(lines.size());
    std::vector<int> stack{0};
    for (int i = 0; i < lines.size(); ++i) {
        if (!starts[i]) {
            scopeOf[i] = stack.back();
            continue;
        }
        const int in = indent(i);
        while (stack.size() > 1 && scopes[stack.back()].indent >= in)
            stack.pop_back();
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
        if (s.kind == Scope::Function) {
            const QString st = statement(i);
            const int open = int(st.indexOf(QLatin1Char('(')));
            const int close = open < 0 ? -1 : closing(st, open);
            if (close > open) {
                for (QString p : splitTop(st.mid(open + 1, close - open - 1), QLatin1Char(','))) {
                    p = p.trimmed();
                    while (p.startsWith(QLatin1Char('*')))
                        p = p.mid(1);
                    p = p.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
                    if (isIdentifier(p))
                        s.params << p;
                }
            }
        }
        scopes.push_back(s);
        stack.push_back(int(scopes.size()) - 1);
    }
    readBindings();
}

int Program::indent(int line) const
{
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
    for (int i = line + 1; i < code.size() && (depth > 0 || s.endsWith(QLatin1Char('\\'))) && i < line + 30; ++i) {
        if (s.endsWith(QLatin1Char('\\')))
            s.chop(1);
        s += QLatin1Char(' ') + code[i].trimmed();
        depth += bracketChange(code[i]);
    }
    return s;
}

int Program::function(int line) const
{
    for (int s = scopeOf.value(line, 0); s > 0; s = scopes[s].parent)
        if (scopes[s].kind == Scope::Function)
            return s;
    return -1;
}

void Program::bind(const QString &name, int line, int scope)
{
    const QString n = name.trimmed();
    if (isIdentifier(n) && !keywords().contains(n))
        bindings.push_back({n, line, scope});
}

void Program::readBindings()
{
    // The names a global statement sends to the module, per function.
    QHash<int, QStringList> globals;
    for (int i = 0; i < lines.size(); ++i) {
        if (!starts[i])
            continue;
        static const QRegularExpression global = re(QStringLiteral("^\\s*(?:global|nonlocal)\\s+(.+)$"));
        const auto g = global.match(code[i]);
        if (g.hasMatch())
            for (const QString &n : g.captured(1).split(QLatin1Char(',')))
                globals[scopeOf[i]] << n.trimmed();
    }
    const auto scopeFor = [&](const QString &name, int line) {
        const int s = scopeOf[line];
        return globals.value(s).contains(name) ? 0 : s;
    };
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
        if (s.startsWith(QLatin1String("async ")))
            s = s.mid(6).trimmed();
        static const QRegularExpression header = re(QStringLiteral("^(def|class)\\s+([^\\W\\d]\\w*)"));
        if (const auto h = header.match(s); h.hasMatch()) {
            bind(h.captured(2), i, scopeOf[i]);
            if (h.captured(1) == QLatin1String("def")) {
                for (int k = 0; k < int(scopes.size()); ++k)
                    if (scopes[k].header == i)
                        for (const QString &p : scopes[k].params)
                            bind(p, i, k);
            }
            continue;
        }
        static const QRegularExpression loop = re(QStringLiteral("^for\\s+(.+?)\\s+in\\b"));
        if (const auto f = loop.match(s); f.hasMatch()) {
            targets(f.captured(1), i);
            continue;
        }
        static const QRegularExpression plainImport = re(QStringLiteral("^import\\s+(.+)$"));
        if (const auto m = plainImport.match(s); m.hasMatch()) {
            for (const QString &part : m.captured(1).split(QLatin1Char(','))) {
                const QStringList words = part.simplified().split(QLatin1Char(' '));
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
            auto it = as.globalMatch(s);
            while (it.hasNext()) {
                const QString n = it.next().captured(1);
                bind(n, i, scopeFor(n, i));
            }
            continue;
        }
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
        for (int k = 0; k < s.size(); ++k) {
            const QChar c = s[k];
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
                --depth;
            else if (c == QLatin1Char('=') && depth == 0) {
                const QChar before = k > 0 ? s[k - 1] : QChar();
                const QChar after = k + 1 < s.size() ? s[k + 1] : QChar();
                if (after == QLatin1Char('=')) {
                    ++k;
                    continue;
                }
                if (QStringLiteral("=!<>").contains(before))
                    continue;
                QString target = s.mid(from, k - from);
                // An augmented assignment: "x += 1".
                static const QRegularExpression augmented = re(QStringLiteral("(\\*\\*|//|>>|<<|[-+*/%@&|^])$"));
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

// The interpreter's distance between two names (its "Did you mean" search): on the UTF-8 bytes,
// moves cost 2, a change of case 1, common ends are free.
constexpr int kMoveCost = 2;
constexpr int kCaseCost = 1;
constexpr int kMaxStringSize = 40;

int substitutionCost(char a, char b)
{
    if ((a & 31) != (b & 31))
        return kMoveCost;
    if (a == b)
        return 0;
    if (a >= 'A' && a <= 'Z')
        a = char(a + ('a' - 'A'));
    if (b >= 'A' && b <= 'Z')
        b = char(b + ('a' - 'A'));
    return a == b ? kCaseCost : kMoveCost;
}

int levenshtein(QByteArray a, QByteArray b, int maxCost)
{
    if (a == b)
        return 0;
    while (!a.isEmpty() && !b.isEmpty() && a.front() == b.front()) {
        a.remove(0, 1);
        b.remove(0, 1);
    }
    while (!a.isEmpty() && !b.isEmpty() && a.back() == b.back()) {
        a.chop(1);
        b.chop(1);
    }
    if (a.isEmpty() || b.isEmpty())
        return int(a.size() + b.size()) * kMoveCost;
    if (a.size() > kMaxStringSize || b.size() > kMaxStringSize)
        return maxCost + 1;
    if (b.size() < a.size())
        std::swap(a, b);
    if (int(b.size() - a.size()) * kMoveCost > maxCost)
        return maxCost + 1;
    std::vector<int> row(size_t(a.size()));
    for (int i = 0; i < a.size(); ++i)
        row[size_t(i)] = (i + 1) * kMoveCost;
    int result = 0;
    for (int bi = 0; bi < b.size(); ++bi) {
        const char code = b[bi];
        int distance = result = bi * kMoveCost;
        int minimum = INT_MAX;
        for (int i = 0; i < a.size(); ++i) {
            const int substitute = distance + substitutionCost(code, a[i]);
            distance = row[size_t(i)];
            const int insertDelete = std::min(result, distance) + kMoveCost;
            result = std::min(insertDelete, substitute);
            row[size_t(i)] = result;
            minimum = std::min(minimum, result);
        }
        if (minimum > maxCost)
            return maxCost + 1;
    }
    return result;
}

QString suggestion(const QStringList &candidates, const QString &name)
{
    const QByteArray wrong = name.toUtf8();
    int best = INT_MAX;
    QString found;
    for (const QString &c : candidates) {
        if (c == name)
            continue;
        const QByteArray item = c.toUtf8();
        int maxDistance = int(wrong.size() + item.size() + 3) * kMoveCost / 6;
        maxDistance = std::min(maxDistance, best - 1);
        const int d = levenshtein(wrong, item, maxDistance);
        if (d > maxDistance)
            continue;
        if (found.isEmpty() || d < best) {
            found = c;
            best = d;
        }
    }
    return found;
}

QString Program::guess(const QString &name, int line) const
{
    // A name the program gives a value somewhere is no misspelling: it is used where it has none.
    if (bound(name))
        return QString();
    // As the interpreter looks: the frame's own names, then the module's, then the built-ins.
    const int scope = scopeOf.value(line, 0);
    const bool inFunction = function(line) >= 0;
    QStringList local;
    QStringList module;
    for (const Binding &b : bindings) {
        if (b.scope == scope && scope != 0 && b.line <= line && !local.contains(b.name))
            local << b.name;
        if (b.scope == 0 && (inFunction || b.line < line) && !module.contains(b.name))
            module << b.name;
    }
    QStringList builtins = builtinNames();
    for (const QString &u : unlikelyBuiltins())
        builtins.removeAll(u);
    for (const QStringList *names : std::initializer_list<const QStringList *>{&local, &module, &builtins}) {
        const QString g = suggestion(*names, name);
        if (g.isEmpty())
            continue;
        if (names != &builtins)
            return g;
        // A built-in fits the place the name stands in: a function or a class where the name is
        // called, a constant where it is not, an exception's class after except or raise.
        const QString code = this->code.value(line);
        const QRegularExpression called(QStringLiteral("(?<![\\w.])%1\\s*\\(").arg(QRegularExpression::escape(name)),
                                        QRegularExpression::UseUnicodePropertiesOption);
        static const QStringList constants{QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("None")};
        const bool isCalled = called.match(code).hasMatch();
        const bool exception = g.endsWith(QLatin1String("Error")) || g.endsWith(QLatin1String("Exception"))
            || g.endsWith(QLatin1String("Warning"));
        const QString statement = code.trimmed();
        if (exception)
            return statement.startsWith(QLatin1String("except")) || statement.startsWith(QLatin1String("raise")) ? g : QString();
        if (constants.contains(g))
            return isCalled ? QString() : g;
        return isCalled ? g : QString();
    }
    return QString();
}

bool moduleNotImported(const QString &name, const Program &p)
{
    if (!libraryModules().contains(name) || p.bound(name))
        return false;
    const QRegularExpression used(QStringLiteral("(?<![\\w.])%1\\s*\\.\\s*[^\\W\\d]").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &l : p.code)
        if (used.match(l).hasMatch())
            return true;
    return false;
}

// --- one finding --------------------------------------------------------------------------

struct Finding {
    const Diagnostic *d = nullptr;
    const DiagnosticVector *all = nullptr;
    const Program *program = nullptr;
    QStringList lines;                      // of the message
    std::optional<CatalogueMatch> main;     // its first line's template
    std::vector<std::optional<CatalogueMatch>> details; // the templates of the lines under it
    QString source;                         // the learner's line
    QString expr;                           // what the finding's range covers, on one line

    QString key() const { return main ? main->templ->key : QString(); }
    QString value(const char *mark) const { return main ? main->value(mark) : QString(); }
    int line() const { return d->start.line; }
    int column() const { return d->start.character; }
    // A detail line's match of `key`, or nullptr.
    const CatalogueMatch *detail(const char *key) const
    {
        for (const auto &m : details)
            if (m && m->templ->key == QLatin1String(key))
                return &*m;
        return nullptr;
    }
    // The other findings on the same stretch of the line, with their templates.
    std::vector<Finding> siblings() const;
};

Finding readFinding(const Diagnostic &d, const DiagnosticVector *all, const Program *program)
{
    Finding f;
    f.d = &d;
    f.all = all;
    f.program = program;
    f.lines = d.message.split(QLatin1Char('\n'));
    f.main = matchCatalogue(f.lines.value(0), false);
    for (int i = 1; i < f.lines.size(); ++i)
        f.details.push_back(matchCatalogue(f.lines[i], true));
    f.source = program->lines.value(d.start.line);
    if (d.end.line == d.start.line && d.end.character > d.start.character)
        f.expr = f.source.mid(d.start.character, d.end.character - d.start.character).trimmed();
    return f;
}

std::vector<Finding> Finding::siblings() const
{
    std::vector<Finding> out;
    if (!all)
        return out;
    for (const Diagnostic &o : *all) {
        if (&o == d || o.start.line != d->start.line)
            continue;
        const bool overlaps = o.start.character < std::max(d->end.character, d->start.character + 1)
            && d->start.character < std::max(o.end.character, o.start.character + 1);
        if (overlaps)
            out.push_back(readFinding(o, nullptr, program));
    }
    return out;
}

QString unquoted(const QString &s)
{
    const QString t = s.trimmed();
    if (t.size() >= 2 && t.front() == QLatin1Char('"') && t.back() == QLatin1Char('"'))
        return t.mid(1, t.size() - 2);
    return t;
}

// The name of the call that starts at `column` of the line, or of the innermost call around it.
QString callAt(const QString &line, int column)
{
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\s*\\("));
    QString best;
    auto it = call.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() <= column)
            best = m.captured(1);
    }
    return best;
}

// How many values the call of `function` on the line is given.
int argumentsOfCall(const QString &line, const QString &function)
{
    if (function.isEmpty())
        return 0;
    const int at = int(line.indexOf(function + QLatin1Char('(')));
    if (at < 0)
        return 0;
    const int open = at + int(function.size());
    const int close = closing(line, open);
    const QString inside = line.mid(open + 1, (close < 0 ? line.size() : close) - open - 1);
    if (inside.trimmed().isEmpty())
        return 0;
    QVector<bool> unused;
    return int(splitTop(maskCode({inside}, &unused).value(0), QLatin1Char(',')).size());
}

// The keyword arguments of the call of `function` on the line.
QStringList keywordArguments(const QString &line, const QString &function)
{
    QStringList out;
    const int at = int(line.indexOf(function + QLatin1Char('(')));
    if (at < 0)
        return out;
    const int open = at + int(function.size());
    const int close = closing(line, open);
    QVector<bool> unused;
    const QString inside = maskCode({line.mid(open + 1, (close < 0 ? line.size() : close) - open - 1)}, &unused).value(0);
    static const QRegularExpression keyword = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    for (const QString &a : splitTop(inside, QLatin1Char(','))) {
        const auto m = keyword.match(a);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

QString pythonClass(const QString &type)
{
    return plaintype::pythonClass(type);
}

// --- the interpreter's error line ----------------------------------------------------------

QString operatorErrorLine(const QString &op, const QString &leftType, const QString &rightType)
{
    const QString l = pythonClass(leftType);
    const QString r = pythonClass(rightType);
    if (l.isEmpty() || r.isEmpty())
        return QString();
    const bool augmented = op.size() >= 2 && op.endsWith(QLatin1Char('=')) && op != QLatin1String("==")
        && op != QLatin1String("<=") && op != QLatin1String(">=") && op != QLatin1String("!=");
    const QString base = augmented ? op.chopped(1) : op;
    if (base == QLatin1String("+") && (l == QLatin1String("str") || l == QLatin1String("list")) && l != r)
        return QStringLiteral("TypeError: can only concatenate %1 (not \"%2\") to %1").arg(l, r);
    if (base == QLatin1String("<") || base == QLatin1String(">") || base == QLatin1String("<=") || base == QLatin1String(">="))
        return QStringLiteral("TypeError: '%1' not supported between instances of '%2' and '%3'").arg(op, l, r);
    if (base == QLatin1String("*") && (l == QLatin1String("str") || l == QLatin1String("list")))
        return QStringLiteral("TypeError: can't multiply sequence by non-int of type '%1'").arg(r);
    static const QStringList arithmetic{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                        QStringLiteral("//"), QStringLiteral("%"), QStringLiteral("**")};
    if (!arithmetic.contains(base))
        return QString();
    return QStringLiteral("TypeError: unsupported operand type(s) for %1: '%2' and '%3'")
        .arg(op == QLatin1String("**") ? QStringLiteral("** or pow()") : op, l, r);
}

// The argument types a call's finding names (its detail line, or a sibling's argument type).
QStringList argumentTypes(const Finding &f)
{
    QStringList types;
    if (const CatalogueMatch *t = f.detail("argumentTypes")) {
        return plaintype::splitList(t->value("types"));
    }
    for (const Finding &s : f.siblings())
        if (s.key().startsWith(QLatin1String("argAssignment")))
            types << s.value("argType");
    return types;
}

QString sortedOrPrintKeyword(const Finding &f, const QString &function)
{
    static const QHash<QString, QStringList> accepted{
        {QStringLiteral("print"), {QStringLiteral("sep"), QStringLiteral("end"), QStringLiteral("file"), QStringLiteral("flush")}},
        {QStringLiteral("sorted"), {QStringLiteral("key"), QStringLiteral("reverse")}},
        {QStringLiteral("input"), {}},
        {QStringLiteral("len"), {}},
    };
    if (!accepted.contains(function))
        return QString();
    for (const QString &k : keywordArguments(f.source, function))
        if (!accepted[function].contains(k))
            return QStringLiteral("TypeError: '%1' is an invalid keyword argument for %2()")
                .arg(k, function == QLatin1String("sorted") ? QStringLiteral("sort") : function);
    return QString();
}

// The class whose method `method` is, in the program, or empty.
QString classOfMethod(const Program &p, const QString &method)
{
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Function && s.name == method && s.parent > 0
            && p.scopes[size_t(s.parent)].kind == Program::Scope::Class)
            return p.scopes[size_t(s.parent)].name;
    return QString();
}

const Program::Scope *classNamed(const Program &p, const QString &name)
{
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Class && s.name == name)
            return &s;
    return nullptr;
}

const Program::Scope *methodOf(const Program &p, const QString &cls, const QString &name)
{
    for (const Program::Scope &s : p.scopes)
        if (s.kind == Program::Scope::Function && s.name == name && s.parent > 0
            && p.scopes[size_t(s.parent)].kind == Program::Scope::Class && p.scopes[size_t(s.parent)].name == cls)
            return &s;
    return nullptr;
}

QString interpreterLine(const Finding &f)
{
    const QString key = f.key();
    const auto value = [&f](const char *mark) { return f.value(mark); };
    const QString &sourceLine = f.source;
    const int column = f.column();
    if (key == QLatin1String("typeNotSupportBinaryOperator"))
        return operatorErrorLine(value("operator"), value("leftType"), value("rightType"));
    if (key == QLatin1String("memberAccess")) {
        const QString t = pythonClass(value("type"));
        if (t.isEmpty() || t == QLatin1String("type") || t == QLatin1String("builtin_function_or_method")
            || t == QLatin1String("module") || plaintype::isSpecialMethod(value("name")))
            return QString();
        return QStringLiteral("AttributeError: '%1' object has no attribute '%2'").arg(t, value("name"));
    }
    if (key == QLatin1String("moduleUnknownMember"))
        return QStringLiteral("AttributeError: module '%1' has no attribute '%2'").arg(value("moduleName"), value("memberName"));
    if (key == QLatin1String("noneUnknownMember"))
        return QStringLiteral("AttributeError: 'NoneType' object has no attribute '%1'").arg(value("name"));
    if (key == QLatin1String("noneNotSubscriptable"))
        return QStringLiteral("TypeError: 'NoneType' object is not subscriptable");
    if (key == QLatin1String("noneNotIterable"))
        return QStringLiteral("TypeError: 'NoneType' object is not iterable");
    if (key == QLatin1String("noneNotCallable"))
        return QStringLiteral("TypeError: 'NoneType' object is not callable");
    if (key == QLatin1String("typeNotSubscriptable")) {
        const QString t = pythonClass(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not subscriptable").arg(t);
    }
    if (key == QLatin1String("methodNotDefinedOnType")) {
        const QString t = pythonClass(value("type"));
        if (t.isEmpty())
            return QString();
        const QString m = value("name");
        if (m == QLatin1String("__getitem__"))
            return QStringLiteral("TypeError: '%1' object is not subscriptable").arg(t);
        if (m == QLatin1String("__setitem__"))
            return QStringLiteral("TypeError: '%1' object does not support item assignment").arg(t);
        return QString();
    }
    if (key == QLatin1String("objectNotCallable")) {
        const QString t = pythonClass(value("type"));
        if (t.isEmpty() || t == QLatin1String("type") || t == QLatin1String("builtin_function_or_method"))
            return QString();
        return QStringLiteral("TypeError: '%1' object is not callable").arg(t);
    }
    if (key == QLatin1String("argMissingForParam")) {
        const QString fn = callAt(sourceLine, column);
        if (fn.isEmpty())
            return QString();
        return QStringLiteral("TypeError: %1() missing 1 required positional argument: '%2'").arg(fn, unquoted(value("name")));
    }
    if (key == QLatin1String("argPositionalExpectedCount")) {
        const QString fn = callAt(sourceLine, column);
        const int given = argumentsOfCall(sourceLine, fn);
        const int expected = value("expected").toInt();
        if (fn.isEmpty() || given <= expected)
            return QString();
        const QString plural = QStringLiteral("s");
        if (!fn.contains(QLatin1Char('.'))) {
            // A class called with values it has no kurucu metot for.
            if (expected == 0 && classNamed(*f.program, fn) && !methodOf(*f.program, fn, QStringLiteral("__init__")))
                return QStringLiteral("TypeError: %1() takes no arguments").arg(fn);
            return QStringLiteral("TypeError: %1() takes %2 positional argument%3 but %4 were given")
                .arg(fn, QString::number(expected), expected == 1 ? QString() : plural, QString::number(given));
        }
        // A method called through its object: the object is its first value.
        const QString method = fn.section(QLatin1Char('.'), -1);
        if (method == QLatin1String("append") && expected == 1)
            return QStringLiteral("TypeError: list.append() takes exactly one argument (%1 given)").arg(given);
        const QString cls = classOfMethod(*f.program, method);
        if (cls.isEmpty())
            return QString();
        return QStringLiteral("TypeError: %1.%2() takes %3 positional argument%4 but %5 were given")
            .arg(cls, method, QString::number(expected + 1), expected + 1 == 1 ? QString() : plural, QString::number(given + 1));
    }
    if (key == QLatin1String("symbolIsUndefined")) {
        // As the interpreter says it: with its guess at a misspelt name.
        const QString name = unquoted(value("name"));
        const QString guess = f.program->guess(name, f.line());
        if (guess.isEmpty() || moduleNotImported(name, *f.program))
            return QStringLiteral("NameError: name '%1' is not defined").arg(name);
        return QStringLiteral("NameError: name '%1' is not defined. Did you mean: '%2'?").arg(name, guess);
    }
    if (key == QLatin1String("typeNotIterable")) {
        const QString t = pythonClass(value("type"));
        return t.isEmpty() ? QString() : QStringLiteral("TypeError: '%1' object is not iterable").arg(t);
    }
    if (key == QLatin1String("tupleAssignmentMismatch")) {
        const CatalogueMatch *size = f.detail("tupleSizeMismatch");
        if (!size)
            return QString();
        const int expected = size->value("expected").toInt();
        const QString received = size->value("received");
        if (received.toInt() > expected)
            return QStringLiteral("ValueError: too many values to unpack (expected %1)").arg(expected);
        if (!received.isEmpty() && received.toInt() < expected)
            return QStringLiteral("ValueError: not enough values to unpack (expected %1, got %2)").arg(expected).arg(received);
        return QString();
    }
    if (key == QLatin1String("argMorePositionalExpectedCount")) {
        const QString fn = callAt(sourceLine, column);
        if (fn.endsWith(QLatin1String(".insert")) && argumentsOfCall(sourceLine, fn) == 1)
            return QStringLiteral("TypeError: insert expected 2 arguments, got 1");
        return QString();
    }
    if (key == QLatin1String("noOverload")) {
        const QString fn = unquoted(value("name"));
        if (fn == QLatin1String("join")) {
            const QStringList types = argumentTypes(f);
            static const QRegularExpression items = re(QStringLiteral("^(list|tuple|set)\\[(int|float|bool|Literal\\[\\d.*)\\]$"));
            const auto m = items.match(types.value(0).trimmed());
            if (m.hasMatch())
                return QStringLiteral("TypeError: sequence item 0: expected str instance, %1 found")
                    .arg(pythonClass(m.captured(2)));
        }
        if (const QString k = sortedOrPrintKeyword(f, fn); !k.isEmpty())
            return k;
        const QStringList types = argumentTypes(f);
        const QString first = pythonClass(types.value(0));
        if (fn == QLatin1String("round") && !first.isEmpty() && first != QLatin1String("int") && first != QLatin1String("float"))
            return QStringLiteral("TypeError: type %1 doesn't define __round__ method").arg(first);
        if (fn == QLatin1String("sum") && plaintype::name(types.value(0)).startsWith(QLatin1String("liste"))) {
            static const QRegularExpression textItems = re(QStringLiteral("^list\\[(str|LiteralString|Literal\\['.*)\\]$"));
            if (textItems.match(types.value(0).trimmed()).hasMatch())
                return QStringLiteral("TypeError: unsupported operand type(s) for +: 'int' and 'str'");
        }
        return QString();
    }
    if (key == QLatin1String("argAssignmentParamFunction") || key == QLatin1String("argAssignmentFunction")) {
        const QString argType = value("argType");
        const QString arg = pythonClass(argType);
        const QString fn = value("functionName");
        if (arg == QLatin1String("builtin_function_or_method") && fn == QLatin1String("__new__")) {
            static const QRegularExpression conv = re(QStringLiteral("(?<![\\w.])(int|float)\\s*\\("));
            const QRegularExpressionMatch c = conv.match(sourceLine);
            if (!c.hasMatch())
                return QString();
            return c.captured(1) == QLatin1String("int")
                ? QStringLiteral("TypeError: int() argument must be a string, a bytes-like object or a real number, not "
                                 "'builtin_function_or_method'")
                : QStringLiteral("TypeError: float() argument must be a string or a real number, not "
                                 "'builtin_function_or_method'");
        }
        if (arg.isEmpty())
            return QString();
        if (fn == QLatin1String("__new__") && callAt(sourceLine, column) == QLatin1String("range")
            && value("paramType").contains(QLatin1String("SupportsIndex")))
            return QStringLiteral("TypeError: '%1' object cannot be interpreted as an integer").arg(arg);
        if (fn == QLatin1String("len"))
            return QStringLiteral("TypeError: object of type '%1' has no len()").arg(arg);
        static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("bool")};
        if (value("paramName") == QLatin1String("iterable") && numbers.contains(arg))
            return QStringLiteral("TypeError: '%1' object is not iterable").arg(arg);
        static const QStringList mathematics{
            QStringLiteral("sqrt"), QStringLiteral("floor"), QStringLiteral("ceil"), QStringLiteral("sin"),
            QStringLiteral("cos"),  QStringLiteral("tan"),   QStringLiteral("log"),  QStringLiteral("exp"),
            QStringLiteral("pow"),  QStringLiteral("fabs"),  QStringLiteral("log10"), QStringLiteral("log2"),
            QStringLiteral("radians"), QStringLiteral("degrees"), QStringLiteral("trunc"), QStringLiteral("factorial")};
        if (mathematics.contains(fn) && callAt(sourceLine, column).startsWith(QLatin1String("math.")) && arg == QLatin1String("str"))
            return fn == QLatin1String("factorial") ? QStringLiteral("TypeError: 'str' object cannot be interpreted as an integer")
                                                    : QStringLiteral("TypeError: must be real number, not str");
        if (fn == QLatin1String("abs"))
            return QStringLiteral("TypeError: bad operand type for abs(): '%1'").arg(arg);
        if (fn == QLatin1String("round"))
            return QStringLiteral("TypeError: type %1 doesn't define __round__ method").arg(arg);
        return QString();
    }
    return QString();
}

QString explained(const Finding &f, const QString &errorLine, const RuntimeErrorList &rows,
                  const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    const QString report = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line %2, in <module>\n    %3\n%4\n")
                               .arg(file)
                               .arg(f.line() + 1)
                               .arg(f.source.trimmed(), errorLine);
    try {
        return explainTraceback(report, rows, lookupTemplate, file, f.program->lines.join(QLatin1Char('\n'))).explanation;
    } catch (const std::exception &) {
        return QString();
    }
}

// --- the words, and the code they propose --------------------------------------------------

struct Words {
    QString text;
    nlohmann::ordered_json proposal; // null: none
};

nlohmann::ordered_json edit(int line, const QString &text, bool insert = false)
{
    nlohmann::ordered_json e = {{"line", line}, {"text", text.toStdString()}};
    if (insert)
        e["insert"] = true;
    return e;
}

// Where an import goes: at the top, after what must stay first (future imports).
int importLine(const Program &p)
{
    int at = 0;
    for (int i = 0; i < p.lines.size(); ++i)
        if (p.code[i].trimmed().startsWith(QLatin1String("from __future__")))
            at = i + 1;
    return at;
}

QString quoteName(const QString &s)
{
    return QStringLiteral("«%1»").arg(s);
}

// The name a value got on `line` ("x = ..."), its right side, as written.
QString rightSide(const Program &p, int line)
{
    const QString l = p.lines.value(line);
    const QString m = p.code.value(line);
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

// A method defined in a class body whose first parameter is not self: the learner left it out.
std::optional<Words> selfLeftOut(const Finding &f, const QString &name)
{
    if (name != QLatin1String("self"))
        return std::nullopt;
    const Program &p = *f.program;
    const int fn = p.function(f.line());
    if (fn < 0)
        return std::nullopt;
    const Program::Scope &s = p.scopes[size_t(fn)];
    if (s.parent <= 0 || p.scopes[size_t(s.parent)].kind != Program::Scope::Class || s.params.contains(QStringLiteral("self")))
        return std::nullopt;
    const QString header = p.lines.value(s.header);
    const int open = int(header.indexOf(QLatin1Char('(')));
    const int close = open < 0 ? -1 : closing(header, open);
    const QString above = p.code.value(s.header - 1).trimmed();
    if (close < 0 || above.startsWith(QLatin1String("@staticmethod")) || above.startsWith(QLatin1String("@classmethod")))
        return std::nullopt;
    const QString inside = header.mid(open + 1, close - open - 1);
    const QString fixed = header.left(open + 1) + (inside.trimmed().isEmpty() ? QStringLiteral("self")
                                                                               : QStringLiteral("self, ") + inside.trimmed())
        + header.mid(close);
    Words w;
    w.text = QStringLiteral("«self» bu metodun parametreleri arasında yok: %1 metodu satır %2'de self olmadan tanımlanmış. "
                            "Bir sınıfın metodu, üzerinden çağrıldığı nesneyi ilk parametresi self ile alır; tanımı şöyle "
                            "yazın: %3")
                 .arg(quoteName(s.name))
                 .arg(s.header + 1)
                 .arg(fixed.trimmed());
    w.proposal = edit(s.header, fixed);
    return w;
}

// A list or a dictionary called with parentheses where its element was meant: brackets.
std::optional<Words> calledForIndex(const Finding &f)
{
    const QString type = f.value("type");
    const QString cls = pythonClass(type);
    if (cls != QLatin1String("list") && cls != QLatin1String("dict") && cls != QLatin1String("tuple")
        && cls != QLatin1String("str"))
        return std::nullopt;
    static const QRegularExpression call = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\s*\\("));
    const auto m = call.match(f.expr);
    if (!m.hasMatch())
        return std::nullopt;
    const QString name = m.captured(1);
    // A built-in or a function of the program given a value: the name was meant as the function.
    if (builtinNames().contains(name) || classNamed(*f.program, name))
        return std::nullopt;
    for (const Program::Scope &s : f.program->scopes)
        if (s.kind == Program::Scope::Function && s.name == name)
            return std::nullopt;
    const int open = f.column() + int(m.capturedLength(0)) - 1;
    const int close = closing(f.source, open);
    if (close < 0 || f.source.mid(open + 1, close - open - 1).trimmed().isEmpty())
        return std::nullopt;
    QString fixed = f.source;
    fixed[open] = QLatin1Char('[');
    fixed[close] = QLatin1Char(']');
    const QString element = fixed.mid(f.column(), close - f.column() + 1);
    Words w;
    const int given = f.program->lastValue(name, f.line());
    w.text = QStringLiteral("%1 %2; fonksiyon değil, bu yüzden arkasına normal parantez konarak çağrılamaz. "
                            "Bir öğesini okumak için köşeli parantez kullanın: %3")
                 .arg(quoteName(name), plaintype::noun(type), element);
    if (given >= 0)
        w.text += QStringLiteral(" («%1» değerini satır %2'de aldı.)").arg(name).arg(given + 1);
    w.proposal = edit(f.line(), fixed);
    return w;
}

// The value and index of a subscript "x[i]", from the finding's range.
bool subscriptParts(const QString &expr, QString *base, QString *index)
{
    const int open = int(expr.indexOf(QLatin1Char('[')));
    if (open <= 0 || !expr.endsWith(QLatin1Char(']')) || closing(expr, open) != expr.size() - 1)
        return false;
    *base = expr.left(open).trimmed();
    *index = expr.mid(open + 1, expr.size() - open - 2).trimmed();
    return !base->isEmpty() && !index->isEmpty();
}

// Where `name` got a text read by input() on a line above `line`, the sentence that says so and
// the line read with the conversion (int(input(...))); nothing when it got its value otherwise.
bool readByInput(const Program &p, const QString &name, int line, const QString &convert, Words *w)
{
    if (!isIdentifier(name) || (convert != QLatin1String("int") && convert != QLatin1String("float")))
        return false;
    const int given = p.lastValue(name, line);
    const QString rhs = given >= 0 ? rightSide(p, given) : QString();
    static const QRegularExpression input = re(QStringLiteral("^input\\s*\\("));
    if (given < 0 || !input.match(rhs).hasMatch() || closing(rhs, int(rhs.indexOf(QLatin1Char('(')))) != rhs.size() - 1)
        return false;
    QString fixed = p.lines[given];
    const int at = int(fixed.lastIndexOf(rhs));
    fixed.replace(at, rhs.size(), convert + QLatin1Char('(') + rhs + QLatin1Char(')'));
    w->text += QStringLiteral(" %1 satır %2'de input() ile okundu; input() her zaman metin verir. Okurken %3() ile çevirin: %4")
                   .arg(quoteName(name))
                   .arg(given + 1)
                   .arg(convert, fixed.trimmed());
    w->proposal = edit(given, fixed);
    return true;
}

// The type of an element's position that is no whole number: a float ("/" divides to a float;
// "//" keeps a whole number), a text (input() reads text), anything else.
std::optional<Words> wrongIndex(const Finding &f)
{
    QString argType;
    QString paramType;
    if (f.key() == QLatin1String("noOverload") && unquoted(f.value("name")) == QLatin1String("__getitem__")) {
        for (const Finding &s : f.siblings())
            if (s.key().startsWith(QLatin1String("argAssignment")) && s.value("functionName") == QLatin1String("__getitem__")) {
                argType = s.value("argType");
                paramType = s.value("paramType");
            }
    } else if (f.key().startsWith(QLatin1String("argAssignment")) && f.value("functionName") == QLatin1String("__getitem__")) {
        argType = f.value("argType");
        paramType = f.value("paramType");
    }
    // A position, not a dictionary's key.
    if (argType.isEmpty() || (!paramType.contains(QLatin1String("SupportsIndex")) && !paramType.startsWith(QLatin1String("slice["))))
        return std::nullopt;
    QString base;
    QString index;
    if (!subscriptParts(f.expr, &base, &index))
        return std::nullopt;
    const QString kind = pythonClass(argType);
    Words w;
    w.text = QStringLiteral("Köşeli parantez içindeki sıra numarası bir tam sayı (int) olmalı; burada %1 %2.")
                 .arg(quoteName(index), plaintype::noun(argType));
    if (kind == QLatin1String("float")) {
        QVector<bool> unused;
        const QStringList slashes = splitTop(maskCode({index}, &unused).value(0), QLatin1Char('/'));
        // One "/" at the top of the index, not "//": the division gives the float.
        if (slashes.size() == 2 && !slashes[0].endsWith(QLatin1Char('/')) && !slashes[1].startsWith(QLatin1Char('/'))) {
            const int slash = int(slashes[0].size());
            const QString fixedIndex = index.left(slash) + QLatin1Char('/') + index.mid(slash);
            const QString element = base + QLatin1Char('[') + fixedIndex + QLatin1Char(']');
            const int at = int(f.source.indexOf(f.expr, f.column()));
            if (at >= 0) {
                QString fixed = f.source;
                fixed.replace(at, f.expr.size(), element);
                w.text += QStringLiteral(" / ile bölme her zaman ondalıklı sayı verir; tam sayı bölmesi için // kullanın: %1")
                              .arg(element);
                w.proposal = edit(f.line(), fixed);
                return w;
            }
        }
        w.text += QStringLiteral(" Sıra numarasını int() ile tam sayıya çevirin ya da tam sayı bölmesi (//) kullanın.");
        return w;
    }
    if (kind == QLatin1String("str") && readByInput(*f.program, index, f.line(), QStringLiteral("int"), &w))
        return w;
    w.text += QStringLiteral(" Sıra numarası olarak bir tam sayı verin (gerekirse int() ile çevirin).");
    return w;
}

// A dictionary looked up with a key of another type than its keys; a key read by input() is text.
std::optional<Words> keyOfOtherType(const Finding &f)
{
    if (!f.key().startsWith(QLatin1String("argAssignment")) || f.value("functionName") != QLatin1String("__getitem__")
        || f.value("paramName") != QLatin1String("key"))
        return std::nullopt;
    const QString keyType = f.value("paramType");
    const QString argType = f.value("argType");
    QString base;
    QString index;
    if (keyType.contains(QLatin1String("SupportsIndex")) || keyType.startsWith(QLatin1String("slice["))
        || !subscriptParts(f.expr, &base, &index) || pythonClass(keyType).isEmpty() || pythonClass(argType).isEmpty())
        return std::nullopt;
    Words w;
    w.text = QStringLiteral("%1 sözlüğünün anahtarları %2, ama %3 %4: anahtar aynı türde olmazsa sözlükte bulunamaz.")
                 .arg(quoteName(base), plaintype::name(keyType), quoteName(index), plaintype::noun(argType));
    if (pythonClass(argType) == QLatin1String("str") && readByInput(*f.program, index, f.line(), pythonClass(keyType), &w))
        return w;
    if (isIdentifier(index)) {
        const int given = f.program->lastValue(index, f.line());
        if (given >= 0)
            w.text += QStringLiteral(" %1 değerini satır %2'de aldı.").arg(quoteName(index)).arg(given + 1);
    }
    return w;
}

// What the program shows of a value that may be None: where it was given None.
QString noneSource(const Program &p, const QString &name, int line)
{
    if (!isIdentifier(name))
        return QString();
    const int fn = p.function(line);
    if (fn >= 0 && p.scopes[size_t(fn)].params.contains(name) && p.lastValue(name, line) <= p.scopes[size_t(fn)].header) {
        const QRegularExpression byDefault(QStringLiteral("[(,]\\s*%1\\s*(:[^=,)]*)?=\\s*None\\b").arg(QRegularExpression::escape(name)),
                                           QRegularExpression::UseUnicodePropertiesOption);
        if (byDefault.match(p.statement(p.scopes[size_t(fn)].header)).hasMatch())
            return QStringLiteral("satır %1'de parametrenin varsayılan değeri None").arg(p.scopes[size_t(fn)].header + 1);
    }
    for (int l = line - 1; l >= 0; --l) {
        if (!p.statementStart(l))
            continue;
        static const QRegularExpression assign = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)\\s*(.*)$"));
        const auto m = assign.match(p.code[l]);
        if (!m.hasMatch() || m.captured(1) != name)
            continue;
        const QString rhs = rightSide(p, l);
        if (rhs == QLatin1String("None"))
            return QStringLiteral("satır %1'de None verildi").arg(l + 1);
        static const QRegularExpression match = re(QStringLiteral("^re\\.(match|search|fullmatch)\\s*\\("));
        if (match.match(rhs).hasMatch())
            return QStringLiteral("satır %1'deki re.%2() bir eşleşme bulamazsa None verir")
                .arg(l + 1)
                .arg(match.match(rhs).captured(1));
        static const QRegularExpression get = re(QStringLiteral("\\.get\\s*\\([^,()]*\\)$"));
        if (get.match(rhs).hasMatch())
            return QStringLiteral("satır %1'deki get() anahtar sözlükte yoksa None verir").arg(l + 1);
    }
    return QString();
}

// An operator between values of which one may be None.
std::optional<Words> maybeNone(const Finding &f)
{
    QString side;
    QString type;
    if (f.key() == QLatin1String("typeNotSupportBinaryOperator")) {
        const QString op = f.value("operator");
        const bool left = plaintype::unionParts(f.value("leftType")).contains(QStringLiteral("None"))
            && plaintype::unionParts(f.value("leftType")).size() > 1;
        const bool right = plaintype::unionParts(f.value("rightType")).contains(QStringLiteral("None"))
            && plaintype::unionParts(f.value("rightType")).size() > 1;
        if (!left && !right)
            return std::nullopt;
        QVector<bool> unused;
        const QString masked = maskCode({f.expr}, &unused).value(0);
        const int at = int(masked.indexOf(QLatin1Char(' ') + op + QLatin1Char(' ')));
        if (at < 0)
            return std::nullopt;
        side = left ? f.expr.left(at).trimmed() : f.expr.mid(at + op.size() + 2).trimmed();
        type = left ? f.value("leftType") : f.value("rightType");
    } else if (f.key() == QLatin1String("noneOperator")) {
        side = f.expr;
    } else {
        return std::nullopt;
    }
    if (side.isEmpty())
        return std::nullopt;
    Words w;
    QString where = noneSource(*f.program, side, f.line());
    QStringList others;
    for (const QString &p : plaintype::unionParts(type))
        if (p != QLatin1String("None") && p != QLatin1String("Unknown") && !p.trimmed().isEmpty())
            others << p;
    if (where.isEmpty()) {
        // A call of the program's own function that ends somewhere without a value.
        static const QRegularExpression call = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*\\("));
        const auto c = call.match(side);
        if (c.hasMatch())
            for (const Program::Scope &s : f.program->scopes)
                if (s.kind == Program::Scope::Function && s.name == c.captured(1) && s.parent == 0)
                    where = QStringLiteral("«%1» fonksiyonu (satır %2) bazı durumlarda return ile bir değer vermeden bitiyor "
                                           "ve o zaman None verir")
                                .arg(s.name)
                                .arg(s.header + 1);
    }
    w.text = QStringLiteral("%1 None olabilir%2: None (boş değer) ile «%3» işlemi yapılamaz.")
                 .arg(quoteName(side), where.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(where),
                      plaintype::value(f.value("operator")));
    if (!others.isEmpty())
        w.text += QStringLiteral(" Değeri çoğu zaman %1, ama bazı durumlarda None.").arg(plaintype::noun(others.join(QStringLiteral(" | "))));
    w.text += QStringLiteral(" İşlemden önce ona bir değer verildiğinden emin olun ya da if ile None olmadığını denetleyin.");
    return w;
}

// The loops around a line that walk the positions of a list: "for i in range(len(notlar)):"
// gives i for notlar.
QString indexOfLoopOver(const Program &p, int line, const QString &list)
{
    int indent = p.indent(line);
    for (int l = line - 1; l >= 0 && indent > 0; --l) {
        if (!p.statementStart(l) || p.indent(l) >= indent)
            continue;
        indent = p.indent(l);
        static const QRegularExpression loop =
            re(QStringLiteral("^\\s*for\\s+([^\\W\\d]\\w*)\\s+in\\s+range\\s*\\(\\s*len\\s*\\(\\s*([^\\W\\d][\\w.]*)\\s*\\)\\s*\\)\\s*:"));
        const auto m = loop.match(p.code[l]);
        if (m.hasMatch() && m.captured(2) == list)
            return m.captured(1);
    }
    return QString();
}

// A list and a number in an operation, inside a loop over the list's positions: the element was
// meant ("notlar[i] + 5").
std::optional<Words> listInIndexLoop(const Finding &f)
{
    if (f.key() != QLatin1String("typeNotSupportBinaryOperator"))
        return std::nullopt;
    const QString op = f.value("operator");
    const QString l = pythonClass(f.value("leftType"));
    const QString r = pythonClass(f.value("rightType"));
    static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float")};
    const bool leftList = l == QLatin1String("list") && numbers.contains(r);
    const bool rightList = r == QLatin1String("list") && numbers.contains(l);
    if (!leftList && !rightList)
        return std::nullopt;
    QVector<bool> unused;
    const QString masked = maskCode({f.expr}, &unused).value(0);
    const int at = int(masked.indexOf(QLatin1Char(' ') + op + QLatin1Char(' ')));
    if (at < 0)
        return std::nullopt;
    const QString left = f.expr.left(at).trimmed();
    const QString right = f.expr.mid(at + op.size() + 2).trimmed();
    const QString list = leftList ? left : right;
    if (!isIdentifier(list))
        return std::nullopt;
    const QString index = indexOfLoopOver(*f.program, f.line(), list);
    if (index.isEmpty())
        return std::nullopt;
    const QString element = list + QLatin1Char('[') + index + QLatin1Char(']');
    const QString fixedExpr = leftList ? element + QLatin1Char(' ') + op + QLatin1Char(' ') + right
                                       : left + QLatin1Char(' ') + op + QLatin1Char(' ') + element;
    const int where = int(f.source.indexOf(f.expr, f.column()));
    if (where < 0)
        return std::nullopt;
    QString fixed = f.source;
    fixed.replace(where, f.expr.size(), fixedExpr);
    Words w;
    w.text = QStringLiteral("%1 bir liste (list); bir listeyle bir sayı arasında «%2» işlemi yapılamaz. Bu döngü %1 "
                            "listesinin sıra numaralarını («%3») dolaşıyor; öğenin kendisi için %4 yazın: %5")
                 .arg(quoteName(list), op, index, element, fixedExpr);
    w.proposal = edit(f.line(), fixed);
    return w;
}

// remove() given a whole number for a list of other values: it removes a value, not a position.
std::optional<Words> removeByPosition(const Finding &f)
{
    if (f.key() != QLatin1String("argAssignmentParamFunction") || f.value("functionName") != QLatin1String("remove")
        || f.value("paramName") != QLatin1String("value") || pythonClass(f.value("argType")) != QLatin1String("int"))
        return std::nullopt;
    static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("bool"),
                                     QStringLiteral("object"), QStringLiteral("complex")};
    const QString item = pythonClass(f.value("paramType"));
    if (item.isEmpty() || numbers.contains(item))
        return std::nullopt;
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\.remove\\s*\\(\\s*$"));
    const auto m = call.match(f.source.left(f.column()));
    if (!m.hasMatch())
        return std::nullopt;
    const QString list = m.captured(1);
    const int open = int(f.source.indexOf(QLatin1Char('('), m.capturedStart(0) + int(list.size())));
    const int close = closing(f.source, open);
    if (close < 0)
        return std::nullopt;
    const QString argument = f.source.mid(open + 1, close - open - 1).trimmed();
    QString fixed = f.source;
    fixed.replace(m.capturedStart(0) + int(list.size()) + 1, 6, QStringLiteral("pop"));
    const QString popped = QStringLiteral("%1.pop(%2)").arg(list, argument);
    Words w;
    w.text = QStringLiteral("remove() listeden bir değeri siler, sıra numarasını değil: %1 %2 değerlerinden oluşan bir "
                            "liste, içinde %3 diye bir öğe yok. %3. sıradaki öğeyi silmek için pop kullanın: %4")
                 .arg(quoteName(list), plaintype::name(f.value("paramType")), argument, popped);
    w.proposal = edit(f.line(), fixed);
    return w;
}

// sum() of a list of texts: it adds numbers only.
std::optional<Words> sumOfTexts(const Finding &f)
{
    if (f.key() != QLatin1String("noOverload") || unquoted(f.value("name")) != QLatin1String("sum"))
        return std::nullopt;
    const QStringList types = argumentTypes(f);
    static const QRegularExpression textItems = re(QStringLiteral("^list\\[(str|LiteralString|Literal\\['.*)\\]$"));
    if (types.isEmpty() || !textItems.match(types.front().trimmed()).hasMatch())
        return std::nullopt;
    QString argument;
    static const QRegularExpression call = re(QStringLiteral("^sum\\s*\\(([^,()]+)\\)$"));
    if (const auto m = call.match(f.expr); m.hasMatch())
        argument = m.captured(1).trimmed();
    Words w;
    w.text = QStringLiteral("sum() yalnızca sayıları toplar; %1 metinlerden oluşan bir liste (list). Metinleri uç uca "
                            "birleştirmek istiyorsanız join() kullanın; içlerindeki sayıları toplamak istiyorsanız öğeleri "
                            "önce int() ya da float() ile sayıya çevirin.")
                 .arg(argument.isEmpty() ? QStringLiteral("verilen değer") : quoteName(argument));
    if (isIdentifier(argument)) {
        const int given = f.program->lastValue(argument, f.line());
        if (given >= 0)
            w.text += QStringLiteral(" %1 değerini satır %2'de aldı: %3").arg(quoteName(argument)).arg(given + 1).arg(
                f.program->lines[given].trimmed());
    }
    return w;
}

// A keyword given that the function has no parameter of, while one of its parameters got nothing.
std::optional<Words> keywordForAnother(const Finding &f)
{
    const bool one = f.key() == QLatin1String("argMissingForParam");
    if (!one && f.key() != QLatin1String("argMissingForParams"))
        return std::nullopt;
    QStringList missing;
    for (const QString &n : splitTop(one ? f.value("name") : f.value("names"), QLatin1Char(',')))
        missing << unquoted(n.trimmed());
    QStringList unknown;
    QList<int> columns;
    for (const Diagnostic &o : *f.all) {
        if (o.start.line != f.line() || &o == f.d)
            continue;
        const auto m = matchCatalogue(o.message.section(QLatin1Char('\n'), 0, 0), false);
        if (m && m->templ->key == QLatin1String("paramNameMissing")
            && o.start.character >= f.column() && o.start.character < std::max(f.d->end.character, f.column() + 1)) {
            unknown << unquoted(m->value("name"));
            columns << o.start.character;
        }
    }
    if (unknown.isEmpty())
        return std::nullopt;
    const QString call = callAt(f.source, f.column() + 1);
    Words w;
    w.text = QStringLiteral("%1 çağrısında %2 adında bir parametre yok; tanımındaki %3 ise değer almadı.")
                 .arg(quoteName(call.isEmpty() ? QStringLiteral("fonksiyon") : call + QStringLiteral("()")),
                      QStringLiteral("«%1»").arg(unknown.join(QStringLiteral("», «"))),
                      QStringLiteral("«%1»").arg(missing.join(QStringLiteral("», «"))));
    if (unknown.size() == 1 && missing.size() == 1
        && f.source.mid(columns.front(), unknown.front().size()) == unknown.front()) {
        QString fixed = f.source;
        fixed.replace(columns.front(), unknown.front().size(), missing.front());
        w.text += QStringLiteral(" Değeri tanımdaki adla verin, %1= yerine %2= yazın: %3")
                      .arg(unknown.front(), missing.front(), fixed.trimmed());
        w.proposal = edit(f.line(), fixed);
    } else {
        w.text += QStringLiteral(" Değerleri tanımdaki adlarla verin.");
    }
    return w;
}

// random.randint() given one value: it takes the lowest and the highest of the range.
std::optional<Words> randintOneValue(const Finding &f)
{
    if (f.key() != QLatin1String("argMissingForParam") || unquoted(f.value("name")) != QLatin1String("b"))
        return std::nullopt;
    static const QRegularExpression call = re(QStringLiteral("^((?:random\\.)?randint)\\s*\\(([^,()]+)\\)$"));
    const auto m = call.match(f.expr);
    if (!m.hasMatch())
        return std::nullopt;
    const QString top = m.captured(2).trimmed();
    const QString element = QStringLiteral("%1(1, %2)").arg(m.captured(1), top);
    const int where = int(f.source.indexOf(f.expr, f.column()));
    if (where < 0)
        return std::nullopt;
    QString fixed = f.source;
    fixed.replace(where, f.expr.size(), element);
    Words w;
    w.text = QStringLiteral("randint() iki değer ister: aralığın en küçük ve en büyük sayısı (ikisi de dahil); burada "
                            "yalnızca biri, %1 verildi. 1 ile %2 arasında bir sayı için şöyle yazın: %3")
                 .arg(quoteName(top), top, element);
    w.proposal = edit(f.line(), fixed);
    return w;
}

// "import random.choice": import takes a module; the name inside it is taken with from ... import.
std::optional<Words> dottedImport(const Finding &f)
{
    const Program &p = *f.program;
    int line = -1;
    QString module;
    QString member;
    static const QRegularExpression dotted = re(QStringLiteral("^\\s*import\\s+([^\\W\\d]\\w*)\\.([^\\W\\d]\\w*)\\s*$"));
    if (f.key() == QLatin1String("importResolveFailure")) {
        const auto m = dotted.match(p.code.value(f.line()));
        if (!m.hasMatch())
            return std::nullopt;
        line = f.line();
        module = m.captured(1);
        member = m.captured(2);
    } else if (f.key() == QLatin1String("symbolIsUndefined")) {
        const QString name = unquoted(f.value("name"));
        for (int l = 0; l < p.code.size() && line < 0; ++l) {
            const auto m = dotted.match(p.code[l]);
            if (m.hasMatch() && m.captured(2) == name) {
                line = l;
                module = m.captured(1);
                member = name;
            }
        }
    }
    if (line < 0 || !libraryModules().contains(module))
        return std::nullopt;
    // How the program uses it decides the import: through the module's name, or alone.
    const QRegularExpression throughModule(
        QStringLiteral("(?<![\\w.])%1\\s*\\.\\s*%2\\b").arg(QRegularExpression::escape(module), QRegularExpression::escape(member)),
        QRegularExpression::UseUnicodePropertiesOption);
    bool through = false;
    for (int l = 0; l < p.code.size(); ++l)
        if (l != line && throughModule.match(p.code[l]).hasMatch())
            through = true;
    const QString indent = p.lines[line].left(p.lines[line].size() - p.lines[line].trimmed().size());
    const QString import = through ? QStringLiteral("import %1").arg(module) : QStringLiteral("from %1 import %2").arg(module, member);
    Words w;
    w.text = QStringLiteral("Satır %1'deki import %2.%3 bir modül almıyor: %3, %2 modülünün içindeki bir ad. import ile "
                            "yalnızca modül alınır; %4 Şöyle yazın: %5")
                 .arg(line + 1)
                 .arg(module, member,
                      through ? QStringLiteral("program onu %1.%2 diye kullandığı için modülün kendisini alın.").arg(module, member)
                              : QStringLiteral("program onu tek başına %1 diye kullandığı için from ile alın.").arg(member),
                      import);
    w.proposal = edit(line, indent + import);
    return w;
}

// A value that may be None read by its method or position, where the program shows why it may
// be None: a match that found nothing, get() of a missing key, None given, a default of None.
std::optional<Words> optionalWithSource(const Finding &f)
{
    static const QStringList keys{QStringLiteral("noneUnknownMember"), QStringLiteral("noneNotSubscriptable"),
                                  QStringLiteral("noneNotIterable"), QStringLiteral("noneNotCallable")};
    if (!keys.contains(f.key()))
        return std::nullopt;
    QString object;
    if (f.key() == QLatin1String("noneUnknownMember")) {
        static const QRegularExpression owner = re(QStringLiteral("([^\\W\\d]\\w*)\\s*\\.\\s*$"));
        const auto m = owner.match(f.source.left(f.column()));
        if (m.hasMatch())
            object = m.captured(1);
    } else {
        static const QRegularExpression head = re(QStringLiteral("^([^\\W\\d]\\w*)"));
        const auto m = head.match(f.expr);
        if (m.hasMatch())
            object = m.captured(1);
    }
    const QString where = noneSource(*f.program, object, f.line());
    if (where.isEmpty())
        return std::nullopt;
    QString what;
    if (f.key() == QLatin1String("noneUnknownMember"))
        what = QStringLiteral("None (boş değer) değerinin %1 diye bir metodu yok").arg(quoteName(unquoted(f.value("name"))));
    else if (f.key() == QLatin1String("noneNotSubscriptable"))
        what = QStringLiteral("None (boş değer) köşeli parantezle okunamaz");
    else if (f.key() == QLatin1String("noneNotIterable"))
        what = QStringLiteral("None (boş değer) for ile dolaşılamaz");
    else
        what = QStringLiteral("None (boş değer) fonksiyon gibi çağrılamaz");
    Words w;
    w.text = QStringLiteral("%1 None olabilir (%2); %3. Kullanmadan önce if ile None olmadığını denetleyin.")
                 .arg(quoteName(object), where, what);
    return w;
}

// A map, zip, filter, generator or a dictionary's view read by position or measured: its items
// come one by one and once; a list of them can be read.
std::optional<Words> iteratorAsList(const Finding &f)
{
    QString type;
    QString object;
    QString doing;
    static const QRegularExpression head = re(QStringLiteral("^([^\\W\\d]\\w*)"));
    if ((f.key() == QLatin1String("methodNotDefinedOnType") && f.value("name") == QLatin1String("__getitem__"))
        || f.key() == QLatin1String("typeNotSubscriptable")) {
        type = f.value("type");
        const auto m = head.match(f.expr);
        object = m.hasMatch() ? m.captured(1) : QString();
        doing = QStringLiteral("köşeli parantezle sıra numarasıyla okunamaz");
    } else if (f.key() == QLatin1String("argAssignmentParamFunction") && f.value("functionName") == QLatin1String("len")) {
        type = f.value("argType");
        object = f.expr;
        doing = QStringLiteral("len() ile uzunluğu ölçülemez");
    } else {
        return std::nullopt;
    }
    static const QRegularExpression iterator =
        re(QStringLiteral("^(map|filter|zip|enumerate|reversed|Generator|dict_keys|dict_values|dict_items|Iterator)\\["));
    if (!iterator.match(type.trimmed()).hasMatch() || !isIdentifier(object))
        return std::nullopt;
    Words w;
    w.text = QStringLiteral("%1 %2: öğelerini sırayla, bir kez verir; bir liste değildir, bu yüzden %3. Önce listeye çevirin "
                            "(list() ile)")
                 .arg(quoteName(object), plaintype::noun(type), doing);
    const Program &p = *f.program;
    const int given = p.lastValue(object, f.line());
    const QString rhs = given >= 0 ? rightSide(p, given) : QString();
    static const QRegularExpression simple = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    const auto a = simple.match(p.code.value(given));
    if (given >= 0 && a.hasMatch() && a.captured(1) == object && !rhs.isEmpty() && p.statementStart(given)
        && bracketChange(p.code[given]) == 0 && !rhs.startsWith(QLatin1String("list("))) {
        QString fixed = p.lines[given];
        const int at = int(fixed.lastIndexOf(rhs));
        // A generator written in its own parentheses needs no second pair.
        const bool own = rhs.startsWith(QLatin1Char('(')) && closing(rhs, 0) == rhs.size() - 1;
        fixed.replace(at, rhs.size(), QStringLiteral("list") + (own ? rhs : QLatin1Char('(') + rhs + QLatin1Char(')')));
        w.text += QStringLiteral("; %1 değerini satır %2'de aldı, orada şöyle yazın: %3").arg(quoteName(object)).arg(given + 1).arg(
            fixed.trimmed());
        w.proposal = edit(given, fixed);
    }
    w.text += QLatin1Char('.');
    return w;
}

// A dictionary walked by a for loop with two names: the loop gives its keys only, and each key is
// unpacked into the names. The finding's operand is one of the names, or was made from one.
std::optional<Words> dictionaryWalked(const Finding &f)
{
    if (f.key() != QLatin1String("typeNotSupportBinaryOperator"))
        return std::nullopt;
    const Program &p = *f.program;
    static const QRegularExpression loop =
        re(QStringLiteral("^(\\s*for\\s+)([^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+)(\\s+in\\s+)([^\\W\\d]\\w*)(\\s*:\\s*)$"));
    // The loop, above the line, whose names one of the operand's names is, directly or through
    // the value it was given.
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w(])"));
    QStringList names;
    auto it = word.globalMatch(f.expr);
    while (it.hasNext())
        names << it.next().captured(1);
    for (const QString &n : QStringList(names)) {
        const int given = p.lastValue(n, f.line());
        if (given >= 0 && given != f.line() && !loop.match(p.code[given]).hasMatch()) {
            auto more = word.globalMatch(rightSide(p, given));
            while (more.hasNext())
                names << more.next().captured(1);
        }
    }
    for (int l = f.line(); l >= 0; --l) {
        const auto m = loop.match(p.code[l]);
        if (!m.hasMatch())
            continue;
        QStringList targets;
        for (const QString &t : m.captured(2).split(QLatin1Char(',')))
            targets << t.trimmed();
        bool named = false;
        for (const QString &n : names)
            named = named || targets.contains(n);
        if (!named)
            continue;
        const QString dict = m.captured(4);
        const int made = p.lastValue(dict, l);
        const QString rhs = made >= 0 ? rightSide(p, made) : QString();
        static const QRegularExpression display = re(QStringLiteral("^(\\{.*:.*\\}|dict\\s*\\(.*\\))$"));
        if (made < 0 || !display.match(rhs).hasMatch())
            return std::nullopt;
        QString fixed = p.lines[l];
        const int at = int(m.capturedStart(4));
        fixed.insert(at + int(dict.size()), QStringLiteral(".items()"));
        Words w;
        w.text = QStringLiteral("%1 bir sözlük (dict): for ile dolaşılınca yalnızca anahtarlarını verir. Satır %2'deki döngü "
                                "her anahtarı %3 adlarına açmaya çalışıyor, bu yüzden değerler gelmiyor. Anahtarları ve "
                                "değerleri birlikte almak için items() kullanın: %4")
                     .arg(quoteName(dict))
                     .arg(l + 1)
                     .arg(QStringLiteral("«%1»").arg(targets.join(QStringLiteral("», «"))), fixed.trimmed());
        w.proposal = edit(l, fixed);
        return w;
    }
    return std::nullopt;
}

// --- the templates, filled in plainly -------------------------------------------------------

const QSet<QString> &typeMarks()
{
    static const QSet<QString> marks{
        QStringLiteral("type"),          QStringLiteral("leftType"),     QStringLiteral("rightType"),
        QStringLiteral("returnType"),    QStringLiteral("argType"),      QStringLiteral("paramType"),
        QStringLiteral("sourceType"),    QStringLiteral("destType"),     QStringLiteral("classType"),
        QStringLiteral("testType"),      QStringLiteral("fieldType"),    QStringLiteral("yieldType"),
        QStringLiteral("expectedType"),  QStringLiteral("metadataType"), QStringLiteral("baseType"),
        QStringLiteral("exprType"),      QStringLiteral("operandType"),  QStringLiteral("boolReturnType"),
        QStringLiteral("overrideType"),  QStringLiteral("parentType"),   QStringLiteral("exceptionType"),
        QStringLiteral("srcType"),       QStringLiteral("baseClass"),    QStringLiteral("subclass")};
    return marks;
}

// Texts of templates whose own words show notation, or whose words a beginner reads better
// otherwise; keyed by the template's key and whether it is a detail line.
const QHash<QString, QString> &plainTexts()
{
    static const QHash<QString, QString> texts{
        // main lines
        {QStringLiteral("classGetItemClsParam"),
         QStringLiteral("Sınıfı köşeli parantezle özelleştiren metodun (class_getitem) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("constructorParametersMismatch"),
         QStringLiteral("\"{classType}\" sınıfında nesne oluşturma metodu (new) ile kurucu metodun (init) parametreleri "
                        "birbirini tutmuyor")},
        {QStringLiteral("dataClassPostInitParamCount"),
         QStringLiteral("Veri sınıfının kurulumdan sonra çalışan metodunun (post_init) parametre sayısı yanlış; InitVar "
                        "alanlarının sayısı {expected}")},
        {QStringLiteral("dataClassPostInitType"),
         QStringLiteral("Veri sınıfının kurulumdan sonra çalışan metodunun (post_init) parametre türü \"{fieldName}\" "
                        "alanıyla uyuşmuyor")},
        {QStringLiteral("dataClassSlotsOverwrite"),
         QStringLiteral("Sınıfın izin verilen öznitelik listesi (slots) zaten tanımlı")},
        {QStringLiteral("deprecatedDescriptorDeleter"),
         QStringLiteral("\"{name}\" tanımlayıcısının silme metodu (delete) kullanım dışı")},
        {QStringLiteral("deprecatedDescriptorGetter"),
         QStringLiteral("\"{name}\" tanımlayıcısının okuma metodu (get) kullanım dışı")},
        {QStringLiteral("deprecatedDescriptorSetter"),
         QStringLiteral("\"{name}\" tanımlayıcısının yazma metodu (set) kullanım dışı")},
        {QStringLiteral("dunderAllSymbolNotPresent"),
         QStringLiteral("\"{name}\", modülün dışa verdiği adlar listesinde (all) var ama modülde yok")},
        {QStringLiteral("duplicateGenericAndProtocolBase"),
         QStringLiteral("Bir sınıfın yalnızca bir Generic ya da Protocol temel sınıfı olabilir")},
        {QStringLiteral("futureImportLocationNotAllowed"),
         QStringLiteral("future modülünden yapılan içeri aktarmalar dosyanın en başında olmalı")},
        {QStringLiteral("generatorAsyncReturnType"),
         QStringLiteral("Eşzamansız üreteç fonksiyonunun dönüş türü, {yieldType} değerleri veren bir eşzamansız üreteç "
                        "(AsyncGenerator) olmalı")},
        {QStringLiteral("generatorSyncReturnType"),
         QStringLiteral("Üreteç fonksiyonunun dönüş türü, {yieldType} değerleri veren bir üreteç (Generator) olmalı")},
        {QStringLiteral("initMethodSelfParamTypeVar"),
         QStringLiteral("Kurucu metodun (init) \"self\" parametresinin tür ek açıklaması sınıfın tür değişkenlerini "
                        "içeremez")},
        {QStringLiteral("initMustReturnNone"),
         QStringLiteral("Kurucu metot (init) bir değer döndüremez: içindeki return bir değer vermemeli")},
        {QStringLiteral("initSubclassCallFailed"),
         QStringLiteral("Alt sınıf kurulum metoduna (init_subclass) verilen anahtar sözcüklü değerler yanlış")},
        {QStringLiteral("initSubclassClsParam"),
         QStringLiteral("Alt sınıf kurulum metodunun (init_subclass) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("newClsParam"), QStringLiteral("Nesne oluşturma metodunun (new) ilk parametresi \"cls\" olmalı")},
        {QStringLiteral("slotsAttributeError"),
         QStringLiteral("\"{name}\", sınıfın izin verilen öznitelik listesinde (slots) yok")},
        {QStringLiteral("slotsClassVarConflict"),
         QStringLiteral("\"{name}\", sınıfın izin verilen öznitelik listesindeki (slots) bir örnek değişkeniyle çakışıyor")},
        {QStringLiteral("stubUsesGetAttr"),
         QStringLiteral("Tür saplama dosyası eksik; öznitelik okuma metodu (getattr) modüldeki tür hatalarını gizliyor")},
        {QStringLiteral("totalOrderingMissingMethod"),
         QStringLiteral("total_ordering kullanmak için sınıfta küçüktür, küçük eşittir, büyüktür ya da büyük eşittir "
                        "karşılaştırma metotlarından (lt, le, gt, ge) biri tanımlanmalı")},
        {QStringLiteral("typeVarsNotInGenericOrProtocol"),
         QStringLiteral("Generic ya da Protocol temel sınıfı bütün tür değişkenlerini içermeli")},
        {QStringLiteral("typedDictInitsubclassParameter"),
         QStringLiteral("TypedDict, alt sınıf kurulum metodunun (init_subclass) \"{name}\" parametresini desteklemez")},
        {QStringLiteral("uninitializedInstanceVariable"),
         QStringLiteral("\"{name}\" örnek değişkenine sınıfın gövdesinde ya da kurucu metotta (init) değer verilmemiş")},
        {QStringLiteral("unpackedTypeVarTupleExpected"),
         QStringLiteral("Açılmış bir TypeVarTuple bekleniyordu; {name1} adını Unpack ile ya da başına yıldız (*) koyarak "
                        "yazın")},
        {QStringLiteral("unsupportedDunderAllOperation"),
         QStringLiteral("Modülün dışa verdiği adlar listesi (all) üzerindeki bu işlem desteklenmiyor; dışa verilen adların "
                        "listesi yanlış olabilir")},
        {QStringLiteral("objectNotCallable"),
         QStringLiteral("{type} türündeki bir değer fonksiyon gibi çağrılamaz: arkasına parantez konamaz")},
        {QStringLiteral("typeNotSubscriptable"),
         QStringLiteral("{type} türündeki bir değer köşeli parantezle okunamaz")},
        {QStringLiteral("noneNotSubscriptable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) köşeli parantezle okunamaz")},
        {QStringLiteral("noneUnknownMember"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) değerinin \"{name}\" diye bir metodu ya da özniteliği yok")},
        {QStringLiteral("noneNotIterable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) for ile dolaşılamaz")},
        {QStringLiteral("noneNotCallable"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) fonksiyon gibi çağrılamaz")},
        {QStringLiteral("noneOperator"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) ile \"{operator}\" işlemi yapılamaz")},
        {QStringLiteral("noneNotUsableWith"),
         QStringLiteral("Bu değer None olabilir; None (boş değer) with ile kullanılamaz")},
        {QStringLiteral("typeNotSupportBinaryOperator"),
         QStringLiteral("\"{operator}\" işlemi {leftType} ile {rightType} arasında yapılamaz")},
        {QStringLiteral("typeNotSupportUnaryOperator"), QStringLiteral("\"{operator}\" işlemi {type} ile yapılamaz")},
        {QStringLiteral("argAssignmentParamFunction"),
         QStringLiteral("\"{functionName}\" fonksiyonunun \"{paramName}\" değeri {paramType.noun} olmalı; burada verilen "
                        "{expr}{argType.noun}")},
        {QStringLiteral("argAssignmentFunction"),
         QStringLiteral("\"{functionName}\" fonksiyonuna verilen değer {paramType.noun} olmalı; burada verilen "
                        "{expr}{argType.noun}")},
        {QStringLiteral("argAssignmentParam"),
         QStringLiteral("\"{paramName}\" değeri {paramType.noun} olmalı; burada verilen {expr}{argType.noun}")},
        {QStringLiteral("argAssignment"),
         QStringLiteral("Verilen değer {paramType.noun} olmalı; burada verilen {expr}{argType.noun}")},
        {QStringLiteral("argPositionalExpectedCount"), QStringLiteral("{call} yalnızca {expected} değer alır; burada {given} değer verildi")},
        {QStringLiteral("argMorePositionalExpectedCount"),
         QStringLiteral("{call} için {expected} değer daha gerekiyor; parantezin içine eksik değerleri yazın")},
        {QStringLiteral("argMissingForParam"), QStringLiteral("{call} çağrısında {name} parametresine değer verilmedi")},
        {QStringLiteral("argMissingForParams"), QStringLiteral("{call} çağrısında {names} parametrelerine değer verilmedi")},
        {QStringLiteral("typeAssignmentMismatch"),
         QStringLiteral("Bu değişkenin türü {destType} olarak bildirilmiş; ona {sourceType} verilemez")},
        {QStringLiteral("returnTypeMismatch"),
         QStringLiteral("Fonksiyonun dönüş türü {returnType} olarak bildirilmiş; burada {exprType} döndürülüyor")},
        // detail lines
        {QStringLiteral("d:conditionalRequiresBool"),
         QStringLiteral("{operandType} türünün doğruluk değeri metodu (bool), bool yerine {boolReturnType} döndürüyor")},
        {QStringLiteral("d:initMethodLocation"), QStringLiteral("Kurucu metot (init) \"{type}\" sınıfında tanımlı")},
        {QStringLiteral("d:initMethodSignature"), QStringLiteral("Kurucu metodun (init) parametreleri: {type}")},
        {QStringLiteral("d:initSubclassLocation"),
         QStringLiteral("Alt sınıf kurulum metodu (init_subclass) \"{name}\" sınıfında tanımlı")},
        {QStringLiteral("d:newMethodLocation"), QStringLiteral("Nesne oluşturma metodu (new) \"{type}\" sınıfında tanımlı")},
        {QStringLiteral("d:newMethodSignature"), QStringLiteral("Nesne oluşturma metodunun (new) parametreleri: {type}")},
        {QStringLiteral("d:pyrightCommentIgnoreTip"),
         QStringLiteral("Tek bir satırdaki uyarıyı susturmak için satırın sonuna bir pyright ignore yorumu yazılabilir")},
        {QStringLiteral("d:useDictInstead"),
         QStringLiteral("Sözlük türünü dict ile, anahtarlarının ve değerlerinin türleriyle birlikte belirtin")},
        {QStringLiteral("d:useListInstead"),
         QStringLiteral("Liste türünü list ile, öğelerinin türüyle birlikte belirtin; birkaç türden biri olabilen bir "
                        "değer için birleşim türü kullanın")},
        {QStringLiteral("d:useTupleInstead"),
         QStringLiteral("Demet türünü tuple ile, öğelerinin türleriyle birlikte belirtin; birkaç türden biri olabilen bir "
                        "değer için birleşim türü kullanın")},
        {QStringLiteral("d:useTypeInstead"), QStringLiteral("Bunun yerine type ile, sınıfın adını da vererek yazın")},
        {QStringLiteral("d:typeAssignmentMismatch"), QStringLiteral("{sourceType} türü {destType} türüne verilemez")},
        {QStringLiteral("d:typeIncompatible"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:literalAssignmentMismatch"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:protocolIncompatible"), QStringLiteral("{sourceType}, {destType} yerine kullanılamaz")},
        {QStringLiteral("d:argumentTypes"), QStringLiteral("Verilen değerler: {types}")},
        {QStringLiteral("d:argumentType"), QStringLiteral("Verilen değer: {type}")},
        {QStringLiteral("d:typeOfSymbol"), QStringLiteral("\"{name}\" değeri: {type}")},
    };
    return texts;
}

// A callable's printed signature as its parameters' names: "(self: Ogrenci, ad: str) -> None" is
// "self, ad".
QString parameterNames(const QString &signature)
{
    const QString s = signature.trimmed();
    const int open = int(s.indexOf(QLatin1Char('(')));
    const int close = open < 0 ? -1 : closing(s, open);
    if (close < 0)
        return plaintype::name(signature);
    QStringList names;
    for (QString p : splitTop(s.mid(open + 1, close - open - 1), QLatin1Char(','))) {
        p = p.trimmed().section(QLatin1Char(':'), 0, 0).section(QLatin1Char('='), 0, 0).trimmed();
        if (!p.isEmpty() && p != QLatin1String("/"))
            names << p;
    }
    return names.isEmpty() ? QStringLiteral("yok") : names.join(QStringLiteral(", "));
}

// The text a special method's detail line says of the value ("Bu değer sıra numarasıyla okunamaz").
QString specialDetail(const CatalogueMatch &m)
{
    static const QStringList keys{QStringLiteral("memberUnknown"), QStringLiteral("methodNotDefined"),
                                  QStringLiteral("memberMissing"), QStringLiteral("protocolMemberMissing"),
                                  QStringLiteral("memberTypeMismatch")};
    const QString name = m.value("name");
    if (!plaintype::isSpecialMethod(name) || !keys.contains(m.templ->key))
        return QString();
    return QStringLiteral("Bu değer ") + plaintype::missingMeaning(name);
}

QString fill(const CatalogueMatch &m, const Finding *f)
{
    if (const QString said = specialDetail(m); !said.isEmpty())
        return said;
    QString text = plainTexts().value(m.templ->detail ? QStringLiteral("d:") + m.templ->key : m.templ->key);
    if (text.isEmpty()) {
        for (const CheckerTextCorrection &c : checkerTextCorrections())
            if (c.key == m.templ->key && c.shipped == m.templ->shown)
                text = c.corrected;
    }
    if (text.isEmpty())
        text = m.templ->shown;
    if (m.templ->key == QLatin1String("methodNotDefinedOnType") && plaintype::isSpecialMethod(m.value("name")))
        return plaintype::noun(m.value("type")) + QLatin1Char(' ') + plaintype::missingMeaning(m.value("name"));
    if (m.templ->key == QLatin1String("memberAccess") && plaintype::isSpecialMethod(m.value("name")))
        return plaintype::noun(m.value("type")) + QLatin1Char(' ') + plaintype::missingMeaning(m.value("name"));
    if (text.contains(QLatin1String("{call}"))) {
        const QString call = f ? callAt(f->source, f->column() + 1) : QString();
        text.replace(QStringLiteral("{call}"), call.isEmpty() ? QStringLiteral("Bu çağrı") : quoteName(call + QStringLiteral("()")));
        text.replace(QStringLiteral("{given}"), QString::number(f && !call.isEmpty() ? argumentsOfCall(f->source, call) : 0));
    }
    if (text.contains(QLatin1String("{expr}"))) {
        const QString expr = f ? f->expr : QString();
        text.replace(QStringLiteral("{expr}"), !expr.isEmpty() && expr.size() <= 40 ? quoteName(expr) + QLatin1Char(' ')
                                                                                      : QStringLiteral("değer "));
    }
    for (const auto &[mark, raw] : m.values) {
        text.replace(QStringLiteral("{%1.noun}").arg(mark), plaintype::noun(raw));
        QString shown;
        bool unquote = false;
        if (mark == QLatin1String("types")) {
            QStringList parts;
            for (const QString &p : plaintype::splitList(raw))
                parts << plaintype::name(p);
            shown = parts.join(QStringLiteral(", "));
        } else if ((m.templ->key == QLatin1String("initMethodSignature") || m.templ->key == QLatin1String("newMethodSignature"))
                   && mark == QLatin1String("type")) {
            shown = parameterNames(raw);
        } else if (typeMarks().contains(mark)) {
            shown = plaintype::name(raw);
            unquote = true;
        } else if ((mark == QLatin1String("functionName") || mark == QLatin1String("name") || mark == QLatin1String("funcName"))
                   && plaintype::isSpecialMethod(raw) && f) {
            // "__new__" of a call is the call's own name (int, range); "__getitem__" is reading by position.
            const QString call = callAt(f->source, f->column());
            if ((raw == QLatin1String("__new__") || raw == QLatin1String("__init__")) && !call.isEmpty())
                shown = call;
            else {
                shown = plaintype::methodNoun(raw);
                unquote = true;
            }
        } else {
            shown = plaintype::value(raw);
            unquote = shown != raw;
        }
        const QString quotedMark = QStringLiteral("\"{%1}\"").arg(mark);
        if (unquote)
            text.replace(quotedMark, shown);
        text.replace(QStringLiteral("{%1}").arg(mark), shown);
    }
    return plaintype::scrub(text);
}

// A detail line that only says again, in the checker's terms, what its finding's words say.
bool repeatsMain(const CatalogueMatch &main, const CatalogueMatch &detail)
{
    static const QStringList mains{
        QStringLiteral("argAssignment"),         QStringLiteral("argAssignmentParam"),
        QStringLiteral("argAssignmentFunction"), QStringLiteral("argAssignmentParamFunction"),
        QStringLiteral("typeAssignmentMismatch"), QStringLiteral("returnTypeMismatch"),
        QStringLiteral("objectNotCallable"),     QStringLiteral("typeNotSubscriptable"),
        QStringLiteral("methodNotDefinedOnType"), QStringLiteral("memberAccess"),
        QStringLiteral("typeNotIterable"),       QStringLiteral("noneUnknownMember"),
        QStringLiteral("paramAssignmentMismatch"), QStringLiteral("typeNotSupportBinaryOperator")};
    static const QStringList repeats{
        QStringLiteral("typeIncompatible"),      QStringLiteral("typeAssignmentMismatch"),
        QStringLiteral("literalAssignmentMismatch"), QStringLiteral("protocolIncompatible"),
        QStringLiteral("memberUnknown"),         QStringLiteral("methodNotDefined"),
        QStringLiteral("protocolMemberMissing"), QStringLiteral("typeVarIsCovariant"),
        QStringLiteral("typeVarIsContravariant"), QStringLiteral("typeVarIsInvariant"),
        QStringLiteral("typeNotSupportBinaryOperator")};
    return mains.contains(main.templ->key) && repeats.contains(detail.templ->key);
}

// The message in plain words line by line: each line by its template, filled plainly.
QString plainLines(const Finding &f)
{
    QStringList out;
    for (int i = 0; i < f.lines.size(); ++i) {
        const QString &line = f.lines[i];
        const std::optional<CatalogueMatch> &m = i == 0 ? f.main : f.details[size_t(i - 1)];
        int lead = 0;
        while (lead < line.size() && (line[lead].isSpace() || line[lead] == QChar(0x00A0)))
            ++lead;
        const QString indent = line.left(lead);
        if (i > 0 && m && f.main && repeatsMain(*f.main, *m))
            continue;
        if (i > 0 && line.trimmed() == QLatin1String("..."))
            continue; // the checker's mark for detail lines it left out
        if (m)
            out << indent + fill(*m, &f);
        else
            out << plaintype::scrub(correctCheckerText(line));
    }
    // The same detail said twice (a special method's meaning under its finding) once.
    out.removeDuplicates();
    return out.join(QLatin1Char('\n'));
}

// The kurucu metot a class lacks, where a method of the class has a name close to it (_init_,
// __int__) and the class is called with values it cannot take: the name, and the def as it
// should read.
std::optional<Words> misspeltInit(const Finding &f)
{
    const QString fn = callAt(f.source, f.column());
    const Program::Scope *cls = classNamed(*f.program, fn);
    if (!cls || methodOf(*f.program, fn, QStringLiteral("__init__")))
        return std::nullopt;
    for (const Program::Scope &s : f.program->scopes) {
        if (s.kind != Program::Scope::Function || s.parent < 0 || &f.program->scopes[size_t(s.parent)] != cls)
            continue;
        QString bare = s.name;
        bare.remove(QLatin1Char('_'));
        static const QStringList near{QStringLiteral("init"), QStringLiteral("int"), QStringLiteral("innit"),
                                      QStringLiteral("inti"), QStringLiteral("ini"), QStringLiteral("intit")};
        if (!near.contains(bare.toLower()))
            continue;
        QString header = f.program->lines.value(s.header);
        const int at = int(header.indexOf(s.name));
        if (at < 0)
            return std::nullopt;
        header.replace(at, s.name.size(), QStringLiteral("__init__"));
        Words w;
        w.text = QStringLiteral("%1 sınıfının satır %2'deki %3 metodu kurucu metot sayılmıyor; adı iki yanında ikişer alt "
                                "çizgiyle yazılır: %4")
                     .arg(quoteName(fn))
                     .arg(s.header + 1)
                     .arg(quoteName(s.name), header.trimmed());
        w.proposal = edit(s.header, header);
        return w;
    }
    return std::nullopt;
}

Words plainWords(const Finding &f, const RuntimeErrorList &rows,
                 const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    const QString key = f.key();
    const bool checkerRule = f.d->rule && f.d->rule->startsWith(QLatin1String("report"));
    if (checkerRule && key == QLatin1String("symbolIsUndefined"))
        if (auto w = selfLeftOut(f, unquoted(f.value("name"))))
            return *w;
    if (checkerRule && key == QLatin1String("objectNotCallable"))
        if (auto w = calledForIndex(f))
            return *w;
    if (checkerRule)
        for (const auto &rewrite : {wrongIndex, keyOfOtherType, maybeNone, dictionaryWalked, listInIndexLoop, removeByPosition, sumOfTexts,
                                    keywordForAnother, randintOneValue, dottedImport, optionalWithSource, iteratorAsList})
            if (auto w = rewrite(f))
                return *w;
    if (checkerRule) {
        const QString errorLine = interpreterLine(f);
        if (!errorLine.isEmpty()) {
            Words w;
            w.text = explained(f, errorLine, rows, lookupTemplate, file);
            // The explainer echoes the error line's values; one that shows notation (a special
            // method's name, a type of the checker's) leaves the finding to the plain words. The
            // kurucu metot's name is code the learner writes.
            static const QRegularExpression codeName = re(QStringLiteral("(?<!['\"«\\w])__\\w+?__(?!['\"»\\w])"));
            if (plaintype::hasNotation(QString(w.text).remove(codeName)))
                w.text.clear();
            if (!w.text.isEmpty()) {
                if (key == QLatin1String("argPositionalExpectedCount"))
                    if (const auto init = misspeltInit(f)) {
                        w.text += QLatin1Char(' ') + init->text;
                        w.proposal = init->proposal;
                    }
                if (key == QLatin1String("symbolIsUndefined")) {
                    const QString name = unquoted(f.value("name"));
                    if (moduleNotImported(name, *f.program)) {
                        const QString import = QStringLiteral("import ") + name;
                        if (!w.text.contains(import))
                            w.text += QStringLiteral(" %1 bir modül ve programda içe aktarılmamış: kullanmadan önce "
                                                     "programın en başına şu satırı yazın: %2")
                                          .arg(quoteName(name), import);
                        w.proposal = edit(importLine(*f.program), import, true);
                    }
                }
                return w;
            }
        }
    }
    return {plainLines(f), nullptr};
}

} // namespace

const std::vector<CheckerTemplate> &plainCheckerTemplates()
{
    static const std::vector<CheckerTemplate> table = [] {
        static const QStringList keys{
            QStringLiteral("typeNotSupportBinaryOperator"), QStringLiteral("memberAccess"),
            QStringLiteral("moduleUnknownMember"),          QStringLiteral("noneUnknownMember"),
            QStringLiteral("noneNotSubscriptable"),         QStringLiteral("noneNotIterable"),
            QStringLiteral("noneNotCallable"),              QStringLiteral("typeNotSubscriptable"),
            QStringLiteral("methodNotDefinedOnType"),       QStringLiteral("objectNotCallable"),
            QStringLiteral("argMissingForParam"),           QStringLiteral("argPositionalExpectedCount"),
            QStringLiteral("argMorePositionalExpectedCount"), QStringLiteral("symbolIsUndefined"),
            QStringLiteral("typeNotIterable"),              QStringLiteral("tupleAssignmentMismatch"),
            QStringLiteral("noOverload"),                   QStringLiteral("argAssignmentParamFunction"),
            QStringLiteral("argAssignmentFunction"),        QStringLiteral("tupleSizeMismatch"),
            QStringLiteral("argumentTypes")};
        std::vector<CheckerTemplate> out;
        for (const CatalogueTemplate &t : checkerCatalogue())
            if (keys.contains(t.key))
                out.push_back({t.key, t.english, t.shown});
        return out;
    }();
    return table;
}

std::optional<std::vector<std::pair<QString, QString>>> matchCheckerTemplate(const QString &message, QString *key)
{
    const auto m = matchCatalogue(message.section(QLatin1Char('\n'), 0, 0), false);
    if (!m)
        return std::nullopt;
    if (key)
        *key = m->templ->key;
    return m->values;
}

QString interpreterLineFor(const QString &message, const QString &sourceLine, int column, const QString &programText)
{
    QString text = programText;
    int line = 0;
    if (text.isEmpty())
        text = sourceLine;
    else
        line = std::max(0, int(text.split(QLatin1Char('\n')).indexOf(sourceLine)));
    const Program program(text);
    Diagnostic d;
    d.message = message;
    d.start.line = d.end.line = line;
    d.start.character = d.end.character = column;
    const Finding f = readFinding(d, nullptr, &program);
    return interpreterLine(f);
}

QString plainCheckerText(const QString &message, int line, int column, const QString &programText,
                         const RuntimeErrorList &rows, const std::function<QString(const QVariant &key)> &lookupTemplate,
                         const QString &file)
{
    DiagnosticVector one(1);
    one[0].message = message;
    one[0].severity = QStringLiteral("error");
    one[0].rule = QStringLiteral("reportGeneralTypeIssues");
    one[0].start.line = one[0].end.line = line;
    one[0].start.character = one[0].end.character = column;
    if (line < 0 || line >= programText.split(QLatin1Char('\n')).size())
        return QString();
    plainCheckerRows(one, programText, rows, lookupTemplate, file);
    return one[0].message;
}

void plainCheckerRows(DiagnosticVector &findings, const QString &programText, const RuntimeErrorList &rows,
                      const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    const Program program(programText);
    std::vector<Words> words;
    words.reserve(findings.size());
    for (const Diagnostic &d : findings) {
        if (d.start.line < 0 || d.start.line >= program.lines.size()) {
            words.push_back({plaintype::scrub(d.message), nullptr});
            continue;
        }
        words.push_back(plainWords(readFinding(d, &findings, &program), rows, lookupTemplate, file));
    }
    // A name the interpreter would guess is put right on every line the same name is reported.
    QHash<QString, std::vector<size_t>> undefined;
    for (size_t i = 0; i < findings.size(); ++i) {
        const auto m = matchCatalogue(findings[i].message.section(QLatin1Char('\n'), 0, 0), false);
        if (m && m->templ->key == QLatin1String("symbolIsUndefined") && findings[i].rule)
            undefined[unquoted(m->value("name"))].push_back(i);
    }
    for (auto it = undefined.cbegin(); it != undefined.cend(); ++it) {
        const QString &name = it.key();
        const size_t first = it.value().front();
        if (!words[first].proposal.is_null())
            continue;
        const QString guess = program.guess(name, findings[first].start.line);
        if (guess.isEmpty() || moduleNotImported(name, program) || !words[first].text.contains(guess))
            continue;
        QMap<int, QList<int>> columns;
        bool whole = true;
        for (const size_t i : it.value()) {
            const Diagnostic &d = findings[i];
            if (program.lines.value(d.start.line).mid(d.start.character, name.size()) != name
                || program.guess(name, d.start.line) != guess) {
                whole = false;
                break;
            }
            columns[d.start.line] << d.start.character;
        }
        if (!whole)
            continue;
        nlohmann::ordered_json edits = nlohmann::ordered_json::array();
        for (auto c = columns.cbegin(); c != columns.cend(); ++c) {
            QString fixed = program.lines[c.key()];
            QList<int> at = c.value();
            std::sort(at.begin(), at.end(), std::greater<int>());
            for (const int col : at)
                fixed.replace(col, name.size(), guess);
            edits.push_back(edit(c.key(), fixed));
        }
        words[first].proposal = edits.size() == 1 ? edits[0] : edits;
    }
    for (size_t i = 0; i < findings.size(); ++i) {
        if (!words[i].text.isEmpty())
            findings[i].message = lineSuffixes(words[i].text);
        if (!words[i].proposal.is_null())
            findings[i].json["proposal"] = words[i].proposal;
    }
}

QString guessedName(const QString &name, const QString &programText, int line)
{
    if (isModuleNotImported(name, programText))
        return QString();
    return Program(programText).guess(name, line);
}

bool isModuleNotImported(const QString &name, const QString &programText)
{
    return libraryModules().contains(name) && moduleNotImported(name, Program(programText));
}
