// The meaning rules that ask what the line's values are: a fix keeps every name the line gives a
// value to, never keeps the None that a changing method returns, and puts a conversion only
// around the operand that needs it, as the run's facts (or the line's own literals) decide.
#include "fixcheck.h"

#include "linetokens.h"
#include "runfacts.h"

#include <QRegularExpression>
#include <QSet>

namespace fixcheck {

using namespace linetokens;

namespace {

bool assignOp(const QString &t)
{
    static const QSet<QString> ops{"=", "+=", "-=", "*=", "/=", "//=", "%=", "**=", "|=", "&=", "^=", ">>=", "<<=", "@="};
    return ops.contains(t);
}

// The index of the line's top-level assignment operator, -1 when the line assigns nothing.
int assignmentAt(const QVector<Tok> &t)
{
    int depth = 0;
    for (int k = 0; k < t.size(); ++k) {
        if (isOpener(t[k].text))
            ++depth;
        else if (isCloser(t[k].text))
            --depth;
        else if (depth == 0 && t[k].kind == Tok::Op && assignOp(t[k].text))
            return k;
    }
    return -1;
}

// The names the line gives a value to: the targets of its assignment (names, and the objects of
// attributes and items: a target that calls or computes is no assignment), a for's names, and
// the name a def or class makes.
QSet<QString> assignedNames(const QVector<Tok> &t)
{
    QSet<QString> names;
    if (t.isEmpty())
        return names;
    const QString head = t.front().text;
    if ((head == QLatin1String("def") || head == QLatin1String("class")) && t.size() > 1 && t[1].kind == Tok::Name) {
        names.insert(t[1].text);
        return names;
    }
    if (head == QLatin1String("for")) {
        QSet<QString> targets;
        for (int k = 1; k < t.size(); ++k) {
            if (t[k].text == QLatin1String("in"))
                return targets;
            if (t[k].kind == Tok::Name && !isKeyword(t[k].text))
                targets.insert(t[k].text);
        }
        return names; // no "in": where the names end is not known
    }
    if (t.front().kind != Tok::Name || isKeyword(head))
        return names;
    const int at = assignmentAt(t);
    if (at < 1)
        return names;
    int depth = 0;
    QSet<QString> found;
    for (int k = 0; k < at; ++k) {
        const Tok &x = t[k];
        if (isOpener(x.text)) {
            // A bracket after a name is an item or a call: only an item is a target.
            if (k > 0 && (t[k - 1].kind == Tok::Name || isCloser(t[k - 1].text)) && x.text == QLatin1String("("))
                return names;
            ++depth;
            continue;
        }
        if (isCloser(x.text)) {
            --depth;
            continue;
        }
        if (depth > 0)
            continue;
        if (x.kind == Tok::Op || x.kind == Tok::Number || x.kind == Tok::String)
            return names; // computes: "a + b = c" assigns nothing
        if (x.kind == Tok::Name && !isKeyword(x.text) && !(k > 0 && t[k - 1].text == QLatin1String(".")))
            found.insert(x.text);
    }
    return found;
}

// The methods that change their object and return None (and random's shuffle).
const QSet<QString> &noneMethods()
{
    static const QSet<QString> methods{"sort", "append", "reverse", "insert", "update", "extend", "remove", "clear",
                                       "add", "discard", "shuffle"};
    return methods;
}

// Whether the value the line assigns is such a method's result.
bool keepsNone(const QVector<Tok> &t)
{
    const int at = assignmentAt(t);
    if (at < 0)
        return false;
    int depth = 0;
    for (int k = at + 1; k + 2 < t.size(); ++k) {
        if (isOpener(t[k].text))
            ++depth;
        else if (isCloser(t[k].text))
            --depth;
        else if (depth == 0 && t[k].text == QLatin1String(".") && noneMethods().contains(t[k + 1].text)
                 && t[k + 2].text == QLatin1String("("))
            return true;
    }
    return false;
}

// What an operand is, as far as the line's tokens or the run's facts tell.
enum class Kind { Unknown, Number, NumberText, WordText, Text };

bool numericText(QString s)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    s = s.trimmed();
    s.remove(QLatin1Char('_'));
    return number.match(s).hasMatch();
}

// What a text literal (or a text's representation) holds: digits, words, or not known (one that
// does not close). An f-string is the learner's label: words.
Kind kindOfText(const QString &literal)
{
    int open = 0;
    while (open < literal.size() && !isQuote(literal[open]))
        ++open;
    if (literal.left(open).toLower().contains(QLatin1Char('f')))
        return Kind::WordText;
    if (literal.size() < open + 2 || literal.back() != literal[open])
        return Kind::Text;
    return numericText(literal.mid(open + 1, literal.size() - open - 2)) ? Kind::NumberText : Kind::WordText;
}

// The operand of tokens from..to-1 of `t` (positions in `line`).
Kind operandKind(const QVector<Tok> &t, int from, int to, const QString &line, const RunFacts *facts)
{
    if (from >= to)
        return Kind::Unknown;
    if (to - from == 1 && t[from].kind == Tok::String)
        return kindOfText(t[from].text);
    if (to - from == 1 && t[from].kind == Tok::Number)
        return Kind::Number;
    const QString head = t[from].text;
    const bool call = to - from >= 3 && t[from].kind == Tok::Name && t[from + 1].text == QLatin1String("(")
                      && closing(t, from + 1) == to;
    if (call) {
        static const QSet<QString> numbers{"int", "float", "len", "sum", "round", "abs", "min", "max", "ord", "pow"};
        if (numbers.contains(head))
            return Kind::Number;
        // What the learner types for a number-like operation is meant as a number.
        if (head == QLatin1String("input"))
            return Kind::NumberText;
        if (head == QLatin1String("str") && to - from == 4 && t[from + 2].kind == Tok::Number)
            return Kind::NumberText;
        if (head == QLatin1String("str"))
            return Kind::Text;
    }
    const int start = t[from].pos;
    const int end = t[to - 1].pos + t[to - 1].text.size();
    const RunValue *v = facts ? facts->value(line.mid(start, end - start)) : nullptr;
    if (!v)
        return Kind::Unknown;
    if (v->type == QLatin1String("int") || v->type == QLatin1String("float") || v->type == QLatin1String("bool"))
        return Kind::Number;
    if (v->type != QLatin1String("str"))
        return Kind::Unknown;
    if (!v->repr)
        return Kind::Text;
    return kindOfText(*v->repr);
}

// The operand that ends just before token `end` (exclusive), as its first index; -1 when none.
int operandStart(const QVector<Tok> &t, int end)
{
    int k = end - 1;
    if (k < 0)
        return -1;
    while (true) {
        if (isCloser(t[k].text)) {
            int depth = 0;
            int j = k;
            for (; j >= 0; --j) {
                if (isCloser(t[j].text))
                    ++depth;
                else if (isOpener(t[j].text) && --depth == 0)
                    break;
            }
            if (j < 0)
                return -1;
            k = j;
            // A call's or an item's name before it.
            if (k > 0 && (t[k - 1].kind == Tok::Name || isCloser(t[k - 1].text)) && !isKeyword(t[k - 1].text)) {
                --k;
                continue;
            }
            return k;
        }
        if (t[k].kind != Tok::Name && t[k].kind != Tok::Number && t[k].kind != Tok::String)
            return -1;
        if (k >= 2 && t[k - 1].text == QLatin1String(".")) {
            k -= 2;
            continue;
        }
        return k;
    }
}

// The operand that starts at token `from`, as its end (exclusive); -1 when none.
int operandEnd(const QVector<Tok> &t, int from)
{
    if (from >= t.size() || (t[from].kind != Tok::Name && t[from].kind != Tok::Number && t[from].kind != Tok::String
                             && !isOpener(t[from].text)))
        return -1;
    int k = isOpener(t[from].text) ? closing(t, from) : from + 1;
    while (k < t.size()) {
        if (t[k].text == QLatin1String("(") || t[k].text == QLatin1String("["))
            k = closing(t, k);
        else if (t[k].text == QLatin1String(".") && k + 1 < t.size() && t[k + 1].kind == Tok::Name)
            k += 2;
        else
            break;
    }
    return k;
}

bool arithmetic(const QString &op)
{
    static const QSet<QString> ops{"+", "-", "*", "/", "//", "%", "**"};
    return ops.contains(op);
}

bool comparison(const QString &op)
{
    static const QSet<QString> ops{"<", ">", "<=", ">="};
    return ops.contains(op);
}

// Whether each conversion the fix puts around an operand goes where the values say it belongs.
bool convertsRightOperand(const QVector<Tok> &a, const QVector<Tok> &b, const QString &suggestion, const RunFacts *facts)
{
    QVector<int> removed;
    QVector<int> added;
    diff(a, b, &removed, &added);
    for (int k : added) {
        const QString &conv = b[k].text;
        if (b[k].kind != Tok::Name || (conv != QLatin1String("str") && conv != QLatin1String("int")
                                       && conv != QLatin1String("float"))
            || k + 1 >= b.size() || b[k + 1].text != QLatin1String("(") || !added.contains(k + 1))
            continue; // not put in, or the learner's own call put right
        const int end = closing(b, k + 1); // just past its ")"
        const QString before = k > 0 ? b[k - 1].text : QString();
        const QString after = end < b.size() ? b[end].text : QString();
        const bool stringJoin = before == QLatin1String("+") || after == QLatin1String("+");
        const bool numeric = arithmetic(before) || arithmetic(after) || comparison(before) || comparison(after);
        if (!numeric)
            continue;
        // The neighbours the conversion's value meets.
        QVector<Kind> neighbours;
        if (k > 0 && (arithmetic(before) || comparison(before))) {
            const int from = operandStart(b, k - 1);
            neighbours << (from >= 0 ? operandKind(b, from, k - 1, suggestion, facts) : Kind::Unknown);
        }
        if (end < b.size() && (arithmetic(after) || comparison(after))) {
            const int to = operandEnd(b, end + 1);
            neighbours << (to >= 0 ? operandKind(b, end + 1, to, suggestion, facts) : Kind::Unknown);
        }
        const Kind inner = operandKind(b, k + 2, end - 1, suggestion, facts);
        if (conv == QLatin1String("str")) {
            if (!stringJoin)
                return false; // str() in a computation
            // A join is right beside a text of words; beside a text of digits the learner meant numbers.
            const bool words = std::any_of(neighbours.cbegin(), neighbours.cend(),
                                           [](Kind n) { return n == Kind::WordText; });
            const bool digits = std::any_of(neighbours.cbegin(), neighbours.cend(),
                                            [](Kind n) { return n == Kind::NumberText; });
            if (!words || digits)
                return false;
        } else {
            // A number made of the text the learner computes with: only a text of digits.
            if (inner != Kind::NumberText)
                return false;
            // A text repeated a whole number of times ("-" * int(n)) meets a text by right.
            const bool repeats = conv == QLatin1String("int") && (before == QLatin1String("*") || after == QLatin1String("*"))
                && neighbours.size() == 1;
            if (!repeats && std::any_of(neighbours.cbegin(), neighbours.cend(),
                            [](Kind n) { return n == Kind::WordText || n == Kind::Text; }))
                return false;
        }
    }
    return true;
}

} // namespace

