/*
 * Answers questions about Python source with regular expressions and bracket scans instead of a
 * parser. One group of helpers cuts up or classifies a single expression, such as a call, an
 * operand, a literal or a tuple; the other searches the lines of a Program for bindings,
 * definitions and enclosing blocks. Line results are zero-based indexes into its lines, with -1
 * for not found, and searches that look upward start from its failed line. Offsets found in a
 * masked() copy are applied to the original text, so the two must agree column by column. The
 * Program is only read; lasting state is limited to function-local static tables and patterns.
 */
#include "hintlines.h"

#include "runtimehint.h"

#include "syntaxhint.h"

#include <algorithm>
#include <vector>

namespace hint {

// Builds patterns with Unicode properties on, so \w, \d and \b treat letters such as ı or ş as
// word characters. Without it a Python name like sayı would be cut at its last letter.
QRegularExpression re(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// Measures indentation in columns, the way Python treats tabs: a tab moves on to the next multiple
// of 8. Two spaces and a tab give 2 + (8 - 2) = 8, and a second tab then gives 16. A line of
// nothing but blanks yields its full width, so callers that compare depths have to skip blank
// lines themselves.
int indentOf(const QString &line)
{
    int n = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char(' '))
            ++n;
        else if (c == QLatin1Char('\t'))
            n += 8 - n % 8;
        else
            break;
    }
    return n;
}

bool wordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString quoted(const QString &s)
{
    return QStringLiteral("«") + s.trimmed() + QStringLiteral("»");
}

// Turns a Python type name into a Turkish phrase for a message. A type that is not in the table,
// such as a class of the user's own, has its name put into a general phrase instead, so the result
// is never empty.
QString typeWord(const QString &type)
{
    static const QHash<QString, QString> words{
        {QStringLiteral("str"), QStringLiteral("bir metin (str)")},
        {QStringLiteral("int"), QStringLiteral("bir tam sayı (int)")},
        {QStringLiteral("float"), QStringLiteral("bir ondalıklı sayı (float)")},
        {QStringLiteral("bool"), QStringLiteral("bir mantıksal değer (True/False)")},
        {QStringLiteral("list"), QStringLiteral("bir liste")},
        {QStringLiteral("dict"), QStringLiteral("bir sözlük")},
        {QStringLiteral("set"), QStringLiteral("bir küme")},
        {QStringLiteral("tuple"), QStringLiteral("bir demet (tuple)")},
        {QStringLiteral("NoneType"), QStringLiteral("None (boş değer)")},
        {QStringLiteral("function"), QStringLiteral("bir fonksiyonun kendisi")},
        {QStringLiteral("method"), QStringLiteral("bir metodun kendisi")},
        {QStringLiteral("builtin_function_or_method"), QStringLiteral("bir fonksiyonun kendisi")},
        {QStringLiteral("module"), QStringLiteral("bir modül")},
        {QStringLiteral("range"), QStringLiteral("bir range aralığı")},
    };
    return words.value(type, QStringLiteral("%1 türünde bir değer").arg(type));
}

bool isCallableType(const QString &type)
{
    return type == QLatin1String("function") || type == QLatin1String("method")
        || type == QLatin1String("builtin_function_or_method");
}

// bool belongs here because Python's bool is a subclass of int and takes part in arithmetic.
bool isNumberType(const QString &type)
{
    return type == QLatin1String("int") || type == QLatin1String("float") || type == QLatin1String("bool");
}

// Splits at commas outside brackets and strings and drops pieces that are blank, so a trailing
// comma adds no item. When starts is given, it gets one offset for each returned part, pointing at
// the first character after the leading blanks. Offsets are appended, so the caller should pass an
// empty list if the two are to stay parallel.
QStringList topLevelParts(const QString &text, QList<int> *starts)
{
    QList<int> at;
    const QStringList raw = codemask::topLevelSplit(text, masked(text), QLatin1Char(','), &at);
    QStringList out;
    for (int k = 0; k < raw.size(); ++k) {
        const QString part = raw[k].trimmed();
        if (part.isEmpty())
            continue;
        out << part;
        if (starts)
            *starts << at[k] + int(raw[k].indexOf(part));
    }
    return out;
}

