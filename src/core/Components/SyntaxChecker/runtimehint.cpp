#include "runtimehint.h"

#include "namehint.h"
#include "runfacts.h"
#include "syntaxhint.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

QRegularExpression re(const QString &p)
{
    return QRegularExpression(p, QRegularExpression::UseUnicodePropertiesOption);
}

// The line with the inside of every string and any comment replaced by '~', same length, so
// that the signs and names found in it are code.
QString masked(const QString &line)
{
    QString out = line;
    QChar quote;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\') && i + 1 < out.size()) {
                out[i] = out[i + 1] = QLatin1Char('~');
                ++i;
            } else if (c == quote) {
                quote = QChar();
            } else {
                out[i] = QLatin1Char('~');
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('#')) {
            for (int j = i; j < out.size(); ++j)
                out[j] = QLatin1Char('~');
            break;
        }
    }
    return out;
}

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

// The Turkish name of a Python type as the message gives it.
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

bool isNumberType(const QString &type)
{
    return type == QLatin1String("int") || type == QLatin1String("float") || type == QLatin1String("bool");
}

// The program's lines, and where each name last got its value above a line.
struct Program
{
    QStringList lines; // as written
    int failed = 0;    // 0-based index of the failing line, -1 unknown

    struct Assignment
    {
        int line = -1; // 0-based
        QString value; // what stands right of '='
    };

    Assignment lastAssignment(const QString &name) const
    {
        const QRegularExpression a = re(QStringLiteral("^\\s*%1\\s*=(?!=)\\s*(.+?)\\s*$").arg(QRegularExpression::escape(name)));
        const int from = failed >= 0 && failed < lines.size() ? failed - 1 : int(lines.size()) - 1;
        for (int i = from; i >= 0; --i) {
            const QRegularExpressionMatch m = a.match(lines[i]);
            if (m.hasMatch())
                return {i, m.captured(1)};
        }
        // A function's variable may get its value below in a loop; the first assignment anywhere.
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = a.match(lines[i]);
            if (m.hasMatch())
                return {i, m.captured(1)};
        }
        return {};
    }

    // The line of `def name(...)` and its parameters, -1 when the program defines none.
    int definition(const QString &name, QString *params = nullptr) const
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

    // Whether the function defined at `at` gives a value with return somewhere in its body.
    bool returnsValue(int at) const
    {
        const int depth = indentOf(lines[at]);
        static const QRegularExpression value = re(QStringLiteral("^\\s*return\\s+\\S"));
        for (int i = at + 1; i < lines.size(); ++i) {
            if (!lines[i].trimmed().isEmpty() && !lines[i].trimmed().startsWith(QLatin1Char('#'))
                && indentOf(lines[i]) <= depth)
                break;
            if (value.match(lines[i]).hasMatch())
                return true;
        }
        return false;
    }

    bool anyLine(const QRegularExpression &c) const
    {
        return std::any_of(lines.begin(), lines.end(), [&c](const QString &l) { return c.match(l).hasMatch(); });
    }

    bool definesClass(const QString &name) const
    {
        return anyLine(re(QStringLiteral("^class\\s+%1\\b").arg(QRegularExpression::escape(name))));
    }

    bool importsModule(const QString &name) const
    {
        return anyLine(re(QStringLiteral("^\\s*import\\s+(.*,\\s*)?%1\\b").arg(QRegularExpression::escape(name))));
    }
};

// The stretch of code that ends just before `end` (an operand left of an operator), in the
// masked line: a name with its dots, calls and subscripts, a literal, or a bracketed group.
int operandStart(const QString &m, int end)
{
    int i = end;
    while (i > 0 && m[i - 1] == QLatin1Char(' '))
        --i;
    int stop = i;
    while (stop > 0) {
        const QChar c = m[stop - 1];
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            int depth = 0;
            int j = stop - 1;
            for (; j >= 0; --j) {
                if (m[j] == QLatin1Char(')') || m[j] == QLatin1Char(']') || m[j] == QLatin1Char('}'))
                    ++depth;
                else if (m[j] == QLatin1Char('(') || m[j] == QLatin1Char('[') || m[j] == QLatin1Char('{'))
                    --depth;
                if (depth == 0)
                    break;
            }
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
            break;
        } else if (wordChar(c) || c == QLatin1Char('.')) {
            --stop;
        } else {
            break;
        }
    }
    return stop;
}

// The stretch of code that starts at `from` (an operand right of an operator); its end.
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
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            int depth = 0;
            int j = i;
            for (; j < m.size(); ++j) {
                if (m[j] == QLatin1Char('(') || m[j] == QLatin1Char('[') || m[j] == QLatin1Char('{'))
                    ++depth;
                else if (m[j] == QLatin1Char(')') || m[j] == QLatin1Char(']') || m[j] == QLatin1Char('}'))
                    --depth;
                if (depth == 0)
                    break;
            }
            if (j >= m.size())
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

bool isTextLiteral(const QString &s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && (t[0] == QLatin1Char('"') || t[0] == QLatin1Char('\'')
                            || ((t[0] == QLatin1Char('f') || t[0] == QLatin1Char('F')) && t.size() > 1
                                && (t[1] == QLatin1Char('"') || t[1] == QLatin1Char('\''))));
}

bool isNumberLiteral(const QString &s)
{
    static const QRegularExpression n = re(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return n.match(s.trimmed()).hasMatch();
}

bool isName(const QString &s)
{
    static const QRegularExpression n = re(QStringLiteral("^[^\\W\\d]\\w*$"));
    return n.match(s.trimmed()).hasMatch();
}

// The function a call stretch calls ("f(x)" -> "f", "a.b(x)" -> "a.b"), empty when it is none.
QString callee(const QString &s)
{
    static const QRegularExpression c = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\s*\\(.*\\)$"));
    const QRegularExpressionMatch m = c.match(s.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Methods that change their object in place and give None.
bool inPlaceMethod(const QString &name)
{
    static const QStringList methods{QStringLiteral("sort"),   QStringLiteral("append"), QStringLiteral("reverse"),
                                     QStringLiteral("insert"), QStringLiteral("remove"), QStringLiteral("extend"),
                                     QStringLiteral("clear"),  QStringLiteral("update"), QStringLiteral("add"),
                                     QStringLiteral("shuffle"), QStringLiteral("discard")};
    return methods.contains(name);
}

// Why a value is None: the call that gave it, said about the learner's names.
QString noneCause(const QString &what, const QString &value, const Program &p, int valueLine)
{
    const QString called = callee(value);
    if (called.isEmpty())
        return QString();
    const QString where = valueLine >= 0 ? QStringLiteral(" (satır %1)").arg(valueLine + 1) : QString();
    const int dot = int(called.lastIndexOf(QLatin1Char('.')));
    const QString method = dot >= 0 ? called.mid(dot + 1) : QString();
    const QString subject = what == value ? quoted(value) : quoted(what);
    if (dot >= 0 && inPlaceMethod(method)) {
        const QString owner = called.left(dot);
        if (method == QLatin1String("sort"))
            return QStringLiteral("%1 None, çünkü %2%3 listeyi yerinde sıralar ve None döndürür. Önce yalnızca %4.sort() "
                                  "yazın, sonra %4'i kullanın (ya da sıralanmış kopya için sorted(%4)).")
                .arg(subject, quoted(value), where, owner);
        return QStringLiteral("%1 None, çünkü %2%3 %4'i yerinde değiştirir ve None döndürür; sonucunu bir değişkene "
                              "atamayın, yalnızca %5 yazın ve sonra %4'i kullanın.")
            .arg(subject, quoted(value), where, owner, value.trimmed());
    }
    if (called == QLatin1String("print"))
        return QStringLiteral("%1 None, çünkü print()%2 yalnızca ekrana yazar, değer döndürmez.").arg(subject, where);
    if (called == QLatin1String("input") || called.contains(QLatin1Char('.')))
        return QString();
    QString params;
    const int def = p.definition(called, &params);
    if (def < 0)
        return QString();
    if (!p.returnsValue(def))
        return QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) sonucunu return ile döndürmüyor; return "
                              "olmayan bir fonksiyon None verir. Fonksiyonun içinde sonucu print() ile yazmak yerine "
                              "return ile döndürün.")
            .arg(subject, quoted(called), QString::number(def + 1));
    return QStringLiteral("%1 None, çünkü %2 fonksiyonu (satır %3) bazı durumlarda return satırına ulaşmadan bitiyor "
                          "ve o zaman None veriyor; her yolda bir değer döndürdüğünden emin olun.")
        .arg(subject, quoted(called), QString::number(def + 1));
}

// Why the name or stretch `what` of the failing line is None.
QString noneHint(const QString &what, const Program &p)
{
    const QString w = what.trimmed();
    if (!callee(w).isEmpty())
        return noneCause(w, w, p, -1);
    if (!isName(w))
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    if (a.line < 0)
        return QString();
    if (a.value == QLatin1String("None"))
        return QStringLiteral("%1, satır %2'de None değerini almış ve sonra başka bir değer almamış.")
            .arg(quoted(w), QString::number(a.line + 1));
    return noneCause(w, a.value, p, a.line);
}

// A stretch without the brackets that wrap all of it: "((input(...)))" -> "input(...)".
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

// Where a text operand got its value: a name read with input().
// A name whose text came from another name read by input(): that name and the line where the
// first one was computed from it.
struct TextVia
{
    QString name;
    int line = -1; // 0-based, the line computing the operand
};

QString textOrigin(const QString &operand, const Program &p, int *line, TextVia *via = nullptr)
{
    const QString w = unwrapped(operand);
    if (w.startsWith(QLatin1String("input(")))
        return QStringLiteral("input");
    if (!isName(w))
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    *line = a.line;
    if (a.line >= 0 && unwrapped(a.value).startsWith(QLatin1String("input(")))
        return QStringLiteral("input");
    if (a.line >= 0 && isTextLiteral(unwrapped(a.value)))
        return QStringLiteral("literal");
    if (a.line < 0 || !via)
        return QString();
    // Computed from a name read by input() ("toplam = fiyat * adet"): the text is that name's,
    // and that is the value to convert where it is read.
    static const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w.(])"));
    const QString value = masked(a.value);
    auto it = bare.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString name = x.captured(1);
        // A name inside brackets is an index, a key or an argument, not a factor of the value.
        int depth = 0;
        for (int i = 0; i < x.capturedStart(1); ++i) {
            const QChar c = value.at(i);
            depth += (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) ? 1
                   : (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) ? -1 : 0;
        }
        if (name == w || depth != 0)
            continue;
        const Program::Assignment b = p.lastAssignment(name);
        if (b.line >= 0 && b.line != a.line && b.value.startsWith(QLatin1String("input("))) {
            *line = b.line;
            via->name = name;
            via->line = a.line;
            return QStringLiteral("input");
        }
    }
    return QString();
}

