// Edits whose place has more than one reading: where a closer goes, and a comparison's "=" that
// the learner's own comment says is a bound.
#include "fixcheck.h"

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

} // namespace fixcheck