namespace {

// The subscripts of a line, "name[...]" with their blanks taken out, in order (texts passed over).
QStringList subscriptsOf(const QString &line)
{
    QStringList out;
    QChar quote;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (!quote.isNull()) {
            if (ch == QLatin1Char('\\'))
                ++i;
            else if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\''))
            quote = ch;
        if (ch == QLatin1Char('#'))
            break;
        if (ch != QLatin1Char('['))
            continue;
        int k = i - 1;
        while (k >= 0 && line.at(k) == QLatin1Char(' '))
            --k;
        int start = k;
        while (start >= 0 && (line.at(start).isLetterOrNumber() || line.at(start) == QLatin1Char('_') || line.at(start) == QLatin1Char('.')))
            --start;
        ++start;
        if (start > k || line.at(start).isDigit())
            continue; // a list written out, not a subscript
        int depth = 0, end = i;
        for (; end < line.size(); ++end) {
            if (line.at(end) == QLatin1Char('['))
                ++depth;
            else if (line.at(end) == QLatin1Char(']') && --depth == 0)
                break;
        }
        if (end < line.size())
            out << QString(line.mid(start, end - start + 1)).remove(QLatin1Char(' '));
    }
    return out;
}

// Whether `suggestion` keeps every subscript of `original` but the one the run missed: an index
// that did not fail was right.
bool keepsOtherSubscripts(const QString &original, const QString &suggestion, const RunFacts *facts)
{
    if (!facts || !facts->missed || facts->missed->expr.isEmpty())
        return true;
    const QString missed = QString(facts->missed->expr).remove(QLatin1Char(' '));
    QStringList kept = subscriptsOf(suggestion);
    for (const QString &s : subscriptsOf(original)) {
        if (s == missed || missed.contains(s) || s.contains(missed))
            continue;
        if (!kept.removeOne(s))
            return false;
    }
    return true;
}

} // namespace