bool typeMethodName(const QString &name);

// A function, method or built-in used without being called: the stretch of the line that names
// it, with what calling it looks like.
QString uncalledHint(const QString &source, const Program &p, const QString &converter)
{
    const QString m = masked(source);
    static const QRegularExpression attribute = re(QStringLiteral("([^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*)\\.([^\\W\\d]\\w*)(?!\\s*[\\w(])"));
    static const QRegularExpression bare = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w.(\\[])"));
    static const QStringList builtins{QStringLiteral("input"), QStringLiteral("len"), QStringLiteral("print"),
                                      QStringLiteral("sum"), QStringLiteral("max"), QStringLiteral("min"),
                                      QStringLiteral("round"), QStringLiteral("abs"), QStringLiteral("sorted")};
    const QString how = converter.isEmpty()
        ? QStringLiteral("Değerini almak için çağırın, sonuna parantez ekleyerek")
        : QStringLiteral("%1() onu çeviremez: önce çağırın, sonuna parantez ekleyerek").arg(converter);
    auto it = bare.globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString name = x.captured(1);
        // A name that was given a function or method itself, not what calling it gives.
        const Program::Assignment a = p.lastAssignment(name);
        static const QRegularExpression uncalled = re(QStringLiteral("^([^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*)$"));
        const QRegularExpressionMatch u = uncalled.match(a.value);
        if (a.line >= 0 && u.hasMatch() && a.line != p.failed) {
            const QString value = u.captured(1);
            const int dot = int(value.lastIndexOf(QLatin1Char('.')));
            const QString last = dot >= 0 ? value.mid(dot + 1) : value;
            if ((dot >= 0 && (inPlaceMethod(last) || typeMethodName(last))) || builtins.contains(value) || p.definition(value) >= 0)
                return QStringLiteral("%1, satır %2'de %3 değerini aldı: bu bir %4 adı, çağrılmamış. Sonucunu almak için "
                                      "orada parantez ekleyin: %5 = %3().")
                    .arg(quoted(name), QString::number(a.line + 1), value,
                         dot >= 0 ? QStringLiteral("metodun") : QStringLiteral("fonksiyonun"), name);
        }
        if (builtins.contains(name) || p.definition(name) >= 0) {
            const QString call = name == QLatin1String("input") ? QStringLiteral("input(\"...\")") : name + QStringLiteral("(...)");
            return QStringLiteral("%1 bir fonksiyonun adı; burada çağrılmadan kullanılmış. %2: %3.")
                .arg(quoted(name), how, call);
        }
    }
    auto jt = attribute.globalMatch(m);
    while (jt.hasNext()) {
        const QRegularExpressionMatch x = jt.next();
        if (x.captured(1).startsWith(QLatin1String("self")) && !x.captured(2).isEmpty() && converter.isEmpty()) {
            // self.x is usually a value; only a known method is reported below.
        }
        static const QStringList methods{QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("strip"),
                                         QStringLiteral("title"), QStringLiteral("capitalize"), QStringLiteral("split"),
                                         QStringLiteral("keys"), QStringLiteral("values"), QStringLiteral("items"),
                                         QStringLiteral("copy"), QStringLiteral("pop"), QStringLiteral("isdigit"),
                                         QStringLiteral("isupper"), QStringLiteral("islower"), QStringLiteral("lstrip"),
                                         QStringLiteral("rstrip"), QStringLiteral("swapcase"), QStringLiteral("count"),
                                         QStringLiteral("index"), QStringLiteral("find"), QStringLiteral("replace"),
                                         QStringLiteral("readlines"), QStringLiteral("read"), QStringLiteral("readline"),
                                         QStringLiteral("today"), QStringLiteral("now"), QStringLiteral("time")};
        const QString method = x.captured(2);
        bool own = false;
        for (const QString &l : p.lines)
            own = own || re(QStringLiteral("^\\s*def\\s+%1\\s*\\(\\s*self").arg(QRegularExpression::escape(method))).match(l).hasMatch();
        if (methods.contains(method) || own) {
            const QString stretch = x.captured(0);
            return QStringLiteral("%1 bir metodun adı; burada çağrılmadan kullanılmış. %2: %3().")
                .arg(quoted(stretch), how, stretch);
        }
    }
    return QString();
}

// The signs of an operator in a message, as they stand in code.
QString operatorSign(const QString &op)
{
    return op == QLatin1String("** or pow()") ? QStringLiteral("**") : op;
}

// What an operand is, as far as its text and the assignment of a name tell: "str", "number" or
// empty when they do not tell.
QString guessedType(const QString &operand, const Program &p, int depth = 0)
{
    const QString w = unwrapped(operand);
    if (isTextLiteral(w) || w.startsWith(QLatin1String("input(")) || w.startsWith(QLatin1String("str(")))
        return QStringLiteral("str");
    if (isNumberLiteral(w) || w.startsWith(QLatin1String("int(")) || w.startsWith(QLatin1String("float("))
        || w.startsWith(QLatin1String("len(")) || w.startsWith(QLatin1String("round(")))
        return QStringLiteral("number");
    if (depth > 0 || !isName(w) || p.lines.isEmpty())
        return QString();
    const Program::Assignment a = p.lastAssignment(w);
    return a.line >= 0 ? guessedType(a.value, p, depth + 1) : QString();
}

// The operands of the first occurrence of `op` in the line whose sides fit the message's types;
// false when the line has none.
bool operandsOf(const QString &source, const QString &op, const QString &leftType, const QString &rightType,
                const Program &p, QString *left, QString *right)
{
    const QString m = masked(source);
    int from = 0;
    QString firstLeft, firstRight;
    bool any = false;
    while (true) {
        const int at = int(m.indexOf(op, from));
        if (at < 0)
            break;
        from = at + int(op.size());
        // Not a part of a longer sign ("+=", "**" for "*", "<=" for "<", "//" for "/").
        const QChar before = at > 0 ? m[at - 1] : QChar();
        const QChar after = at + op.size() < m.size() ? m[at + op.size()] : QChar();
        static const QString signs = QStringLiteral("+-*/%<>=!&|");
        if ((!before.isNull() && signs.contains(before)) || (!after.isNull() && signs.contains(after)))
            continue;
        const int ls = operandStart(m, at);
        int le = at;
        while (le > ls && m[le - 1] == QLatin1Char(' '))
            --le;
        const int re_ = operandEnd(m, at + int(op.size()));
        const QString l = source.mid(ls, le - ls).trimmed();
        const QString r = source.mid(at + op.size(), re_ - at - op.size()).trimmed();
        if (l.isEmpty() || r.isEmpty())
            continue;
        const auto fits = [&p](const QString &operand, const QString &type) {
            const QString guess = guessedType(operand, p);
            if (guess == QLatin1String("str"))
                return type == QLatin1String("str");
            if (guess == QLatin1String("number"))
                return isNumberType(type);
            return true;
        };
        if (!any) {
            firstLeft = l;
            firstRight = r;
            any = true;
        }
        if (fits(l, leftType) && fits(r, rightType)) {
            *left = l;
            *right = r;
            return true;
        }
    }
    if (any) {
        *left = firstLeft;
        *right = firstRight;
    }
    return any;
}

// Which "+" of the line joined a text and a number, and so which operand is the text: the run's
// facts (the operands' types) decide it, or the line's tokens (a text or number literal, a
// conversion, the one "+" of the line). Nothing when neither does: a wrong side named is worse
// than the row's own advice alone.
bool decidedTextPlus(const QString &source, const QString &leftType, const QString &rightType, const Program &p,
                     const RunFacts *facts, QString *left, QString *right)
{
    const QString m = masked(source);
    // 1: the operand is of the type the error names; 0: nothing says; -1: it is not.
    const auto fit = [&](const QString &operand, const QString &type) {
        const QString fact = facts ? facts->typeOf(operand) : QString();
        if (!fact.isEmpty())
            return fact == type ? 1 : -1;
        const QString guess = guessedType(operand, p);
        if (guess == QLatin1String("str"))
            return type == QLatin1String("str") ? 1 : -1;
        if (guess == QLatin1String("number"))
            return isNumberType(type) ? 1 : -1;
        return 0;
    };
    int signs = 0;
    int decided = 0;
    QString onlyLeft, onlyRight, decidedLeft, decidedRight;
    for (int from = 0;;) {
        const int at = int(m.indexOf(QLatin1Char('+'), from));
        if (at < 0)
            break;
        from = at + 1;
        const QChar before = at > 0 ? m[at - 1] : QChar();
        const QChar after = at + 1 < m.size() ? m[at + 1] : QChar();
        static const QString longer = QStringLiteral("+-*/%<>=!&|eE");
        if ((!before.isNull() && longer.contains(before)) || (!after.isNull() && longer.contains(after)))
            continue;
        const int ls = operandStart(m, at);
        int le = at;
        while (le > ls && m[le - 1] == QLatin1Char(' '))
            --le;
        const int re_ = operandEnd(m, at + 1);
        const QString l = source.mid(ls, le - ls).trimmed();
        const QString r = source.mid(at + 1, re_ - at - 1).trimmed();
        if (l.isEmpty() || r.isEmpty())
            continue; // a sign of a number
        ++signs;
        onlyLeft = l;
        onlyRight = r;
        const int fl = fit(l, leftType);
        const int fr = fit(r, rightType);
        if (fl >= 0 && fr >= 0 && (fl > 0 || fr > 0)) {
            ++decided;
            decidedLeft = l;
            decidedRight = r;
        }
    }
    if (decided == 1) {
        *left = decidedLeft;
        *right = decidedRight;
        return true;
    }
    if (decided == 0 && signs == 1 && fit(onlyLeft, leftType) >= 0 && fit(onlyRight, rightType) >= 0) {
        *left = onlyLeft;
        *right = onlyRight;
        return true;
    }
    return false;
}