// Finds the calls by searching the masked line, then cuts the arguments from the real line so that
// string contents survive. Each match ends just after its opening bracket, so in f(f(1)) the inner
// call is found as well.
QList<CallSite> callsOf(const QString &function, const QString &line)
{
    const QString m = masked(line);
    // The lookbehind keeps f from matching inside my_f( or obj.f(. A dotted name such as math.sqrt
    // can still be asked for, since the name is escaped and matched whole.
    const QRegularExpression call = re(QStringLiteral("(?<![\\w.])%1\\s*\\(").arg(QRegularExpression::escape(function)));
    QList<CallSite> out;
    for (auto it = call.globalMatch(m); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        CallSite k;
        k.start = x.capturedStart(0);
        k.open = x.capturedEnd(0) - 1;
        k.close = closingBracket(m, k.open);
        // A call whose bracket does not close on this line has no argument text to cut, so it is
        // left out.
        if (k.close < 0)
            continue;
        k.args = line.mid(k.open + 1, k.close - k.open - 1);
        k.values = topLevelParts(k.args, &k.at);
        // Turns offsets within the arguments into columns of the line. For f(a, b) the bracket is
        // at 1 and the offsets 0 and 3 become 2 and 5.
        for (int &a : k.at)
            a += k.open + 1;
        out << k;
    }
    return out;
}

// Returns a default CallSite both when there is no call and when there are several, because with
// two or more it would be unclear which one is meant.
CallSite onlyCall(const QString &function, const QString &line)
{
    const QList<CallSite> calls = callsOf(function, line);
    return calls.size() == 1 ? calls.front() : CallSite();
}

// Gives the items only if one bracket pair spans the whole text: [1] + [2] yields nothing, as its
// first bracket closes before the end. An empty display also yields an empty list, so the caller
// cannot tell the two cases apart. Dictionary items stay whole as key: value.
QStringList displayItems(const QString &text)
{
    const QString t = text.trimmed();
    const QString m = masked(t);
    if (m.size() < 2 || (m.front() != QLatin1Char('[') && m.front() != QLatin1Char('(') && m.front() != QLatin1Char('{'))
        || closingBracket(m, 0) != m.size() - 1)
        return {};
    return topLevelParts(t.mid(1, t.size() - 2));
}

// Walks left from end, which is exclusive, to the first column of the operand that stops there. In
// x = len(s) + 1 with end at the plus sign, 11, it skips the blank to 10, jumps from the closing
// bracket to 7, then passes len and stops at 4. If no operand precedes end, the result is the
// column after the last non-blank character.
int operandStart(const QString &m, int end)
{
    int i = end;
    while (i > 0 && m[i - 1] == QLatin1Char(' '))
        --i;
    int stop = i;
    while (stop > 0) {
        const QChar c = m[stop - 1];
        if (codemask::isCloser(c)) {
            const int j = codemask::openingBracket(m, stop - 1);
            if (j < 0)
                break;
            stop = j;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int open = int(m.lastIndexOf(c, stop - 2));
            if (open < 0)
                break;
            stop = open;
            if (stop > 0 && (m[stop - 1] == QLatin1Char('f') || m[stop - 1] == QLatin1Char('F')))
                --stop;
            // A string literal can only be the leftmost piece of the operand, so the walk is over
            // once it and its f prefix are taken in.
            break;
        } else if (wordChar(c) || c == QLatin1Char('.')) {
            --stop;
        } else {
            break;
        }
    }
    return stop;
}

