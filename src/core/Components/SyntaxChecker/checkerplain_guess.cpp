/*
 * Finds the known name closest to an undefined one and decides whether it is worth proposing.
 * guessedName() first rules out a library module that merely lacks its import, then builds a
 * Program from the text and asks guess(). That gathers the names visible at the line into three
 * lists and gives them in turn to suggestion(), which measures each candidate with levenshtein().
 * A built-in must also fit the way the name is used on its line.
 */
#include "checkerplain.h"
#include "checkerplain_program.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <initializer_list>

// The name the interpreter would propose for an undefined one ("Did you mean"), searched as it
// searches: the frame's names, the module's, then the built-ins, by its own distance.
namespace checkerplain {

const QStringList &builtinNames()
{
    // Split once, at the first call. The order counts: suggestion() keeps the earlier of two
    // equally near names.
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

const QStringList &libraryModules()
{
    // Top-level module names only. A module not listed here is never reported as missing its
    // import.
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

namespace {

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

// The interpreter's distance between two names (its "Did you mean" search): on the UTF-8 bytes,
// moves cost 2, a change of case 1, common ends are free.
constexpr int kMoveCost = 2;
constexpr int kCaseCost = 1;
constexpr int kMaxStringSize = 40;

int substitutionCost(char a, char b)
{
    // Upper and lower case of an ASCII letter share their low five bits ('A' is 65, 'a' is 97,
    // both give 1), so a difference here rules out a mere change of case.
    if ((a & 31) != (b & 31))
        return kMoveCost;
    if (a == b)
        return 0;
    if (a >= 'A' && a <= 'Z')
        a = char(a + ('a' - 'A'));
    if (b >= 'A' && b <= 'Z')
        b = char(b + ('a' - 'A'));
    // Compared again after lowering, because unrelated bytes can share those bits too: '!' is 33
    // and also gives 1, yet costs a full move against 'a'.
    return a == b ? kCaseCost : kMoveCost;
}

// Gives the distance, or maxCost + 1 once it is known to be too large, so callers must compare the
// result with maxCost. The arrays are taken by value because they are trimmed here.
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
    // What is left of the other name is pure insertion: prnt and print share "pr" and "nt", one
    // byte remains, and the distance is 2.
    if (a.isEmpty() || b.isEmpty())
        return int(a.size() + b.size()) * kMoveCost;
    // The limit applies to what remains after trimming, so long names with common ends can still
    // be compared.
    if (a.size() > kMaxStringSize || b.size() > kMaxStringSize)
        return maxCost + 1;
    // The distance is the same both ways; with the shorter name in a, the row stays small and the
    // length difference below cannot be negative.
    if (b.size() < a.size())
        std::swap(a, b);
    // Each extra byte needs at least one insertion, so the lengths alone can rule a pair out.
    if (int(b.size() - a.size()) * kMoveCost > maxCost)
        return maxCost + 1;
    // One row of the distance table, updated in place. It starts as the cost of building the first
    // i + 1 bytes of a from nothing: 2, 4, 6.
    std::vector<int> row(size_t(a.size()));
    for (int i = 0; i < a.size(); ++i)
        row[size_t(i)] = (i + 1) * kMoveCost;
    int result = 0;
    for (int bi = 0; bi < b.size(); ++bi) {
        const char code = b[bi];
        // distance is the diagonal cell of the table, here the cost of the first bi bytes of b
        // against none of a.
        int distance = result = bi * kMoveCost;
        int minimum = INT_MAX;
        for (int i = 0; i < a.size(); ++i) {
            const int substitute = distance + substitutionCost(code, a[i]);
            // The old cell must be read before it is overwritten below: it is the cell above for
            // this step and the diagonal one for the next.
            distance = row[size_t(i)];
            const int insertDelete = std::min(result, distance) + kMoveCost;
            result = std::min(insertDelete, substitute);
            row[size_t(i)] = result;
            minimum = std::min(minimum, result);
        }
        // Later rows cannot fall below the minimum of this one, so going on would not bring the
        // cost back under the limit.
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
        // The name itself would win with distance 0.
        if (c == name)
            continue;
        const QByteArray item = c.toUtf8();
        // Longer names may differ more. prnt and print allow (4 + 5 + 3) * 2 / 6 = 4, so their
        // distance of 2 passes; x and y allow (1 + 1 + 3) * 2 / 6 = 1, so their distance of 2 does
        // not, while x and X at 1 do.
        int maxDistance = int(wrong.size() + item.size() + 3) * kMoveCost / 6;
        // Once a name is found, another must be strictly nearer, which also lets levenshtein()
        // give up sooner.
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

} // namespace

QString Program::guess(const QString &name, int line) const
{
    // A name the program gives a value somewhere is no misspelling: it is used where it has none.
    if (bound(name))
        return QString();
    // As the interpreter looks: the frame's own names, then the module's, then the built-ins.
    const int scope = scopeOf.value(line, 0);
    // A function's body runs when it is called, so module names bound further down may count
    // there. Code at module level sees only those bound on earlier lines.
    const bool inFunction = function(line) >= 0;
    QStringList local;
    QStringList module;
    for (const Binding &b : bindings) {
        // Scope 0 is the module, whose names go into the other list. Names of an enclosing
        // function enter neither.
        if (b.scope == scope && scope != 0 && b.line <= line && !local.contains(b.name))
            local << b.name;
        if (b.scope == 0 && (inFunction || b.line < line) && !module.contains(b.name))
            module << b.name;
    }
    QStringList builtins = builtinNames();
    for (const QString &u : unlikelyBuiltins())
        builtins.removeAll(u);
    // The order is a precedence: a match among the local names ends the search even if a built-in
    // would be nearer.
    for (const QStringList *names : std::initializer_list<const QStringList *>{&local, &module, &builtins}) {
        const QString g = suggestion(*names, name);
        if (g.isEmpty())
            continue;
        if (names != &builtins)
            return g;
        // A built-in fits the place the name stands in: a function or a class where the name is
        // called, a constant where it is not, an exception's class after except or raise.
        const QString code = this->code.value(line);
        // The lookbehind leaves out attributes and longer names: for prnt, neither x.prnt( nor
        // aprnt( counts as a call.
        const QRegularExpression called(QStringLiteral("(?<![\\w.])%1\\s*\\(").arg(QRegularExpression::escape(name)),
                                        QRegularExpression::UseUnicodePropertiesOption);
        static const QStringList constants{QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("None")};
        const bool isCalled = called.match(code).hasMatch();
        const bool exception = g.endsWith(QLatin1String("Error")) || g.endsWith(QLatin1String("Exception"))
            || g.endsWith(QLatin1String("Warning"));
        const QString statement = code.trimmed();
        // An exception's class is proposed only on a line that starts with except or raise;
        // elsewhere the guess is dropped and no second-best built-in is tried.
        if (exception)
            return statement.startsWith(QLatin1String("except")) || statement.startsWith(QLatin1String("raise")) ? g : QString();
        // true becomes True where it stands as a value, but true( gets no guess.
        if (constants.contains(g))
            return isCalled ? QString() : g;
        // prnt("a") gets print, while prnt without a call gets nothing.
        return isCalled ? g : QString();
    }
    return QString();
}

bool moduleNotImported(const QString &name, const Program &p)
{
    if (!libraryModules().contains(name) || p.bound(name))
        return false;
    // Only use through a dot shows that the module is meant: random.choice counts, while a bare
    // random or x.random.choice does not.
    const QRegularExpression used(QStringLiteral("(?<![\\w.])%1\\s*\\.\\s*[^\\W\\d]").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &l : p.code)
        if (used.match(l).hasMatch())
            return true;
    return false;
}

} // namespace checkerplain

QString guessedName(const QString &name, const QString &programText, int line)
{
    // Has to come before the guess: in random.choice(x) without an import, random is spelt
    // correctly, and a similar name would mislead. line is 0-based, as it indexes the program's
    // lines.
    if (isModuleNotImported(name, programText))
        return QString();
    return checkerplain::Program(programText).guess(name, line);
}

bool isModuleNotImported(const QString &name, const QString &programText)
{
    // The list is asked first so that the text is not read into a Program for names that are no
    // module; moduleNotImported() repeats the test for callers that already hold a Program.
    return checkerplain::libraryModules().contains(name)
        && checkerplain::moduleNotImported(name, checkerplain::Program(programText));
}