QString operatorHint(const QString &op, const QString &leftType, const QString &rightType, const QString &source,
                     const Program &p, const RunFacts *facts)
{
    QString left, right;
    const bool textPlusNumber = op == QLatin1String("+")
        && (leftType == QLatin1String("str")) != (rightType == QLatin1String("str"))
        && (isNumberType(leftType) || isNumberType(rightType));
    if (textPlusNumber) {
        if (!decidedTextPlus(source, leftType, rightType, p, facts, &left, &right))
            return QString();
    } else if (!operandsOf(source, operatorSign(op), leftType, rightType, p, &left, &right)) {
        return QString();
    }
    QString text = QStringLiteral("Bu satırda %1 işaretinin solundaki %2 %3, sağındaki %4 %5.")
                       .arg(quoted(operatorSign(op)), quoted(left), typeWord(leftType), quoted(right), typeWord(rightType));
    const auto add = [&text](const QString &s) {
        if (!s.isEmpty())
            text += QLatin1Char(' ') + s;
    };
    // Where a name of the line got a value of that type, when another line gave it: often the
    // slip is there, not here.
    const auto gotAt = [&p](const QString &operand) {
        const QString w = unwrapped(operand);
        static const QRegularExpression dotted = re(QStringLiteral("^[^\\W\\d][\\w]*(?:\\.[^\\W\\d]\\w*)*$"));
        if (!dotted.match(w).hasMatch())
            return QString();
        const Program::Assignment a = p.lastAssignment(w);
        if (a.line < 0 || a.line == p.failed)
            return QString();
        return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(w), QString::number(a.line + 1), w, a.value);
    };
    const bool typeName = leftType == QLatin1String("type") || rightType == QLatin1String("type");
    if (typeName) {
        const QString side = leftType == QLatin1String("type") ? left : right;
        add(QStringLiteral("%1 bir değer değil, bir türün ya da fonksiyonun adını tutuyor (int, str, range gibi).").arg(quoted(side)));
        add(gotAt(side));
        return text;
    }
    if (leftType == QLatin1String("NoneType") || rightType == QLatin1String("NoneType")) {
        add(noneHint(leftType == QLatin1String("NoneType") ? left : right, p));
        return text;
    }
    if (isCallableType(leftType) || isCallableType(rightType)) {
        add(uncalledHint(isCallableType(leftType) ? left : right, p, QString()));
        return text;
    }
    const bool leftText = leftType == QLatin1String("str");
    const bool rightText = rightType == QLatin1String("str");
    if (leftText != rightText && (isNumberType(leftType) || isNumberType(rightType))) {
        const QString textSide = leftText ? left : right;
        const QString numberSide = leftText ? right : left;
        int line = -1;
        TextVia via;
        const QString origin = textOrigin(textSide, p, &line, &via);
        const bool joining = op == QLatin1String("+") && (isTextLiteral(textSide) || origin == QLatin1String("literal"));
        if (origin == QLatin1String("input") && !via.name.isEmpty()) {
            const bool repeated = masked(p.lastAssignment(textSide.trimmed()).value).contains(QLatin1Char('*'));
            add(QStringLiteral("%1 satır %2'de %3 ile hesaplandı ve %3 satır %4'te input() ile okundu: input() her zaman "
                               "metin verir%5. Sayı olarak kullanmak için okurken çevirin: %6 = int(input(...)) "
                               "(ondalıklı sayı için float).")
                    .arg(quoted(textSide), QString::number(via.line + 1), quoted(via.name), QString::number(line + 1),
                         repeated ? QStringLiteral(", bir metni sayıyla çarpmak da onu tekrarlar, sayı yapmaz")
                                  : QString(),
                         via.name));
        } else if (origin == QLatin1String("input") && !joining) {
            const QString at = line >= 0 ? QStringLiteral(" satır %1'de").arg(line + 1) : QString();
            add(QStringLiteral("%1%2 input() ile okundu; input() her zaman metin verir. Sayı olarak kullanmak için "
                               "okurken çevirin: %3 = int(input(...)) (ondalıklı sayı için float).")
                    .arg(quoted(textSide), at, isName(textSide) ? textSide.trimmed() : QStringLiteral("sayi")));
        } else if (op == QLatin1String("+")) {
            add(QStringLiteral("Metne bir sayı eklemek için sayıyı metne çevirin: str(%1); print içinde ise virgülle "
                               "ayırmak da olur: print(%2, %1).")
                    .arg(numberSide, textSide));
            add(gotAt(numberSide));
        } else if (op == QLatin1String("*") || op == QLatin1String("-") || op == QLatin1String("/")
                   || op == QLatin1String("//") || op == QLatin1String("%") || op.startsWith(QLatin1Char('*'))) {
            add(QStringLiteral("Hesap yapmak için %1 metnini önce sayıya çevirin: int(%2) ya da float(%2).")
                    .arg(quoted(textSide), textSide.trimmed()));
            add(gotAt(textSide));
        } else {
            add(QStringLiteral("Karşılaştırmadan önce %1 metnini sayıya çevirin: int(%2).").arg(quoted(textSide), textSide.trimmed()));
        }
        return text;
    }
    if (op == QLatin1String("+") && leftText != rightText && !isCallableType(leftType) && !isCallableType(rightType)
        && !isNumberType(leftType) && !isNumberType(rightType) && leftType != QLatin1String("list")
        && rightType != QLatin1String("list")) {
        // A date, a list or an object joined to a text: str() writes it as print would.
        const QString other = leftText ? right : left;
        const QString textSide = leftText ? left : right;
        add(QStringLiteral("Metne eklemek için onu metne çevirin: str(%1); print içinde virgülle ayırmak da olur: "
                           "print(%2, %1).")
                .arg(other, textSide));
        return text;
    }
    if (leftType == QLatin1String("list") && op == QLatin1String("+"))
        add(QStringLiteral("Listeye tek bir değer eklemek için %1.append(%2) yazın; + yalnızca iki listeyi birleştirir.")
                .arg(left, right));
    else if ((leftType == QLatin1String("list")) != (rightType == QLatin1String("list"))
             && (isNumberType(leftType) || isNumberType(rightType))) {
        // Arithmetic with a list where one of its numbers was meant.
        const QString list = unwrapped(leftType == QLatin1String("list") ? left : right);
        if (isName(list))
            add(QStringLiteral("Bir listeyle hesap yapılamaz: elemanlarının toplamı sum(%1), sayısı len(%1), bir elemanı "
                               "%1[i] ile alınır.").arg(list));
        else if (list.startsWith(QLatin1Char('[')))
            add(QStringLiteral("%1 köşeli parantezle yazılmış yeni bir liste; bir listenin elemanını almak için adını "
                               "önüne yazın: liste_adi%1.").arg(quoted(list)));
    }
    return text;
}

// The enclosing `for V in range(...)` loop of a line that uses V: its line and range.
bool enclosingRangeLoop(const Program &p, const QString &var, int *line, QString *args)
{
    if (p.failed < 0 || p.failed >= p.lines.size())
        return false;
    int depth = indentOf(p.lines[p.failed]);
    const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+%1\\s+in\\s+range\\s*\\((.*)\\)\\s*:").arg(QRegularExpression::escape(var)));
    for (int i = p.failed - 1; i >= 0 && depth > 0; --i) {
        const QString &l = p.lines[i];
        if (l.trimmed().isEmpty() || indentOf(l) >= depth)
            continue;
        depth = indentOf(l);
        const QRegularExpressionMatch m = loop.match(l);
        if (m.hasMatch()) {
            *line = i;
            *args = m.captured(1).trimmed();
            return true;
        }
    }
    return false;
}

QString indexHint(const QString &kind, const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression subscript = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]:]+)\\]"));
    auto it = subscript.globalMatch(m);
    QString best, bestIndex;
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString index = source.mid(x.capturedStart(2), x.capturedLength(2)).trimmed();
        if (isTextLiteral(index))
            continue;
        if (best.isEmpty() || index.contains(QLatin1String("len(")) || index.contains(QLatin1Char('+'))) {
            best = x.captured(1);
            bestIndex = index;
        }
    }
    if (best.isEmpty())
        return QString();
    const QString what = kind == QLatin1String("string") ? QStringLiteral("metninin")
        : kind == QLatin1String("tuple")                 ? QStringLiteral("demetinin")
                                                         : QStringLiteral("listesinin");
    QString text = QStringLiteral("«%1[%2]»: %3 %4 geçerli indeksleri 0'dan len(%3) - 1'e kadardır; %5 bu aralığın dışında kaldı.")
                       .arg(best, bestIndex, best, what, quoted(bestIndex));
    static const QRegularExpression lenOf = re(QStringLiteral("^len\\(\\s*([\\w.]+)\\s*\\)$"));
    if (lenOf.match(bestIndex).hasMatch())
        return text + QStringLiteral(" len(%1) son indeksten bir fazladır: son eleman %1[len(%1) - 1] ya da %1[-1].").arg(best);
    static const QRegularExpression var = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w(])"));
    auto vt = var.globalMatch(bestIndex);
    while (vt.hasNext()) {
        const QString v = vt.next().captured(1);
        int line = -1;
        QString args;
        if (enclosingRangeLoop(p, v, &line, &args)) {
            text += QStringLiteral(" %1, satır %2'deki for döngüsünde range(%3) ile değer alıyor")
                        .arg(quoted(v), QString::number(line + 1), args);
            if (args.contains(QLatin1Char('+')))
                text += QStringLiteral("; bu aralık %1 uzunluğundan fazla: range(len(%2)) yeterli.")
                            .arg(kind == QLatin1String("string") ? QStringLiteral("metnin")
                                 : kind == QLatin1String("tuple") ? QStringLiteral("demetin")
                                                                  : QStringLiteral("listenin"),
                                 best);
            else if (bestIndex != v)
                text += QStringLiteral("; son turda %1 son indeksin ötesine geçer.").arg(quoted(bestIndex));
            else
                text += QLatin1Char('.');
            return text;
        }
    }
    return text;
}