// The rightward counterpart of operandStart; the returned column is exclusive. In 2 * -f(x) + 1
// with from at 3, it skips the blank, accepts the sign at 4, passes f, jumps over the brackets and
// returns 9.
int operandEnd(const QString &m, int from)
{
    int i = from;
    while (i < m.size() && m[i] == QLatin1Char(' '))
        ++i;
    if (i < m.size() && (m[i] == QLatin1Char('-') || m[i] == QLatin1Char('+')))
        ++i;
    if (i + 1 < m.size() && (m[i] == QLatin1Char('f') || m[i] == QLatin1Char('F'))
        && (m[i + 1] == QLatin1Char('"') || m[i + 1] == QLatin1Char('\'')))
        ++i;
    while (i < m.size()) {
        const QChar c = m[i];
        if (codemask::isOpener(c)) {
            const int j = codemask::closingBracket(m, i);
            // With no closing bracket or quote, the rest of the text counts as the operand.
            if (j < 0)
                return int(m.size());
            i = j + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int close = int(m.indexOf(c, i + 1));
            return close < 0 ? int(m.size()) : close + 1;
        } else if (wordChar(c) || c == QLatin1Char('.')) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

// Looks only at the opening characters, so a longer expression that begins with a literal, such as
// "a" + b, passes too.
bool isTextLiteral(const QString &s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && (t[0] == QLatin1Char('"') || t[0] == QLatin1Char('\'')
                            || ((t[0] == QLatin1Char('f') || t[0] == QLatin1Char('F')) && t.size() > 1
                                && (t[1] == QLatin1Char('"') || t[1] == QLatin1Char('\''))));
}

// Accepts plain decimal forms such as -3 or 2.50; 1e5, .5 and 1_000 do not match.
bool isNumberLiteral(const QString &s)
{
    static const QRegularExpression n = re(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return n.match(s.trimmed()).hasMatch();
}

bool isName(const QString &s)
{
    // [^\W\d] means a word character that is not a digit, which admits non-ASCII letters and the
    // underscore at the start. Python keywords pass as well.
    static const QRegularExpression n = re(QStringLiteral("^[^\\W\\d]\\w*$"));
    return n.match(s.trimmed()).hasMatch();
}

// Returns the name before the brackets, dots included, so math.sqrt(2) gives math.sqrt. Text that
// does not start with a name or does not end in a closing bracket gives an empty string.
QString callee(const QString &s)
{
    static const QRegularExpression c = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\s*\\(.*\\)$"));
    const QRegularExpressionMatch m = c.match(s.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Names of Python calls that change their object and return None, which is why pop, whose result
// is useful, is not among them.
bool inPlaceMethod(const QString &name)
{
    static const QStringList methods{QStringLiteral("sort"),   QStringLiteral("append"), QStringLiteral("reverse"),
                                     QStringLiteral("insert"), QStringLiteral("remove"), QStringLiteral("extend"),
                                     QStringLiteral("clear"),  QStringLiteral("update"), QStringLiteral("add"),
                                     QStringLiteral("shuffle"), QStringLiteral("discard")};
    return methods.contains(name);
}

// Rewrites a tuple as a list: both (1, 2) and 1, 2 become [1, 2], and () becomes []. An empty
// string means the value was not taken for a tuple.
QString tupleAsList(const QString &value)
{
    const QString v = value.trimmed();
    const QString m = masked(v);
    QString inner = v;
    if (v.startsWith(QLatin1Char('(')) && closingBracket(m, 0) == v.size() - 1)
        inner = v.mid(1, v.size() - 2).trimmed();
    else if (topLevelParts(v).size() < 2)
        return QString();
    if (inner.isEmpty())
        return QStringLiteral("[]");
    // The trailing comma has to be noted before it is cut, since it is all that tells the tuple
    // (3,) from the bracketed value (3). The first becomes [3], the second is refused below.
    const bool trailing = masked(inner).endsWith(QLatin1Char(','));
    if (trailing)
        inner.chop(1);
    if (!trailing && topLevelParts(inner).size() < 2)
        return QString(); // a bracketed value or a generator, no tuple
    return QStringLiteral("[%1]").arg(inner.trimmed());
}

// Removes outer parentheses as long as the first one pairs with the last, so ((a)) becomes a. In
// (a)+(b) the depth is back at 0 at index 2 with text still to come, so nothing is removed.
QString unwrapped(const QString &s)
{
    QString w = s.trimmed();
    while (w.size() >= 2 && w.front() == QLatin1Char('(') && w.back() == QLatin1Char(')')) {
        int depth = 0;
        bool whole = true;
        for (int i = 0; i < w.size() && whole; ++i) {
            if (w[i] == QLatin1Char('('))
                ++depth;
            else if (w[i] == QLatin1Char(')') && --depth == 0 && i + 1 < w.size())
                whole = false;
        }
        if (!whole)
            break;
        w = w.mid(1, w.size() - 2).trimmed();
    }
    return w;
}

QString unquoted(const QString &s)
{
    // The length check keeps a lone quote, which is its own first and last character, from
    // counting as a pair.
    if (s.size() >= 2 && (s.front() == QLatin1Char('\'') || s.front() == QLatin1Char('"')) && s.back() == s.front())
        return s.mid(1, s.size() - 2);
    return s;
}

// Attribute names by type. Modules share the table under keys with the prefix "module ", so a
// lookup for a module must add that prefix. The table is built on first use and the returned
// reference stays valid afterwards.
const QHash<QString, QStringList> &typeMethods()
{
    static const QHash<QString, QStringList> methods{
        {QStringLiteral("str"),
         {QStringLiteral("capitalize"), QStringLiteral("center"), QStringLiteral("count"), QStringLiteral("endswith"),
          QStringLiteral("find"), QStringLiteral("format"), QStringLiteral("index"), QStringLiteral("isalnum"),
          QStringLiteral("isalpha"), QStringLiteral("isdigit"), QStringLiteral("islower"), QStringLiteral("isnumeric"),
          QStringLiteral("isspace"), QStringLiteral("istitle"), QStringLiteral("isupper"), QStringLiteral("join"),
          QStringLiteral("ljust"), QStringLiteral("lower"), QStringLiteral("lstrip"), QStringLiteral("replace"),
          QStringLiteral("rfind"), QStringLiteral("rjust"), QStringLiteral("rstrip"), QStringLiteral("split"),
          QStringLiteral("splitlines"), QStringLiteral("startswith"), QStringLiteral("strip"), QStringLiteral("swapcase"),
          QStringLiteral("title"), QStringLiteral("upper"), QStringLiteral("zfill")}},
        {QStringLiteral("list"),
         {QStringLiteral("append"), QStringLiteral("clear"), QStringLiteral("copy"), QStringLiteral("count"),
          QStringLiteral("extend"), QStringLiteral("index"), QStringLiteral("insert"), QStringLiteral("pop"),
          QStringLiteral("remove"), QStringLiteral("reverse"), QStringLiteral("sort")}},
        {QStringLiteral("dict"),
         {QStringLiteral("clear"), QStringLiteral("copy"), QStringLiteral("get"), QStringLiteral("items"),
          QStringLiteral("keys"), QStringLiteral("pop"), QStringLiteral("popitem"), QStringLiteral("setdefault"),
          QStringLiteral("update"), QStringLiteral("values")}},
        {QStringLiteral("set"),
         {QStringLiteral("add"), QStringLiteral("clear"), QStringLiteral("copy"), QStringLiteral("difference"),
          QStringLiteral("discard"), QStringLiteral("intersection"), QStringLiteral("issubset"),
          QStringLiteral("issuperset"), QStringLiteral("pop"), QStringLiteral("remove"),
          QStringLiteral("symmetric_difference"), QStringLiteral("union"), QStringLiteral("update")}},
        {QStringLiteral("tuple"), {QStringLiteral("count"), QStringLiteral("index")}},
        {QStringLiteral("int"), {QStringLiteral("bit_length"), QStringLiteral("to_bytes")}},
        {QStringLiteral("float"), {QStringLiteral("is_integer"), QStringLiteral("as_integer_ratio")}},
        {QStringLiteral("module math"),
         {QStringLiteral("sqrt"), QStringLiteral("pow"), QStringLiteral("floor"), QStringLiteral("ceil"),
          QStringLiteral("pi"), QStringLiteral("e"), QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
          QStringLiteral("log"), QStringLiteral("log10"), QStringLiteral("fabs"), QStringLiteral("factorial"),
          QStringLiteral("gcd"), QStringLiteral("radians"), QStringLiteral("degrees"), QStringLiteral("trunc"),
          QStringLiteral("hypot"), QStringLiteral("isqrt")}},
        {QStringLiteral("module random"),
         {QStringLiteral("randint"), QStringLiteral("random"), QStringLiteral("choice"), QStringLiteral("choices"),
          QStringLiteral("shuffle"), QStringLiteral("sample"), QStringLiteral("uniform"), QStringLiteral("randrange"),
          QStringLiteral("seed")}},
        {QStringLiteral("module datetime"),
         {QStringLiteral("date"), QStringLiteral("datetime"), QStringLiteral("time"), QStringLiteral("timedelta")}},
        {QStringLiteral("module time"),
         {QStringLiteral("time"), QStringLiteral("sleep"), QStringLiteral("strftime"), QStringLiteral("localtime"),
          QStringLiteral("perf_counter")}},
    };
    return methods;
}

bool typeMethodName(const QString &name)
{
    // Module entries are passed over, otherwise sqrt or sleep would count as a method of a type.
    for (auto it = typeMethods().cbegin(); it != typeMethods().cend(); ++it)
        if (!it.key().startsWith(QLatin1String("module ")) && it.value().contains(name))
            return true;
    return false;
}

namespace {

// The patterns of the statements that give `name` a value; with `changes`, also those that change
// the value it has (an augmented assignment, :=).
std::vector<QRegularExpression> bindingPatterns(const QString &name, bool changes)
{
    const QString n = QRegularExpression::escape(name);
    // In order: an assignment target, alone or among commas; a name introduced by for, as, import,
    // def or class; a name inside a def's parentheses; a lambda parameter. (?!=) keeps the
    // comparison x == 1 from looking like an assignment. Neither x.a = 1 nor x[0] = 1 matches for
    // x, as they change an object without binding the name.
    std::vector<QRegularExpression> patterns{
        re(QStringLiteral("^\\s*(?:[\\w.\\s]*,\\s*)?%1\\s*(?:,[\\w.\\s,]*)?=(?!=)").arg(n)),
        re(QStringLiteral("\\b(?:for|as|import|def|class)\\s+(?:[\\w\\s,]*,\\s*)?%1\\b").arg(n)),
        re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\([^)]*(?<![\\w.])%1\\b").arg(n)),
        re(QStringLiteral("\\blambda\\s[^:]*(?<![\\w.])%1\\b[^:]*:").arg(n))};
    if (changes) {
        patterns.push_back(re(QStringLiteral("^\\s*%1\\s*(?:\\*\\*|//|>>|<<|[-+*/%&|^@])=").arg(n)));
        patterns.push_back(re(QStringLiteral("(?<![\\w.])%1\\s*:=").arg(n)));
    }
    return patterns;
}

} // namespace

bool givenValue(const QString &name, const Program &p)
{
    const std::vector<QRegularExpression> patterns = bindingPatterns(name, false);
    for (const QString &l : p.lines)
        for (const QRegularExpression &b : patterns)
            if (b.match(l).hasMatch())
                return true;
    return false;
}

// Lists in ascending order the lines that bind or rebind the name, wherever they stand relative to
// the failed line.
QList<int> bindingLines(const QString &name, const Program &p)
{
    const std::vector<QRegularExpression> patterns = bindingPatterns(name, true);
    QList<int> lines;
    for (int i = 0; i < p.lines.size(); ++i) {
        const QString code = masked(p.lines[i]);
        for (const QRegularExpression &b : patterns)
            if (b.match(code).hasMatch()) {
                lines << i;
                // One line can match several patterns, as x = lambda x: x does, and must be listed
                // only once.
                break;
            }
    }
    return lines;
}

// Finds the nearest for statement, from the failed line upward, that has the name among its
// targets. The failed line itself is included, since it may be the loop head. If failed is out of
// range the search starts at the last line.
int loopTarget(const QString &name, const Program &p)
{
    const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+(?:[\\w\\s,()]*,\\s*)?%1\\b[^:]*\\bin\\b").arg(QRegularExpression::escape(name)));
    const int from = p.failed >= 0 && p.failed < p.lines.size() ? p.failed : int(p.lines.size()) - 1;
    for (int i = from; i >= 0; --i)
        if (loop.match(p.lines[i]).hasMatch())
            return i;
    return -1;
}

// The lower-case test keeps out built-in names such as ValueError, True and None, which are not
// functions.
bool isBuiltinFunction(const QString &name)
{
    return !name.isEmpty() && name[0].isLower() && isPythonBuiltin(name);
}

Program::Assignment Program::lastAssignment(const QString &name) const
{
    const QRegularExpression a = re(QStringLiteral("^\\s*%1\\s*=(?!=)\\s*(.+?)\\s*$").arg(QRegularExpression::escape(name)));
    // Starts one line above the failure, because an assignment on the failed line had not yet
    // taken effect.
    const int from = failed >= 0 && failed < lines.size() ? failed - 1 : int(lines.size()) - 1;
    for (int i = from; i >= 0; --i) {
        const QRegularExpressionMatch m = a.match(lines[i]);
        if (m.hasMatch())
            return {i, m.captured(1)};
    }
    // Line order is not run order: a function body can fail above the module-level assignment it
    // depends on. So if nothing stands above, the first match from the top is taken.
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = a.match(lines[i]);
        if (m.hasMatch())
            return {i, m.captured(1)};
    }
    return {};
}

// Finds the first def of that name whose signature fits on one line. The greedy group runs to the
// last suitable bracket, so the default in def f(a, b=(1, 2)): stays whole. params may be null and
// is left untouched when nothing is found.
int Program::definition(const QString &name, QString *params) const
{
    const QRegularExpression d = re(QStringLiteral("^\\s*def\\s+%1\\s*\\((.*)\\)\\s*(->.*)?:").arg(QRegularExpression::escape(name)));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = d.match(lines[i]);
        if (m.hasMatch()) {
            if (params)
                *params = m.captured(1).trimmed();
            return i;
        }
    }
    return -1;
}

// Expects a valid index of a def line. A bare return does not count, as it gives None.
bool Program::returnsValue(int at) const
{
    const int depth = indentOf(lines[at]);
    static const QRegularExpression value = re(QStringLiteral("^\\s*return\\s+\\S"));
    for (int i = at + 1; i < lines.size(); ++i) {
        // The body ends at the first line indented no deeper than the def. Blank lines and
        // comments may stand at any column in Python, so they must not end it.
        if (!lines[i].trimmed().isEmpty() && !lines[i].trimmed().startsWith(QLatin1Char('#'))
            && indentOf(lines[i]) <= depth)
            break;
        if (value.match(lines[i]).hasMatch())
            return true;
    }
    return false;
}

bool Program::anyLine(const QRegularExpression &c) const
{
    return std::any_of(lines.begin(), lines.end(), [&c](const QString &l) { return c.match(l).hasMatch(); });
}

bool Program::definesClass(const QString &name) const
{
    // Without leading blanks in the pattern, only classes at the top level are found.
    return anyLine(re(QStringLiteral("^class\\s+%1\\b").arg(QRegularExpression::escape(name))));
}

bool Program::importsModule(const QString &name) const
{
    return anyLine(re(QStringLiteral("^\\s*import\\s+(.*,\\s*)?%1\\b").arg(QRegularExpression::escape(name))));
}

// Collects the lines whose blocks contain the given line, innermost first. Take def f(): at indent
// 0, if a: at 4 and two statements at 8: for the second statement the first is skipped as no
// shallower, then the if and the def are taken, and depth 0 ends the walk. Under an else: the else
// is listed, but not its if, which has the same indent.
QList<int> Program::blockHeads(int at, bool withItself) const
{
    QList<int> heads;
    if (at < 0 || at >= lines.size())
        return heads;
    // One extra column makes the line itself count as shallower, so it becomes the first head.
    int depth = indentOf(lines[at]) + (withItself ? 1 : 0);
    for (int i = withItself ? at : at - 1; i >= 0 && depth > 0; --i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || indentOf(lines[i]) >= depth)
            continue;
        depth = indentOf(lines[i]);
        heads << i;
    }
    return heads;
}

int Program::enclosingDef(int at) const
{
    static const QRegularExpression def = re(QStringLiteral("^\\s*(?:async\\s+)?def\\b"));
    for (const int h : blockHeads(at))
        if (def.match(lines[h]).hasMatch())
            return h;
    return -1;
}

// Returns the candidate with the smallest distance below limit, or an empty string if none is
// below it or the best is shared. With limit 3, distances 2, 2, 1 give the third word, while 2, 1,
// 1 give nothing. A word listed twice ties with itself, so the candidates should be unique.
QString nearestWord(const QStringList &candidates, const std::function<int(const QString &candidate)> &distance, int limit)
{
    QString nearest;
    int best = limit, ties = 0;
    for (const QString &c : candidates) {
        const int d = distance(c);
        if (d < best) {
            best = d;
            nearest = c;
            // A strictly better candidate makes earlier ties irrelevant, so the count starts
            // again.
            ties = 1;
        } else if (d == best) {
            ++ties;
        }
    }
    return ties > 1 ? QString() : nearest;
}

} // namespace hint