Meaning valueChange(const QString &original, const QString &suggestion, int line, const RunFacts *facts)
{
    const QVector<Tok> a = lex(original);
    const QVector<Tok> b = lex(suggestion);
    const QSet<QString> kept = assignedNames(b);
    for (const QString &name : assignedNames(a))
        if (!kept.contains(name))
            return Meaning::AssignmentDropped;
    if (keepsNone(b))
        return Meaning::NoneAssigned;
    // The facts are of the line where the run stopped.
    if (!convertsRightOperand(a, b, suggestion, facts && facts->line - 1 == line ? facts : nullptr))
        return Meaning::WrongOperand;
    if (!keepsOtherSubscripts(original, suggestion, facts && facts->line - 1 == line ? facts : nullptr))
        return Meaning::OtherSubscript;
    return Meaning::Kept;
}

Meaning premiseChange(const QString &original, const QString &suggestion, int line, const RunFacts *facts)
{
    const QVector<Tok> a = lex(original);
    const QVector<Tok> b = lex(suggestion);
    if (keepsNone(b))
        return Meaning::NoneAssigned;
    if (!convertsRightOperand(a, b, suggestion, facts && facts->line - 1 == line ? facts : nullptr))
        return Meaning::WrongOperand;
    if (!keepsOtherSubscripts(original, suggestion, facts && facts->line - 1 == line ? facts : nullptr))
        return Meaning::OtherSubscript;
    return Meaning::Kept;
}

} // namespace fixcheck