QStringList dictKeys(const QString &name, const Program &p, int *builtAt)
{
    QStringList keys;
    const QRegularExpression literal = re(QStringLiteral("^\\s*%1\\s*=\\s*\\{(.*)\\}\\s*$").arg(QRegularExpression::escape(name)));
    const QRegularExpression item = re(QStringLiteral("^\\s*%1\\[\\s*(\"[^\"]*\"|'[^']*')\\s*\\]\\s*=(?!=)").arg(QRegularExpression::escape(name)));
    static const QRegularExpression key = re(QStringLiteral("(\"[^\"]*\"|'[^']*'|-?\\d+)\\s*:"));
    for (int i = 0; i < p.lines.size(); ++i) {
        const QRegularExpressionMatch m = literal.match(p.lines[i]);
        if (m.hasMatch()) {
            *builtAt = i;
            auto it = key.globalMatch(m.captured(1));
            while (it.hasNext())
                keys << it.next().captured(1);
        }
        const QRegularExpressionMatch k = item.match(p.lines[i]);
        if (k.hasMatch() && (p.failed < 0 || i < p.failed))
            keys << k.captured(1);
    }
    keys.removeDuplicates();
    return keys;
}

QString unquoted(const QString &s)
{
    if (s.size() >= 2 && (s.front() == QLatin1Char('\'') || s.front() == QLatin1Char('"')) && s.back() == s.front())
        return s.mid(1, s.size() - 2);
    return s;
}

QString keyHint(const QString &value, const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression subscript = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]]+)\\]"));
    auto it = subscript.globalMatch(m);
    QString dict, index;
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString ix = source.mid(x.capturedStart(2), x.capturedLength(2)).trimmed();
        if (unquoted(ix) == unquoted(value) || (dict.isEmpty() && !isTextLiteral(ix))) {
            dict = x.captured(1);
            index = ix;
            if (unquoted(ix) == unquoted(value))
                break;
        }
    }
    if (dict.isEmpty())
        return QString();
    QString text = QStringLiteral("%1 sözlüğünde %2 anahtarı yok").arg(quoted(dict), value);
    if (!isTextLiteral(index) && !isNumberLiteral(index))
        text += QStringLiteral(" (%1 değişkeninin değeri %2)").arg(quoted(index), value);
    text += QLatin1Char('.');
    int built = -1;
    const QStringList keys = dictKeys(dict, p, &built);
    if (!keys.isEmpty()) {
        text += QStringLiteral(" %1 sözlüğünün anahtarları%2: %3.")
                    .arg(dict, built >= 0 ? QStringLiteral(" (satır %1'de kuruldu)").arg(built + 1) : QString(),
                         keys.mid(0, 8).join(QStringLiteral(", ")));
        QString nearest;
        int bestDistance = 3;
        for (const QString &k : keys) {
            const QString a = unquoted(k);
            const QString b = unquoted(value);
            const int d = a.compare(b, Qt::CaseInsensitive) == 0 ? 0 : wordDistance(a, b);
            if (d < bestDistance && a != b) {
                bestDistance = d;
                nearest = k;
            }
        }
        if (!nearest.isEmpty())
            text += QStringLiteral(" Yazmak istediğiniz %1 olabilir: anahtarlar büyük-küçük harfiyle birebir aynı yazılmalı.").arg(nearest);
    }
    static const QRegularExpression counting = re(QStringLiteral("^\\s*([\\w.]+)\\[(.+)\\]\\s*(\\+=|=\\s*\\1\\[\\2\\]\\s*\\+)"));
    const QRegularExpressionMatch c = counting.match(source);
    if (c.hasMatch())
        text += QStringLiteral(" Bir anahtar ilk kez sayılırken henüz sözlükte yoktur: %1[%2] = %1.get(%2, 0) + 1 yazın ya "
                               "da önce if %2 in %1 ile bakın.")
                    .arg(c.captured(1), c.captured(2));
    else if (keys.isEmpty() || !isTextLiteral(index))
        text += QStringLiteral(" Olmayabilecek bir anahtar için önce if %1 in %2 ile bakın ya da %2.get(%1) kullanın.")
                    .arg(index, dict);
    return text;
}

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

// What another language calls a method, as Python says it.
QString otherLanguage(const QString &type, const QString &attribute, const QString &owner)
{
    const QString a = attribute.toLower();
    if (a == QLatin1String("length") || a == QLatin1String("size") || a == QLatin1String("len")
        || (a == QLatin1String("count") && type != QLatin1String("str") && type != QLatin1String("list")))
        return QStringLiteral("Uzunluk Python'da bir metod değil, len() fonksiyonudur: len(%1).").arg(owner);
    if (a == QLatin1String("push") || (a == QLatin1String("add") && type == QLatin1String("list")))
        return QStringLiteral("Listeye eleman eklemek için append kullanılır: %1.append(...).").arg(owner);
    if (a == QLatin1String("append") && type == QLatin1String("set"))
        return QStringLiteral("Kümeye eleman eklemek için add kullanılır: %1.add(...).").arg(owner);
    if (a == QLatin1String("touppercase"))
        return QStringLiteral("Büyük harfe çevirmek için upper kullanılır: %1.upper().").arg(owner);
    if (a == QLatin1String("tolowercase"))
        return QStringLiteral("Küçük harfe çevirmek için lower kullanılır: %1.lower().").arg(owner);
    if (a == QLatin1String("trim"))
        return QStringLiteral("Baştaki ve sondaki boşlukları atmak için strip kullanılır: %1.strip().").arg(owner);
    if (a == QLatin1String("contains") || a == QLatin1String("includes"))
        return QStringLiteral("İçinde olup olmadığına in ile bakılır: ... in %1.").arg(owner);
    if (a == QLatin1String("tostring"))
        return QStringLiteral("Metne çevirmek için str(%1) yazılır.").arg(owner);
    if (a == QLatin1String("explode"))
        return QStringLiteral("Parçalara ayırmak için split kullanılır: %1.split(...).").arg(owner);
    return QString();
}

bool typeMethodName(const QString &name)
{
    for (auto it = typeMethods().cbegin(); it != typeMethods().cend(); ++it)
        if (!it.key().startsWith(QLatin1String("module ")) && it.value().contains(name))
            return true;
    return false;
}

QString attributeHint(const QString &type, const QString &attribute, const QString &source, const Program &p)
{
    const QString m = masked(source);
    const QRegularExpression at = re(QStringLiteral("([^\\W\\d][\\w.]*?(?:\\([^()]*\\))?)\\.%1\\b").arg(QRegularExpression::escape(attribute)));
    const QRegularExpressionMatch x = at.match(m);
    const QString owner = x.hasMatch() ? source.mid(x.capturedStart(1), x.capturedLength(1)) : QString();
    if (type == QLatin1String("NoneType"))
        return owner.isEmpty() ? QString() : noneHint(owner, p);
    QStringList real = typeMethods().value(type);
    QString kindWord = typeWord(type);
    if (real.isEmpty() && !type.startsWith(QLatin1String("module "))) {
        // An object of the program's own class: what its class gives it.
        if (!p.definesClass(type))
            return QString();
        const QRegularExpression assigned = re(QStringLiteral("self\\.([^\\W\\d]\\w*)\\s*=(?!=)"));
        static const QRegularExpression method = re(QStringLiteral("^\\s+def\\s+([^\\W\\d]\\w*)\\s*\\(\\s*self"));
        for (const QString &l : p.lines) {
            auto it = assigned.globalMatch(l);
            while (it.hasNext())
                real << it.next().captured(1);
            const QRegularExpressionMatch d = method.match(l);
            if (d.hasMatch() && !d.captured(1).startsWith(QLatin1String("__")))
                real << d.captured(1);
        }
        real.removeDuplicates();
        kindWord = QStringLiteral("bir %1 nesnesi").arg(type);
        if (!real.contains(attribute)) {
            // Given a value in a method without self: a variable of the method, gone when it ends.
            const QRegularExpression local = re(QStringLiteral("^\\s+%1\\s*=(?!=)").arg(QRegularExpression::escape(attribute)));
            for (int i = 0; i < p.lines.size(); ++i)
                if (local.match(p.lines[i]).hasMatch())
                    return QStringLiteral("%1, satır %2'de self olmadan değer almış; öyle yazılınca yalnızca o metodun "
                                          "değişkeni olur ve nesnede saklanmaz. Orada self.%3 = ... yazın ve her yerde "
                                          "self.%3 olarak kullanın.")
                        .arg(quoted(attribute), QString::number(i + 1), attribute);
        }
    }
    QString text;
    if (type.startsWith(QLatin1String("module ")))
        text = QStringLiteral("%1 modülünde %2 diye bir şey yok.").arg(type.mid(7), quoted(attribute));
    else
        text = QStringLiteral("%1 %2; bu türde %3 diye bir metod ya da nitelik yok.")
                   .arg(owner.isEmpty() ? QStringLiteral("Bu değer") : quoted(owner), kindWord, quoted(attribute));
    // A built-in function written as a method of its argument ("notlar.sum()"): it takes the value.
    static const QStringList functions{QStringLiteral("sum"), QStringLiteral("len"), QStringLiteral("max"),
                                       QStringLiteral("min"), QStringLiteral("sorted"), QStringLiteral("abs"),
                                       QStringLiteral("round"), QStringLiteral("print"), QStringLiteral("reversed"),
                                       QStringLiteral("str"), QStringLiteral("int"), QStringLiteral("float")};
    if (!type.startsWith(QLatin1String("module ")) && !owner.isEmpty() && functions.contains(attribute)
        && !real.contains(attribute))
        return text + QStringLiteral(" %1 bir metod değil, değeri parantez içinde alan bir fonksiyon: %1(%2).")
                          .arg(attribute, owner);
    const QString other = otherLanguage(type, attribute, owner.isEmpty() ? QStringLiteral("x") : owner);
    if (!other.isEmpty())
        return text + QLatin1Char(' ') + other;
    QString nearest;
    int best = 3;
    for (const QString &r : real) {
        const int d = wordDistance(r.toLower(), attribute.toLower());
        if (d < best) {
            best = d;
            nearest = r;
        }
    }
    if (!nearest.isEmpty())
        text += QStringLiteral(" En yakın gerçek ad: %1 (%2.%1).").arg(nearest, owner.isEmpty() ? QStringLiteral("x") : owner);
    else if (!real.isEmpty() && real.size() <= 12)
        text += QStringLiteral(" Olanlar: %1.").arg(real.join(QStringLiteral(", ")));
    return text;
}

