// Edits whose place has more than one reading: where a closer goes, and a comparison's "=" that
// the learner's own comment says is a bound.
#include "fixcheck.h"

#include "indentrepair.h"
#include "linetokens.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace fixcheck {

using namespace linetokens;

namespace {

// Whether a later operator of tokens from..to-1 (outside their own brackets) goes before an
// earlier one ("a + b * c", "a ** b ** c"): a closer put after any of the values but the last
// would order the calculation otherwise.
bool closerWouldOrder(const QVector<Tok> &t, int from, int to)
{
    QVector<QString> ops;
    for (int j = from, depth = 0; j < to; ++j) {
        const QString &y = t[j].text;
        if (isOpener(y))
            ++depth;
        else if (isCloser(y))
            --depth;
        else if (depth == 0 && rank(y) > 0 && j > from && (t[j - 1].kind != Tok::Op || isCloser(t[j - 1].text)))
            ops << y;
    }
    for (int i = 0; i < ops.size(); ++i)
        for (int j = i + 1; j < ops.size(); ++j)
            if (rank(ops[j]) > rank(ops[i]) || (ops[i] == QLatin1String("**") && ops[j] == QLatin1String("**")))
                return true;
    return false;
}

} // namespace

bool commentSaysBound(const QStringList &text, int line)
{
    static const QRegularExpression bound(
        QStringLiteral("(?<!\\w)(üstü|üzeri|daha büyük|daha küçük|en az|en fazla|en çok|fazlası|altı|aşağısı|büyükse|"
                       "küçükse|büyük eşit|küçük eşit|geçiyorsa|aşıyorsa|geçmiyorsa|aşmıyorsa)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression sixty(QStringLiteral("altı(?:\\s*(?:ay|yaş|gün|saat|kişi))")); // "altı" the number
    for (int l = line; l >= 0 && l >= line - 1 && l < text.size(); --l) {
        const int hash = int(text[l].indexOf(QLatin1Char('#')));
        if (hash < 0 || (l < line && !text[l].trimmed().startsWith(QLatin1Char('#'))))
            continue;
        const QString comment = text[l].mid(hash).toLower();
        for (auto it = bound.globalMatch(comment); it.hasNext();)
            if (it.next().captured(1) != QLatin1String("altı") || !comment.contains(sixty))
                return true;
    }
    return false;
}

bool closerPlaceOpen(const QString &line, const QString &fixed)
{
    const QVector<Tok> a = lex(line);
    const QVector<Tok> b = lex(fixed);
    QVector<int> removed;
    QVector<int> added;
    diff(a, b, &removed, &added);
    if (std::none_of(added.cbegin(), added.cend(), [&b](int k) { return b[k].kind != Tok::Op && isCloser(b[k].text); }))
        return false;
    // Functions of one value: a calculation inside them may as well stand after them
    // ("len(sifre < 8", "sum(notlar / len(notlar)").
    static const QSet<QString> oneValue{"len", "sum", "int", "float", "str", "abs", "bool", "sorted", "list",
                                        "set", "tuple", "ord", "chr", "sqrt", "round"};
    // A group of values that makes a tuple, used in a calculation ("fiyat * (1 + kdv / 100, 2)").
    for (int o = 0; o < b.size(); ++o) {
        if (b[o].text != QLatin1String("(") || (o > 0 && (b[o - 1].kind == Tok::Name && !isKeyword(b[o - 1].text))))
            continue;
        const int end = closing(b, o);
        if (end > b.size() || end < 2 || b[end - 1].text != QLatin1String(")") || !commaAtTop(b, o + 1, end - 1))
            continue;
        const bool signBefore = o > 0 && rank(b[o - 1].text) > 0;
        const bool signAfter = end < b.size() && rank(b[end].text) > 0;
        if (signBefore || signAfter)
            return true;
    }
    for (int k : added) {
        if (b[k].kind == Tok::Op || !isCloser(b[k].text))
            continue;
        const int o = holder(b, k); // the opener it closes
        if (o < 0 || added.contains(o))
            continue;
        const bool call = o > 0 && (b[o - 1].kind == Tok::Name && !isKeyword(b[o - 1].text));
        const bool grouping = b[o].text == QLatin1String("(") && !call;
        if (grouping && !(o > 0 && (isCloser(b[o - 1].text) || b[o - 1].kind == Tok::String)) && closerWouldOrder(b, o + 1, k))
            return true;
        // Two openers side by side, the outer closed at the line's end around the whole value
        // ("((x2 - x1 ** 2 + (y2 - y1) ** 2) ** 0.5"): the outer then orders nothing, and the
        // closer missing was the inner one's.
        const bool atEnd = k + 1 == b.size() || (k + 2 == b.size() && b[k + 1].text == QLatin1String(":"));
        const bool wholeValue = o == 0 || b[o - 1].text == QLatin1String("=") || b[o - 1].text == QLatin1String("return");
        if (grouping && atEnd && wholeValue && o + 1 < k && b[o + 1].text == QLatin1String("("))
            return true;
        if (call && oneValue.contains(b[o - 1].text) && !commaAtTop(b, o + 1, k)) {
            // After the first value inside: a comparison (a conversion of a truth), any operation
            // of a length or a sum ("len(sifre) < 8", "sum(notlar) / len(notlar)"), a text joined
            // to a value made a text ("str(hacim) + ' cm3'").
            static const QSet<QString> comparisons{"<", ">", "<=", ">=", "==", "!=", "in", "not", "is", "and", "or"};
            const QString &f = b[o - 1].text;
            for (int j = o + 2, depth = 0; j < k; ++j) {
                if (isOpener(b[j].text))
                    ++depth;
                else if (isCloser(b[j].text))
                    --depth;
                else if (depth == 0 && b[j].kind == Tok::Op && b[j - 1].kind != Tok::Op
                         && (comparisons.contains(b[j].text)
                             || ((f == QLatin1String("len") || f == QLatin1String("sum")) && rank(b[j].text) > 0)
                             || (f == QLatin1String("str") && b[j].text == QLatin1String("+") && j + 1 < k
                                 && b[j + 1].kind == Tok::String)))
                    return true;
            }
        }
        // A group of values closed after a group like its neighbours ("[(a, 1), (b, 2, (c, 3))]"):
        // the learner's closer was before that last group.
        if (grouping && o > 0 && (b[o - 1].text == QLatin1String(",") || b[o - 1].text == QLatin1String("["))) {
            for (int j = o + 1, depth = 0; j + 1 < k; ++j) {
                if (depth == 0 && b[j].text == QLatin1String(",") && b[j + 1].text == QLatin1String("(")
                    && closing(b, j + 1) == k)
                    return true;
                if (isOpener(b[j].text))
                    ++depth;
                else if (isCloser(b[j].text))
                    --depth;
            }
        }
    }
    return false;
}

namespace {

int indentOf(const QString &line)
{
    return int(indentrepair::leadingSpace(line).size());
}

// Whether a line's tokens start "def name(".
bool defHead(const QVector<Tok> &t)
{
    return t.size() >= 3 && t[0].text == QLatin1String("def") && t[1].kind == Tok::Name && t[2].text == QLatin1String("(");
}

// The parameters of a def line's tokens, as written; empty when the line is no def.
QStringList parameters(const QString &line)
{
    const QVector<Tok> t = lex(line);
    if (t.size() < 4 || !defHead(t))
        return {};
    const int end = closing(t, 2) - 1;
    QStringList out;
    int from = 3;
    for (int k = 3; k <= end && k < t.size(); ++k) {
        if (k < end && (t[k].text != QLatin1String(",") || holder(t, k) != 2))
            continue;
        if (k > from)
            out << line.mid(t[from].pos, t[k - 1].pos + t[k - 1].text.size() - t[from].pos).trimmed();
        from = k + 1;
    }
    return out;
}

} // namespace

QList<CallValues> callValues(const QStringList &text, int defLine)
{
    const QVector<Tok> d = lex(text.value(defLine));
    if (!defHead(d))
        return {};
    const int indent = indentOf(text[defLine]);
    const bool method = indent > 0 && d.size() > 3 && (d[3].text == QLatin1String("self") || d[3].text == QLatin1String("cls"));
    QString name = d[1].text;
    const bool init = method && name == QLatin1String("__init__");
    if (init) {
        name.clear();
        for (int l = defLine - 1; l >= 0 && name.isEmpty(); --l) {
            if (text[l].trimmed().isEmpty() || indentOf(text[l]) >= indent)
                continue;
            const QVector<Tok> c = lex(text[l]);
            if (c.size() < 2 || c[0].text != QLatin1String("class") || c[1].kind != Tok::Name)
                return {};
            name = c[1].text;
        }
        if (name.isEmpty())
            return {};
    }
    const bool dotted = method && !init;
    QList<CallValues> calls;
    for (int l = 0; l < text.size(); ++l) {
        const QVector<Tok> t = lex(text[l]);
        for (int i = 0; i + 1 < t.size(); ++i) {
            if (t[i].kind != Tok::Name || t[i].text != name || t[i + 1].text != QLatin1String("("))
                continue;
            const bool viaDot = i > 0 && t[i - 1].text == QLatin1String(".");
            if (viaDot != dotted || (i > 0 && t[i - 1].text == QLatin1String("def")))
                continue;
            const int open = i + 1;
            const int end = closing(t, open) - 1;
            if (end >= t.size() || end <= open || t[end].text != QLatin1String(")"))
                continue;
            CallValues c;
            c.places = method ? 1 : 0;
            for (int k = open + 1; k < end; ++k) {
                const bool starts = k == open + 1 || t[k - 1].text == QLatin1String(",");
                if (!starts || holder(t, k) != open || t[k].text == QLatin1String(",") || t[k].text == QLatin1String("**"))
                    continue;
                if (t[k].text == QLatin1String("*")) {
                    c.places = -1;
                    break;
                }
                if (t[k].kind == Tok::Name && k + 1 < end && t[k + 1].text == QLatin1String("="))
                    c.named << t[k].text;
                else
                    ++c.places;
            }
            calls << c;
        }
    }
    return calls;
}

namespace {

QString parameterName(const QString &p)
{
    return p.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

// Whether a call's values fill the parameters `params` as Python would take them.
bool fits(const QStringList &params, const CallValues &c)
{
    if (c.places < 0 || c.places > params.size())
        return false;
    QStringList names;
    for (const QString &p : params)
        names << parameterName(p);
    for (int i = 0; i < params.size(); ++i) {
        const bool named = c.named.contains(names[i]);
        if (i < c.places ? named : (!named && !params[i].contains(QLatin1Char('='))))
            return false;
    }
    return std::all_of(c.named.cbegin(), c.named.cend(), [&names](const QString &n) { return names.contains(n); });
}

} // namespace

bool callValuesMoved(const QStringList &text, int line, const QString &fixed)
{
    const QStringList before = parameters(text.value(line));
    const QStringList after = parameters(fixed);
    if (before.isEmpty() || before.size() != after.size())
        return false;
    // Starred parameters take what the others leave: the order around them is the grammar's.
    const auto starred = [](const QString &p) { return p.startsWith(QLatin1Char('*')) || p == QLatin1String("/"); };
    if (std::any_of(before.cbegin(), before.cend(), starred))
        return false;
    int first = 0; // the first place whose parameter changed
    while (first < before.size() && parameterName(before[first]) == parameterName(after[first]))
        ++first;
    if (first == before.size())
        return false;
    const QList<CallValues> calls = callValues(text, line);
    // The calls fill the new order, and the learner's own order fails one of them or no call's
    // values change place: the calls were written for the new order.
    const bool fitNew = std::all_of(calls.cbegin(), calls.cend(), [&after](const CallValues &c) { return fits(after, c); });
    const bool oldFails = std::any_of(calls.cbegin(), calls.cend(), [&before](const CallValues &c) { return !fits(before, c); });
    const bool placesKept = std::all_of(calls.cbegin(), calls.cend(), [first](const CallValues &c) { return c.places >= 0 && c.places <= first; });
    return !(fitNew && (oldFails || placesKept));
}

} // namespace fixcheck