// Whether the program gives `name` a value somewhere: an assignment (also one of several
// targets), a for or with target, a def or class, a parameter, an import.
bool givenValue(const QString &name, const Program &p)
{
    const QString n = QRegularExpression::escape(name);
    const QRegularExpression assigned = re(QStringLiteral("^\\s*(?:[\\w.\\s]*,\\s*)?%1\\s*(?:,[\\w.\\s,]*)?=(?!=)").arg(n));
    const QRegularExpression target = re(QStringLiteral("\\b(?:for|as|import|def|class)\\s+(?:[\\w\\s,]*,\\s*)?%1\\b").arg(n));
    const QRegularExpression param = re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\([^)]*(?<![\\w.])%1\\b").arg(n));
    const QRegularExpression lambda = re(QStringLiteral("\\blambda\\s[^:]*(?<![\\w.])%1\\b[^:]*:").arg(n));
    for (const QString &l : p.lines)
        if (assigned.match(l).hasMatch() || target.match(l).hasMatch() || param.match(l).hasMatch()
            || lambda.match(l).hasMatch())
            return true;
    return false;
}

// The line of the for loop that gives `name` its values, -1 when none does.
int loopTarget(const QString &name, const Program &p)
{
    const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+(?:[\\w\\s,()]*,\\s*)?%1\\b[^:]*\\bin\\b").arg(QRegularExpression::escape(name)));
    const int from = p.failed >= 0 && p.failed < p.lines.size() ? p.failed : int(p.lines.size()) - 1;
    for (int i = from; i >= 0; --i)
        if (loop.match(p.lines[i]).hasMatch())
            return i;
    return -1;
}

bool isBuiltinFunction(const QString &name)
{
    return !name.isEmpty() && name[0].isLower() && isPythonBuiltin(name);
}

// A NameError that the line or the program explains: two names written without the dot between
// them, a value given with another sign than '=', a built-in's name given the value meant for it.
QString nameHint(const QString &name, const QString &source, const Program &p)
{
    if (givenValue(name, p))
        return QString();
    const QString m = masked(source);
    // "mathsqrt", "girdistrip", "selfadet": a name, a dot left out, then its method or attribute.
    for (int k = 1; k + 1 < name.size(); ++k) {
        const QString owner = name.left(k);
        const QString member = name.mid(k);
        if (owner.endsWith(QLatin1Char('_')) || member.startsWith(QLatin1Char('_')))
            continue;
        const bool known = owner == QLatin1String("self") || givenValue(owner, p) || p.importsModule(owner);
        if (!known)
            continue;
        bool real = typeMethodName(member) || typeMethods().value(QStringLiteral("module ") + owner).contains(member);
        const QRegularExpression used = re(QStringLiteral("\\.%1\\b").arg(QRegularExpression::escape(member)));
        for (const QString &l : p.lines)
            real = real || used.match(masked(l)).hasMatch();
        if (real)
            return QStringLiteral("%1 diye bir ad yok; %2 ile %3 arasında nokta (.) unutulmuş olabilir: %2.%3.")
                .arg(quoted(name), owner, member);
    }
    const QString n = QRegularExpression::escape(name);
    // A keyword argument written with "==".
    const QRegularExpression argument = re(QStringLiteral("[(,]\\s*%1\\s*==(?!=)\\s*([^,)]+)").arg(n));
    const QRegularExpressionMatch am = argument.match(m);
    if (am.hasMatch())
        return QStringLiteral("%1: bir argümana adıyla değer vermek için tek '=' yazılır: %2=%3.")
            .arg(quoted(source.mid(am.capturedStart(0) + 1, am.capturedLength(0) - 1)), name, am.captured(1).trimmed());
    // The line starts with the name and another sign where '=' gives it its value.
    const QRegularExpression statement = re(QStringLiteral("^\\s*%1\\s*(\\*\\*=|//=|[-+*/%]=|==|!=|<=|>=|\\*\\*|//|[-+*/%<>])\\s*(.+)$").arg(n));
    const QRegularExpressionMatch sm = statement.match(m);
    if (sm.hasMatch()) {
        const QString sign = sm.captured(1);
        const QString rest = source.mid(sm.capturedStart(2)).trimmed();
        if (sign.endsWith(QLatin1Char('=')) && sign != QLatin1String("==") && sign != QLatin1String("!=")
            && sign != QLatin1String("<=") && sign != QLatin1String(">="))
            return QStringLiteral("%1 var olan bir değeri değiştirir, ama %2 daha önce hiç değer almamış. İlk değeri "
                                  "vermek için '=' yazın: %3 = %4.")
                .arg(quoted(sign), quoted(name), name, rest);
        return QStringLiteral("Bu satır %1 adına değer vermiyor: %2 işaretiyle yalnızca bir hesap ya da karşılaştırma "
                              "yapılıyor. Değer vermek için '=' yazın: %3 = %4.")
            .arg(quoted(name), quoted(sign), name, rest);
    }
    // A built-in's name given a value above, in the place where this name should have got it.
    static const QRegularExpression assignedBuiltin = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=(?!=)"));
    static const QRegularExpression loopBuiltin = re(QStringLiteral("^\\s*for\\s+([\\w\\s,]+?)\\s+in\\b"));
    const int from = p.failed >= 0 && p.failed < p.lines.size() ? p.failed - 1 : int(p.lines.size()) - 1;
    for (int i = from; i >= 0; --i) {
        QStringList targets;
        const QRegularExpressionMatch a = assignedBuiltin.match(p.lines[i]);
        if (a.hasMatch())
            targets << a.captured(1);
        const QRegularExpressionMatch f = loopBuiltin.match(p.lines[i]);
        if (f.hasMatch())
            for (const QString &t : f.captured(1).split(QLatin1Char(',')))
                targets << t.trimmed();
        for (const QString &t : targets)
            if (isBuiltinFunction(t))
                return QStringLiteral("Satır %1'de Python'un kendi fonksiyonu %2 adına değer veriliyor (%3); %4 ise hiçbir "
                                      "yerde değer almıyor. Orada %4 yazmak istemiş olabilirsiniz.")
                    .arg(QString::number(i + 1), quoted(t), p.lines[i].trimmed(), quoted(name));
    }
    return QString();
}

// A value called as if it were a function: a literal, or a loop's variable.
QString calledValueHint(const QString &type, const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])(True|False|None|\\d[\\d.]*|\"~*\"|'~*')\\s*\\("));
    const QRegularExpressionMatch l = literal.match(m);
    if (l.hasMatch()) {
        const QString value = source.mid(l.capturedStart(1), l.capturedLength(1));
        return QStringLiteral("%1 %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde bir fonksiyonun adı "
                              "olmalı (print(...), input(...) gibi).")
            .arg(quoted(value), typeWord(type));
    }
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(m);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (p.definition(name) >= 0 || isPythonBuiltin(name))
            continue;
        const int loop = loopTarget(name, p);
        if (loop >= 0)
            return QStringLiteral("%1, satır %2'deki for döngüsünün değişkeni: %3, fonksiyon değil; %1(...) diye "
                                  "çağrılamaz. Parantezin önünde bir fonksiyonun adı olmalı (print(...) gibi).")
                .arg(quoted(name), QString::number(loop + 1), typeWord(type));
        QString params;
        for (const QString &l2 : p.lines) {
            static const QRegularExpression def = re(QStringLiteral("^\\s*def\\s+\\w+\\s*\\(([^)]*)\\)"));
            const QRegularExpressionMatch d = def.match(l2);
            if (d.hasMatch() && re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(name))).match(d.captured(1)).hasMatch())
                return QStringLiteral("%1 bir parametre: %2, fonksiyon değil; %1(...) diye çağrılamaz. Parantezin önünde "
                                      "bir fonksiyonun adı olmalı (print(...) gibi).")
                    .arg(quoted(name), typeWord(type));
        }
    }
    return QString();
}

// A sign used alone before a value: two signs side by side, or the value left of it missing.
QString unaryHint(const QString &sign, const QString &type, const QString &source)
{
    const QString m = masked(source);
    static const QString signs = QStringLiteral("+-*/%");
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] != sign[0])
            continue;
        int b = i - 1;
        while (b >= 0 && m[b] == QLatin1Char(' '))
            --b;
        const bool alone = b < 0 || signs.contains(m[b]) || m[b] == QLatin1Char('=') || m[b] == QLatin1Char('(')
            || m[b] == QLatin1Char(',') || m[b] == QLatin1Char('[');
        if (!alone)
            continue;
        const int end = operandEnd(m, i + 1);
        const QString value = source.mid(i + 1, end - i - 1).trimmed();
        if (b >= 0 && signs.contains(m[b]))
            return QStringLiteral("%1 iki işlem işareti yan yana yazılmış; %2 bu yüzden yalnızca sağındaki %3 değerine "
                                  "uygulanıyor (%4). Fazla olan işareti silin.")
                .arg(quoted(source.mid(b, i - b + 1)), quoted(sign), quoted(value), typeWord(type));
        return QStringLiteral("%1 işaretinin solunda bir değer yok, bu yüzden yalnızca sağındaki %2 değerine uygulanıyor "
                              "(%3). İki değer arasında işlem yapmak istediyseniz soldaki değeri yazın: ... %4 %5.")
            .arg(quoted(sign), quoted(value), typeWord(type), sign, value);
    }
    return QString();
}

// A dot put after a literal where a comma or an operator stood: "x". y, 1 . oran.
QString literalDotHint(const QString &attribute, const QString &source, const Program &p)
{
    const QString m = masked(source);
    const QRegularExpression dot = re(QStringLiteral("(\"~*\"|'~*'|(?<![\\w.])\\d+)\\s*\\.\\s*%1\\b").arg(QRegularExpression::escape(attribute)));
    const QRegularExpressionMatch d = dot.match(m);
    if (!d.hasMatch() || !givenValue(attribute, p))
        return QString();
    return QStringLiteral("%1: nokta (.) bir değerin metodunu arar, oysa %2 programın bir değişkeni. İki değeri ayırmak "
                          "için virgül (,) ya da bir işlem işareti («+», «-», «*», «/») yazın.")
        .arg(quoted(source.mid(d.capturedStart(0), d.capturedLength(0))), quoted(attribute));
}

// The names a function's body uses that neither its parameters nor the program give a value.
QStringList unknownBodyNames(int def, const QString &params, const Program &p)
{
    QStringList out;
    const int depth = indentOf(p.lines[def]);
    static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
    static const QStringList keywords{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                      QStringLiteral("in"), QStringLiteral("is"), QStringLiteral("if"),
                                      QStringLiteral("else"), QStringLiteral("elif"), QStringLiteral("for"),
                                      QStringLiteral("while"), QStringLiteral("return"), QStringLiteral("True"),
                                      QStringLiteral("False"), QStringLiteral("None"), QStringLiteral("lambda"),
                                      QStringLiteral("pass"), QStringLiteral("break"), QStringLiteral("continue")};
    for (int i = def + 1; i < p.lines.size(); ++i) {
        if (!p.lines[i].trimmed().isEmpty() && indentOf(p.lines[i]) <= depth)
            break;
        auto it = word.globalMatch(masked(p.lines[i]));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            if (keywords.contains(w) || isPythonBuiltin(w) || out.contains(w)
                || re(QStringLiteral("(?<![\\w.])%1\\b").arg(QRegularExpression::escape(w))).match(params).hasMatch()
                || givenValue(w, p))
                continue;
            out << w;
        }
    }
    return out;
}

QString argumentsHint(const QString &function, const QString &missing, const QString &source, const Program &p)
{
    QString name = function;
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString owner = dot >= 0 ? name.left(dot) : QString();
    if (dot >= 0)
        name = name.mid(dot + 1);
    const QString m = masked(source);
    if (!owner.isEmpty() && p.definesClass(owner) && name != QLatin1String("__init__")) {
        const QRegularExpression onClass = re(QStringLiteral("(?<![\\w.])%1\\.%2\\s*\\(").arg(QRegularExpression::escape(owner), QRegularExpression::escape(name)));
        if (onClass.match(m).hasMatch())
            return QStringLiteral("%1 sınıfın kendisi üzerinden çağrılmış, bu yüzden self yerine geçecek bir nesne yok. "
                                  "Metodu bir nesne üzerinden çağırın: önce nesne = %2(...), sonra nesne.%3(...).")
                .arg(quoted(owner + QLatin1Char('.') + name + QStringLiteral("(...)")), owner, name);
    }
    if (name == QLatin1String("<lambda>")) {
        // A lambda without the parameter its body uses.
        static const QRegularExpression lambda = re(QStringLiteral("\\blambda\\s*([^:]*):([^,)]*)"));
        const QRegularExpressionMatch l = lambda.match(m);
        if (!l.hasMatch())
            return QString();
        static const QRegularExpression word = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?!\\w|\\s*\\()"));
        auto it = word.globalMatch(l.captured(2));
        while (it.hasNext()) {
            const QString w = it.next().captured(1);
            if (!isPythonBuiltin(w) && !givenValue(w, p))
                return QStringLiteral("%1 parametresiz yazılmış, ama gövdesinde kullanılan %2 hiçbir yerde değer almıyor: "
                                      "lambda'nın parametresi olmalı: lambda %3: ...")
                    .arg(quoted(source.mid(l.capturedStart(0), l.capturedStart(2) - l.capturedStart(0))), quoted(w), w);
        }
        return QString();
    }
    QString params;
    const int def = p.definition(name, &params);
    if (def < 0)
        return QString();
    const QStringList unknown = missing.isEmpty() ? unknownBodyNames(def, params, p) : QStringList();
    if (!unknown.isEmpty())
        return QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı; gövdesinde kullanılan %5 ise ne tanımda ne "
                              "programda değer alıyor. Tanıma eklemek istemiş olabilirsiniz: def %3(%6).")
            .arg(quoted(name), QString::number(def + 1), name, params, quoted(unknown.first()),
                 (params.trimmed().endsWith(QLatin1Char(',')) || params.trimmed().isEmpty()
                      ? params.trimmed() + (params.trimmed().isEmpty() ? QString() : QStringLiteral(" "))
                      : params.trimmed() + QStringLiteral(", "))
                     + unknown.first());
    const QString call = name == QLatin1String("__init__") && !owner.isEmpty() ? owner : name;
    QString text = QStringLiteral("%1, satır %2'de def %3(%4) olarak tanımlı")
                       .arg(quoted(call), QString::number(def + 1), name, params);
    if (!missing.isEmpty())
        text += QStringLiteral("; bu satırdaki %1(...) çağrısında %2 için değer verilmemiş.").arg(call, missing);
    else
        text += QStringLiteral("; bu satırdaki %1(...) çağrısındaki değerlerin sayısı tanımdaki adlarla aynı olmalı.").arg(call);
    return text;
}

QString conversionHint(const QString &converter, const QString &value, const QString &source, const Program &p)
{
    // The prompt converted itself: the question was never asked.
    const QRegularExpression literal = re(QStringLiteral("(?<![\\w.])%1\\(\\s*(?:\\(\\s*)*(\"[^\"]*\"|'[^']*')\\s*\\)*\\s*\\)").arg(converter));
    const QRegularExpressionMatch lm = literal.match(source);
    // A text that reads as a number was meant to be converted ("3.5"): not a prompt.
    static const QRegularExpression numeric = re(QStringLiteral("^\\s*[-+]?[\\d.,\\s]+$"));
    if (lm.hasMatch() && unquoted(lm.captured(1)) == unquoted(value) && !numeric.match(unquoted(value)).hasMatch())
        return QStringLiteral("%1() burada %2 metninin kendisini çeviriyor, kullanıcının yazdığını değil. Kullanıcıya sorup "
                              "yanıtını çevirmek için input() gerekir: %1(input(%2)).")
            .arg(converter, lm.captured(1));
    static const QRegularExpression prompt = re(QStringLiteral("input\\(\\s*(\"[^\"]*\"|'[^']*')?\\s*\\)"));
    const QRegularExpressionMatch pm = prompt.match(source);
    QString who;
    if (pm.hasMatch())
        who = pm.captured(1).isEmpty() ? QStringLiteral("input() ile girilen değer")
                                       : QStringLiteral("%1 sorusuna girilen değer").arg(quoted(unquoted(pm.captured(1))));
    else {
        const QRegularExpression inner = re(QStringLiteral("%1\\(\\s*([^\\W\\d]\\w*)\\s*\\)").arg(converter));
        const QRegularExpressionMatch im = inner.match(masked(source));
        const QRegularExpression literal = re(QStringLiteral("%1\\(\\s*(\"[^\"]*\"|'[^']*')\\s*\\)").arg(converter));
        if (!im.hasMatch() && literal.match(source).hasMatch())
            who = QStringLiteral("Çevrilen metin");
        else if (!im.hasMatch())
            return QString();
        else {
            const Program::Assignment a = p.lastAssignment(im.captured(1));
            who = QStringLiteral("%1 değişkeninin değeri").arg(quoted(im.captured(1)));
            if (a.line >= 0 && a.value.startsWith(QLatin1String("input(")))
                who += QStringLiteral(" (satır %1'de input() ile okundu)").arg(a.line + 1);
        }
    }
    const QString v = unquoted(value);
    if (v.trimmed().isEmpty())
        return QStringLiteral("%1 boş: bir şey yazılmadan Enter'a basılmış. %2() boş metni sayıya çeviremez.").arg(who, converter);
    static const QRegularExpression decimalComma = re(QStringLiteral("^\\s*-?\\d+,\\d+\\s*$"));
    static const QRegularExpression decimal = re(QStringLiteral("^\\s*-?\\d+\\.\\d+\\s*$"));
    if (decimalComma.match(v).hasMatch())
        return QStringLiteral("%1 %2: Python'da ondalık ayıracı virgül değil noktadır, %3 yazılmalı.")
            .arg(who, value, QString(v).replace(QLatin1Char(','), QLatin1Char('.')));
    if (converter == QLatin1String("int") && decimal.match(v).hasMatch())
        return QStringLiteral("%1 %2 ondalıklı bir sayı; int() yalnızca tam sayı metnini çevirir. Ondalıklı sayılar "
                              "için float() kullanın.")
            .arg(who, value);
    return QStringLiteral("%1 %2; %3() yalnızca rakamlarla yazılmış bir sayıyı çevirebilir.").arg(who, value, converter);
}

QString unpackHint(int expected, int got, const QString &source)
{
    const QString m = masked(source);
    static const QRegularExpression targets = re(QStringLiteral("^\\s*(?:for\\s+)?([^\\W\\d]\\w*(?:\\s*,\\s*[^\\W\\d]\\w*)+)\\s*(?:=|\\s+in\\b)"));
    const QRegularExpressionMatch t = targets.match(m);
    if (!t.hasMatch())
        return QString();
    const QString names = t.captured(1).simplified();
    if (got >= 0)
        return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer %3 parça veriyor; adların sayısı parçaların "
                              "sayısıyla aynı olmalı.")
            .arg(QString::number(expected), names, QString::number(got));
    return QStringLiteral("Soldaki %1 ad var (%2), ama sağdaki değer daha çok parça veriyor; adların sayısı parçaların "
                          "sayısıyla aynı olmalı.")
        .arg(QString::number(expected), names);
}

QString formatHint(int index, const QString &source)
{
    const QString m = masked(source);
    static const QRegularExpression call = re(QStringLiteral("\\.format\\((.*)\\)"));
    const QRegularExpressionMatch c = call.match(m);
    if (!c.hasMatch())
        return QString();
    int placeholders = 0;
    const int open = int(source.lastIndexOf(QLatin1String(".format(")));
    const QString text = source.left(open);
    static const QRegularExpression field = re(QStringLiteral("\\{[^{}]*\\}"));
    auto it = field.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++placeholders;
    }
    const QString args = c.captured(1).trimmed();
    int count = args.isEmpty() ? 0 : 1;
    int depth = 0;
    for (const QChar ch : args) {
        if (ch == QLatin1Char('(') || ch == QLatin1Char('[') || ch == QLatin1Char('{'))
            ++depth;
        else if (ch == QLatin1Char(')') || ch == QLatin1Char(']') || ch == QLatin1Char('}'))
            --depth;
        else if (ch == QLatin1Char(',') && depth == 0)
            ++count;
    }
    return QStringLiteral("Metinde %1 tane {} yer tutucusu var, format() ise %2 değer alıyor; %3. yer tutucuya değer "
                          "kalmadı. Her {} için format() içine bir değer yazın.")
        .arg(QString::number(placeholders), QString::number(count), QString::number(index + 1));
}

QString rangeHint(const QString &type, const QString &source)
{
    static const QRegularExpression range = re(QStringLiteral("range\\(\\s*([^\\W\\d][\\w.]*)\\s*\\)"));
    const QRegularExpressionMatch r = range.match(masked(source));
    if (!r.hasMatch())
        return QString();
    const QString v = r.captured(1);
    if (type == QLatin1String("list") || type == QLatin1String("str") || type == QLatin1String("tuple")
        || type == QLatin1String("dict") || type == QLatin1String("set"))
        return QStringLiteral("%1 %2; range() bir sayı ister. Elemanların indeksleri için range(len(%3)) yazın ya da "
                              "doğrudan for x in %3: ile dolaşın.")
            .arg(quoted(v), typeWord(type), v);
    if (type == QLatin1String("float"))
        return QStringLiteral("%1 ondalıklı bir sayı; range() tam sayı ister. Bölmede / yerine // kullanın ya da int(%2) yazın.")
            .arg(quoted(v), v);
    return QString();
}

QString iterationHint(const QString &source, const Program &p)
{
    if (p.failed < 0)
        return QString();
    static const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+.+\\s+in\\s+([^\\W\\d]\\w*)(\\.keys\\(\\)|\\.items\\(\\)|\\.values\\(\\))?\\s*:"));
    int depth = indentOf(source.isEmpty() ? QString() : p.lines.value(p.failed));
    for (int i = p.failed - 1; i >= 0; --i) {
        const QString &l = p.lines[i];
        if (l.trimmed().isEmpty() || indentOf(l) >= depth)
            continue;
        depth = indentOf(l);
        const QRegularExpressionMatch m = loop.match(l);
        if (m.hasMatch())
            return QStringLiteral("%1, satır %2'deki for döngüsünde dolaşılırken bu satırda değiştiriliyor. Dolaşırken "
                                  "değiştirmek için bir kopyası üzerinde dolaşın: for ... in list(%3%4):")
                .arg(quoted(m.captured(1)), QString::number(i + 1), m.captured(1), m.captured(2));
        if (depth == 0)
            break;
    }
    return QString();
}

QString moduleCallHint(const QString &source, const Program &p)
{
    static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
    auto it = call.globalMatch(masked(source));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!p.importsModule(name))
            continue;
        const QStringList inside = typeMethods().value(QStringLiteral("module ") + name);
        return QStringLiteral("%1 bir modül, fonksiyon değil; modülün içindekini çağırın: %2.ad(...)%3.")
            .arg(quoted(name), name,
                 inside.isEmpty() ? QString()
                                  : QStringLiteral(" (ör. %1)").arg(name + QLatin1Char('.') + inside.first() + QStringLiteral("(...)")));
    }
    return QString();
}

} // namespace

int wordDistance(const QString &a, const QString &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (int i = 0; i <= n; ++i)
        d[i][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][j] = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// Where a divisor got its zero: a literal, a name given 0, or a value the learner typed.
static QString zeroDivisionHint(const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression division = re(QStringLiteral("(//|/|%)(?![=/])"));
    auto it = division.globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const int end = operandEnd(m, x.capturedEnd(1));
        const QString divisor = source.mid(x.capturedEnd(1), end - x.capturedEnd(1)).trimmed();
        if (divisor.isEmpty() || isTextLiteral(divisor))
            continue;
        if (isNumberLiteral(divisor))
            return QStringLiteral("Bu satırda %1 ile bölünüyor: sıfırla bölme tanımsızdır.").arg(quoted(divisor));
        if (!isName(divisor))
            return QStringLiteral("Bu satırda bölen %1 sıfır oldu. Bölmeden önce bakın: if %2 != 0:")
                .arg(quoted(divisor), divisor);
        const Program::Assignment a = p.lastAssignment(divisor);
        QString where;
        if (a.line >= 0 && isNumberLiteral(a.value))
            where = QStringLiteral(", satır %1'de %2 değerini aldı").arg(a.line + 1).arg(a.value);
        else if (a.line >= 0 && a.value.contains(QLatin1String("input(")))
            where = QStringLiteral(", satır %1'de girilen değerden geldi ve 0 girildi").arg(a.line + 1);
        else if (a.line >= 0)
            where = QStringLiteral(", satır %1'deki %2 ile 0 oldu").arg(a.line + 1).arg(quoted(a.value));
        return QStringLiteral("Bu satırdaki bölen %1%2. Bölmeden önce sıfır olup olmadığına bakın: if %3 != 0:")
            .arg(quoted(divisor), where, divisor);
    }
    return QString();
}

// A number where a sequence is needed (len(), a for loop, in): which value it is and what was meant.
static QString numberAsSequenceHint(const QString &type, const QString &source, const Program &p)
{
    const QString m = masked(source);
    static const QRegularExpression lenOf = re(QStringLiteral("(?<![\\w.])len\\(\\s*([^()]+?)\\s*\\)"));
    static const QRegularExpression loop = re(QStringLiteral("^for\\s+[\\w, ]+\\s+in\\s+(.+?)\\s*:\\s*$"));
    QString value;
    bool looping = false;
    QRegularExpressionMatch x = lenOf.match(m);
    if (x.hasMatch()) {
        value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
    } else if ((x = loop.match(m)).hasMatch()) {
        value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
        looping = true;
    }
    if (value.isEmpty())
        return QString();
    QString text = QStringLiteral("%1 %2").arg(quoted(value), typeWord(type));
    const Program::Assignment a = isName(value) ? p.lastAssignment(value) : Program::Assignment{};
    if (a.line >= 0)
        text += QStringLiteral(" (satır %1: %2 = %3)").arg(a.line + 1).arg(value, a.value);
    if (looping)
        return text + QStringLiteral("; bir sayının kendisi gezilemez. %1 kez dönmek için range(%1), rakamlarını "
                                     "gezmek için str(%1) yazın.")
                          .arg(value);
    return text + QStringLiteral("; sayıların uzunluğu olmaz. Basamak sayısı için len(str(%1)) yazın.").arg(value);
}

// One letter of a text (or an item of a tuple) given a new value: the value is built anew.
static QString itemAssignmentHint(const QString &type, const QString &source)
{
    static const QRegularExpression assign = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\[([^\\[\\]]+)\\]\\s*=(?!=)\\s*(.+)$"));
    const QRegularExpressionMatch x = assign.match(masked(source));
    if (!x.hasMatch())
        return QString();
    const QString name = x.captured(1);
    const QString index = source.mid(x.capturedStart(2), x.capturedLength(2)).trimmed();
    const QString value = source.mid(x.capturedStart(3), x.capturedLength(3)).trimmed();
    if (type == QLatin1String("str")) {
        const QString next = isNumberLiteral(index) ? QString::number(index.toInt() + 1) : index + QStringLiteral(" + 1");
        const QString head = index == QLatin1String("0") ? QString() : QStringLiteral("%1[:%2] + ").arg(name, index);
        return QStringLiteral("%1 bir metin; metnin bir harfi yerinde değiştirilemez. Değişmiş hâliyle yeni bir metin "
                              "kurun: %2 = %3%4 + %2[%5:]")
            .arg(quoted(name), name, head, value, next);
    }
    if (type == QLatin1String("tuple"))
        return QStringLiteral("%1 bir demet (tuple); demetin öğeleri değiştirilemez. Değiştirecekseniz onu liste olarak "
                              "kurun (köşeli parantezle) ya da %2 = list(%2) ile listeye çevirin.")
            .arg(quoted(name), name);
    return QString();
}

// The suffix a line number takes as it is read aloud: "satır 4'te", "satır 6'da", "satır 20'de".
// The texts are written with "'de"; the number decides.
static QString lineSuffixes(const QString &text)
{
    static const QRegularExpression at = re(QStringLiteral("(satır (\\d+))'([dt])([ea])(n|ki)?(?!\\w)"));
    static const char *const ones[] = {"", "de", "de", "te", "te", "te", "da", "de", "de", "da"};
    static const char *const tens[] = {"", "da", "de", "da", "ta", "de", "ta", "te", "de", "da"};
    QString out;
    int from = 0;
    auto it = at.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const qlonglong n = x.captured(2).toLongLong();
        const char *suffix = n % 10 ? ones[n % 10] : n % 100 ? tens[(n / 10) % 10] : (n % 1000000 ? "de" : "da");
        out += text.mid(from, x.capturedStart(0) - from) + x.captured(1) + QLatin1Char('\'')
               + QString::fromLatin1(suffix) + x.captured(5);
        from = x.capturedEnd(0);
    }
    return out + text.mid(from);
}

namespace {

QString lineHint(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine,
                 const RunFacts *facts);

// Of the names the failing line reads, the one that got its value last on another line, and
// that line: a value's type is often settled where it was given.
QString valueOrigin(const QString &sourceLine, const Program &p)
{
    static const QRegularExpression name = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*(?:\\.[^\\W\\d]\\w*)?)(?!\\w|\\s*\\()"));
    int bestLine = -1;
    QString best, value;
    auto it = name.globalMatch(masked(sourceLine));
    while (it.hasNext()) {
        QString w = it.next().captured(1);
        if (isPythonBuiltin(w) || p.definition(w) >= 0 || p.importsModule(w.section(QLatin1Char('.'), 0, 0)))
            continue;
        Program::Assignment a = p.lastAssignment(w);
        if (a.line < 0 && w.contains(QLatin1Char('.')) && !w.startsWith(QLatin1String("self."))) {
            w = w.section(QLatin1Char('.'), 0, 0);
            a = p.lastAssignment(w);
        }
        if (a.line < 0 || a.line == p.failed || (p.failed >= 0 && a.line > p.failed) || a.line <= bestLine)
            continue;
        bestLine = a.line;
        best = w;
        value = a.value;
    }
    if (bestLine < 0)
        return QString();
    return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(best), QString::number(bestLine + 1), best, value);
}

} // namespace

static QString runtimeErrorHintOf(const QString &errorLine, const QString &sourceLine, const QString &programText,
                                  int failedLine, const RunFacts *facts)
{
    const QString hint = lineHint(errorLine, sourceLine, programText, failedLine, facts);
    static const QRegularExpression typed = re(QStringLiteral("^(TypeError|AttributeError|IndexError|ValueError):"));
    if (programText.isEmpty() || hint.contains(QStringLiteral("satır ")) || hint.contains(QStringLiteral("Satır "))
        || !typed.match(errorLine).hasMatch())
        return hint;
    Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    p.failed = failedLine - 1 < p.lines.size() ? failedLine - 1 : -1;
    const QString origin = valueOrigin(sourceLine.trimmed(), p);
    if (origin.isEmpty())
        return hint;
    return hint.isEmpty() ? origin : hint + QLatin1Char(' ') + origin;
}

namespace {

QString lineHint(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine,
                 const RunFacts *facts)
{
    if (sourceLine.trimmed().isEmpty())
        return QString();
    Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    p.failed = programText.isEmpty() ? -1 : failedLine - 1;
    if (p.failed >= p.lines.size())
        p.failed = -1;
    const QString source = sourceLine.trimmed();
    const auto match = [&errorLine](const char *pattern) {
        return re(QString::fromUtf8(pattern)).match(errorLine);
    };
    QRegularExpressionMatch x;
    if ((x = match("^TypeError: unsupported operand type\\(s\\) for (.+): '([\\w.]+)' and '([\\w.]+)'$")).hasMatch())
        return operatorHint(x.captured(1), x.captured(2), x.captured(3), source, p, facts);
    if ((x = match("^TypeError: can only concatenate (str|list|tuple) \\(not \"([\\w.]+)\"\\) to \\1$")).hasMatch())
        return operatorHint(QStringLiteral("+"), x.captured(1), x.captured(2), source, p, facts);
    if ((x = match("^TypeError: '(<|>|<=|>=)' not supported between instances of '([\\w.]+)' and '([\\w.]+)'$")).hasMatch())
        return operatorHint(x.captured(1), x.captured(2), x.captured(3), source, p, facts);
    if ((x = match("^TypeError: can't multiply sequence by non-int of type '([\\w.]+)'$")).hasMatch())
        return operatorHint(QStringLiteral("*"), QStringLiteral("str"), x.captured(1), source, p, facts);
    if ((x = match("^TypeError: (int|float|str)\\(\\) argument must be .*, not '(function|method|builtin_function_or_method)'$")).hasMatch())
        return uncalledHint(source, p, x.captured(1));
    if ((x = match("^TypeError: (?:object of type )?'(function|method|builtin_function_or_method)' (?:object )?(?:is not subscriptable|is not iterable|has no len\\(\\))")).hasMatch())
        return uncalledHint(source, p, QString());
    if ((x = match("^TypeError: 'NoneType' object (?:is not subscriptable|is not iterable|is not callable)$")).hasMatch()
        || (x = match("^TypeError: cannot unpack non-iterable NoneType object$")).hasMatch()
        || (x = match("^TypeError: object of type 'NoneType' has no len\\(\\)$")).hasMatch()
        || (x = match("^TypeError: argument of type 'NoneType' is not iterable$")).hasMatch()) {
        static const QRegularExpression candidates = re(QStringLiteral("(?<![\\w.])([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*\\["
                                                                       "|\\bin\\s+([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)"
                                                                       "|len\\(\\s*([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*\\)"
                                                                       "|=\\s*([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*$"));
        auto it = candidates.globalMatch(masked(source));
        while (it.hasNext()) {
            const QRegularExpressionMatch c = it.next();
            for (int g = 1; g <= 4; ++g) {
                if (c.capturedStart(g) < 0)
                    continue;
                const QString hint = noneHint(source.mid(c.capturedStart(g), c.capturedLength(g)), p);
                if (!hint.isEmpty())
                    return hint;
            }
        }
        return QString();
    }
    if ((x = match("^NameError: name '(\\w+)' is not defined")).hasMatch()) {
        const QString hint = nameHint(x.captured(1), source, p);
        if (!hint.isEmpty())
            return hint;
    }
    if ((x = match("^TypeError: bad operand type for unary ([-+~]): '([\\w.]+)'$")).hasMatch())
        return unaryHint(x.captured(1), x.captured(2), source);
    if ((x = match("^AttributeError: '(str|int|float)' object has no attribute '(\\w+)'")).hasMatch()) {
        const QString hint = literalDotHint(x.captured(2), source, p);
        if (!hint.isEmpty())
            return hint;
    }
    if ((x = match("^AttributeError: 'NoneType' object has no attribute '(\\w+)'")).hasMatch())
        return attributeHint(QStringLiteral("NoneType"), x.captured(1), source, p);
    if ((x = match("^AttributeError: '([\\w.]+)' object has no attribute '(\\w+)'")).hasMatch())
        return attributeHint(x.captured(1), x.captured(2), source, p);
    if ((x = match("^AttributeError: module '(\\w+)' has no attribute '(\\w+)'")).hasMatch())
        return attributeHint(QStringLiteral("module ") + x.captured(1), x.captured(2), source, p);
    if ((x = match("^IndexError: (list|string|tuple) index out of range$")).hasMatch())
        return indexHint(x.captured(1), source, p);
    if ((x = match("^KeyError: ('.*'|\".*\"|-?\\d+)$")).hasMatch())
        return keyHint(x.captured(1), source, p);
    if ((x = match("^TypeError: ([\\w.]+)\\(\\) missing \\d+ required positional arguments?: (.+)$")).hasMatch())
        return argumentsHint(x.captured(1), x.captured(2), source, p);
    if ((x = match("^TypeError: ([\\w.]+|<lambda>)\\(\\) takes (?:from \\d+ to )?\\d+ positional arguments? but \\d+ (?:was|were) given$")).hasMatch())
        return argumentsHint(x.captured(1), QString(), source, p);
    if ((x = match("^ValueError: invalid literal for int\\(\\) with base 10: (.*)$")).hasMatch())
        return conversionHint(QStringLiteral("int"), x.captured(1), source, p);
    if ((x = match("^ValueError: could not convert string to float: (.*)$")).hasMatch())
        return conversionHint(QStringLiteral("float"), x.captured(1), source, p);
    if ((x = match("^ValueError: not enough values to unpack \\(expected (\\d+), got (\\d+)\\)$")).hasMatch())
        return unpackHint(x.captured(1).toInt(), x.captured(2).toInt(), source);
    if ((x = match("^ValueError: too many values to unpack \\(expected (\\d+)")).hasMatch())
        return unpackHint(x.captured(1).toInt(), -1, source);
    if ((x = match("^IndexError: Replacement index (\\d+) out of range")).hasMatch())
        return formatHint(x.captured(1).toInt(), source);
    if ((x = match("^TypeError: '(\\w+)' object cannot be interpreted as an integer$")).hasMatch())
        return rangeHint(x.captured(1), source);
    if (match("^RuntimeError: (dictionary|set) changed size during iteration$").hasMatch())
        return iterationHint(source, p);
    if ((x = match("^TypeError: '(\\w+)' object is not callable$")).hasMatch() && x.captured(1) != QLatin1String("module")) {
        static const QRegularExpression call = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)\\s*\\("));
        auto it = call.globalMatch(masked(source));
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            const Program::Assignment a = p.lastAssignment(name);
            if (a.line < 0 || p.definition(name) >= 0)
                continue;
            return QStringLiteral("%1, satır %2'de bir değer aldı (%5 = %3); bu yüzden artık fonksiyon değil, %4. "
                                  "Değişkene başka bir ad verin ki %5() yine fonksiyon olarak çağrılabilsin.")
                .arg(quoted(name), QString::number(a.line + 1), a.value, typeWord(x.captured(1)), name);
        }
        return calledValueHint(x.captured(1), source, p);
    }
    if (match("^TypeError: 'module' object is not callable").hasMatch())
        return moduleCallHint(source, p);
    if ((x = match("^NameError: name '(\\w+)' is not defined")).hasMatch()) {
        // A value the object keeps, written in a method without self.
        if (nameErrorHint(x.captured(1), programText, failedLine) != QLatin1String(" It is an attribute of the object."))
            return QString();
        const QRegularExpression kept = re(QStringLiteral("\\bself\\.%1\\s*=(?!=)").arg(x.captured(1)));
        for (int i = 0; i < p.lines.size(); ++i)
            if (kept.match(p.lines[i]).hasMatch())
                return QStringLiteral("%1, satır %2'de self.%3 olarak nesneye kondu; burada da self.%3 yazın.")
                    .arg(quoted(x.captured(1)), QString::number(i + 1), x.captured(1));
        return QString();
    }
    if (match("^ZeroDivisionError: ").hasMatch())
        return zeroDivisionHint(source, p);
    if ((x = match("^TypeError: (?:object of type '(int|float|bool)' has no len\\(\\)|'(int|float|bool)' object is not iterable)$")).hasMatch())
        return numberAsSequenceHint(x.captured(1).isEmpty() ? x.captured(2) : x.captured(1), source, p);
    if ((x = match("^TypeError: '(str|tuple)' object does not support item assignment$")).hasMatch())
        return itemAssignmentHint(x.captured(1), source);
    return QString();
}

} // namespace

QString runtimeErrorHint(const QString &errorLine, const QString &sourceLine, const QString &programText, int failedLine,
                         const RunFacts *facts)
{
    return lineSuffixes(runtimeErrorHintOf(errorLine, sourceLine, programText, failedLine, facts));
}
