// Whether a fix keeps what the learner's line means: the rules over the tokens of the line and of
// the fix, each returning the first way the fix changes the meaning.
#include "fixcheck.h"

#include "indentrepair.h"

#include "linerepair.h"
#include "linetokens.h"
#include "suggestioncheck.h"
#include "wordedit.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace fixcheck {

using namespace linetokens;

namespace {

bool onlyEquals(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == QLatin1Char('='); });
}

QString sortedChars(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

bool textLike(const QVector<Tok> &t, int k)
{
    if (k < 0 || k >= t.size())
        return false;
    return t[k].kind == Tok::String || t[k].text == QLatin1String("str") || t[k].text == QLatin1String(")")
           || t[k].text == QLatin1String("]");
}

// The operators of tokens from..to-1 of `t` outside any bracket of their own.
int operationsAtTop(const QVector<Tok> &t, int from, int to)
{
    int n = 0;
    int depth = 0;
    for (int j = from; j < to; ++j) {
        const QString &y = t[j].text;
        if (y == QLatin1String("(") || y == QLatin1String("[") || y == QLatin1String("{"))
            ++depth;
        else if (y == QLatin1String(")") || y == QLatin1String("]") || y == QLatin1String("}"))
            --depth;
        else if (depth == 0 && y != QLatin1String(",") && t[j].kind == Tok::Op)
            ++n;
    }
    return n;
}

// Whether an opener put somewhere between the value's start and the closer at token k would
// order the calculation before it otherwise: an operator followed by one it goes before (or by
// any after a "-" or "/"), as in "2 * kisa + uzun)".
bool openerWouldOrder(const QVector<Tok> &t, int k)
{
    int start = k;
    int depth = 0;
    while (start > 0) {
        const QString &y = t[start - 1].text;
        if (isCloser(y))
            ++depth;
        else if (isOpener(y) && --depth < 0)
            break;
        if (depth == 0 && (y == QLatin1String("=") || y == QLatin1String(",") || y == QLatin1String(":")
                           || (t[start - 1].kind == Tok::Name && isKeyword(y))))
            break;
        --start;
    }
    QVector<QString> ops;
    depth = 0;
    for (int j = start; j < k; ++j) {
        const QString &y = t[j].text;
        if (isOpener(y))
            ++depth;
        else if (isCloser(y))
            --depth;
        else if (depth == 0 && rank(y) > 0 && j > start && (t[j - 1].kind != Tok::Op || isCloser(t[j - 1].text)))
            ops << y;
    }
    for (int i = 0; i < ops.size(); ++i)
        for (int j = i + 1; j < ops.size(); ++j)
            if (rank(ops[j]) < rank(ops[i])
                || (rank(ops[j]) == rank(ops[i]) && (ops[i] == QLatin1String("-") || ops[i] == QLatin1String("/")
                                                     || ops[i] == QLatin1String("//") || ops[i] == QLatin1String("%"))))
                return true;
    return false;
}

} // namespace

QStringList definedNames(const QStringList &text, int skip)
{
    // Names of Turkish letters are names too: \w reads the letters of every script.
    static const QRegularExpression assign(QStringLiteral("^\\s*([\\w.,\\s\\[\\]]+?)\\s*(?:[-+*/%]|//|\\*\\*)?=(?!=)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression defLine(QStringLiteral("^\\s*(?:def|class)\\s+(\\w+)\\s*(?:\\(([^)]*)\\))?"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression forLine(QStringLiteral("\\bfor\\s+([\\w,\\s()]+?)\\s+in\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression asName(QStringLiteral("\\bas\\s+(\\w+)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression importLine(QStringLiteral("^\\s*(?:from\\s+\\S+\\s+)?import\\s+(.+)$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression lambda(QStringLiteral("\\blambda\\s+([\\w,\\s]*):"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression globalLine(QStringLiteral("^\\s*(?:global|nonlocal)\\s+(.+)$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression word(QStringLiteral("[^\\W\\d]\\w*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> names;
    const auto addWords = [&](const QString &s) {
        auto it = word.globalMatch(s);
        while (it.hasNext())
            names.insert(it.next().captured(0));
    };
    for (int i = 0; i < text.size(); ++i) {
        if (i == skip)
            continue;
        const QString &l = text[i];
        QRegularExpressionMatch m;
        if ((m = defLine.match(l)).hasMatch()) {
            names.insert(m.captured(1));
            QString params = m.captured(2);
            params.remove(QRegularExpression(QStringLiteral("=[^,]*|:[^,=]*"), QRegularExpression::UseUnicodePropertiesOption));
            addWords(params);
        }
        if ((m = assign.match(l)).hasMatch() && !l.trimmed().startsWith(QLatin1String("if "))
            && !l.trimmed().startsWith(QLatin1String("elif ")) && !l.trimmed().startsWith(QLatin1String("while ")))
            addWords(m.captured(1).remove(QRegularExpression(QStringLiteral("\\[.*\\]|\\.\\w+"), QRegularExpression::UseUnicodePropertiesOption)));
        auto f = forLine.globalMatch(l);
        while (f.hasNext())
            addWords(f.next().captured(1));
        auto a = asName.globalMatch(l);
        while (a.hasNext())
            names.insert(a.next().captured(1));
        if ((m = importLine.match(l)).hasMatch())
            addWords(QString(m.captured(1)).remove(QRegularExpression(QStringLiteral("\\bas\\b"), QRegularExpression::UseUnicodePropertiesOption)));
        if ((m = lambda.match(l)).hasMatch())
            addWords(m.captured(1));
        if ((m = globalLine.match(l)).hasMatch())
            addWords(m.captured(1));
    }
    return QStringList(names.cbegin(), names.cend());
}

bool textGoesOn(const QString &next, QChar quote)
{
    const QString before = next.left(next.indexOf(quote)).trimmed();
    return !before.isEmpty() && !QStringLiteral("([{,=+").contains(before.back()) && before != QLatin1String("print");
}

Meaning meaningChange(const QStringList &text, int line, const QString &suggestion, const RunFacts *facts)
{
    if (line < 0 || line >= text.size())
        return Meaning::Kept;
    const QVector<Tok> a = lex(text[line]);
    const QVector<Tok> b = lex(suggestion);
    QVector<int> removed;
    QVector<int> added;
    // A string closed with the other quote, made like its opening one: every character stays the
    // learner's, operators too; only where the strings end can change (checked below).
    int swapped = 0;
    bool quotesOnly = text[line].size() == suggestion.size();
    for (int i = 0; quotesOnly && i < suggestion.size(); ++i) {
        if (text[line][i] != suggestion[i]) {
            ++swapped;
            quotesOnly = isQuote(text[line][i]) && isQuote(suggestion[i]);
        }
    }
    const bool quoteMadeLike = quotesOnly && swapped == 1;
    diff(a, b, &removed, &added);
    // A word operator put in place of the same word misspelt (ni -> in) corrects a keyword.
    for (int i = int(added.size()) - 1; i >= 0; --i) {
        const Tok &op = b[added[i]];
        if (op.kind != Tok::Op || !op.text.front().isLetter())
            continue;
        for (int j = 0; j < removed.size(); ++j) {
            const Tok &word = a[removed[j]];
            if (word.kind == Tok::Name && textdist::editDistance(word.text, op.text) <= 1
                && !suggestioncheck::isBuiltinName(word.text)) {
                removed.remove(j);
                added.remove(i);
                break;
            }
        }
    }

    // A closer put in where more than one place would do, or that leaves a tuple calculated with.
    if (closerPlaceOpen(text[line], suggestion))
        return Meaning::Ambiguous;
    // Parameters reordered where a call gives its values by their place: they would move too.
    if (callValuesMoved(text, line, suggestion))
        return Meaning::Ambiguous;
    // A keyword used as a name renamed on this line alone while other lines still use it: their
    // own row would pick a name of its own.
    for (int k : removed) {
        if (!isKeyword(a[k].text) || a[k].text == QLatin1String("self"))
            continue;
        const bool renamed = std::any_of(added.cbegin(), added.cend(), [&](int j) {
            return b[j].kind == Tok::Name && b[j].text != a[k].text && b[j].text.startsWith(a[k].text);
        });
        if (!renamed)
            continue;
        const QRegularExpression inBraces(QStringLiteral("\\{[^}]*(?<!\\w)%1(?!\\w)").arg(a[k].text),
                                          QRegularExpression::UseUnicodePropertiesOption);
        for (int l = 0; l < text.size(); ++l) {
            if (l == line)
                continue;
            const QVector<Tok> other = lex(text[l]);
            if (std::any_of(other.cbegin(), other.cend(), [&](const Tok &t) {
                    return t.text == a[k].text
                        || (t.kind == Tok::String && t.text.contains(inBraces)); // an f-string's value
                }))
                return Meaning::Ambiguous;
        }
    }
    // A comma put after a value joined with "+", beside a text ("'Depoda ' + str(adet), ' adet '"):
    // the "+" was missing, and a comma prints a blank of its own.
    for (int k : added) {
        if (b[k].text != QLatin1String(",") || k < 1 || k + 1 >= b.size())
            continue;
        int l0 = k - 1; // the start of the value before the comma
        if (isCloser(b[l0].text))
            l0 = holder(b, l0);
        while (l0 > 0 && (b[l0 - 1].kind == Tok::Name || b[l0 - 1].text == QLatin1String(".")) && !isKeyword(b[l0 - 1].text))
            --l0;
        const bool plusBefore = l0 > 0 && b[l0 - 1].text == QLatin1String("+");
        if (plusBefore && (b[k - 1].kind == Tok::String || b[k + 1].kind == Tok::String))
            return Meaning::Ambiguous;
    }
    // An opener taken out of a group among groups ("('silgi', 3), ('defter', 10)"): the group was
    // the learner's item.
    {
        bool groupsListed = false; // ") , (" somewhere in the learner's line
        for (int j = 2; j < a.size() && !groupsListed; ++j)
            groupsListed = a[j].text == QLatin1String("(") && a[j - 1].text == QLatin1String(",") && a[j - 2].text == QLatin1String(")");
        for (int k : removed)
            if (groupsListed && a[k].text == QLatin1String("(") && k >= 1 && a[k - 1].text == QLatin1String(","))
                return Meaning::CodeDropped;
    }

    QString removedOps;
    QString addedOps;
    bool removedName = false;
    for (int k : removed) {
        // "!" is no operator of its own, but the negation of the learner's "=!".
        if (a[k].kind == Tok::Op
            || (a[k].text == QLatin1String("!") && k > 0 && a[k - 1].text == QLatin1String("=") && a[k - 1].pos + 1 == a[k].pos))
            removedOps += a[k].text;
        removedName = removedName || a[k].kind == Tok::Name;
    }
    for (int k : added) {
        if (b[k].kind == Tok::Op)
            addedOps += b[k].text;
    }
    // "=" for "==" and "=>" for ">=" keep the comparison the learner meant; anything else
    // between operators puts another operation in its place.
    if (!quoteMadeLike && (!removedOps.isEmpty() || !addedOps.isEmpty())) {
        // A comparison taken out with nothing in its place is no "=" put right.
        // (A stray comparison alone taken out is the learner's line without the slip.)
        const bool comparisonDropped = addedOps.isEmpty() && removedOps.size() > 1 && removed.size() > 1;
        const bool equalsOnly = (removedOps.isEmpty() || onlyEquals(removedOps)) && (addedOps.isEmpty() || onlyEquals(addedOps))
            && !comparisonDropped;
        const bool reordered = sortedChars(removedOps) == sortedChars(addedOps);
        if (!equalsOnly && !reordered)
            return Meaning::OperatorReplaced;
        // "=" made "==" where the learner's comment tells of a bound ("18 ve üstü"): ">=" or "<=".
        if (equalsOnly && addedOps.contains(QLatin1String("=")) && commentSaysBound(text, line))
            return Meaning::Ambiguous;
    }

    QSet<QString> addedNames;
    for (int k : added)
        if (b[k].kind == Tok::Name)
            addedNames.insert(b[k].text);
    // A word of the learner's code left out with nothing in its place, or an index taken away.
    if (removedName && addedNames.isEmpty())
        return Meaning::CodeDropped;
    const auto count = [](const QVector<Tok> &t, const QVector<int> &at, const char *what) {
        return std::count_if(at.cbegin(), at.cend(), [&](int k) { return t[k].text == QLatin1String(what); });
    };
    if (count(a, removed, "[") > count(b, added, "["))
        return Meaning::CodeDropped;
    // A bracket put in just after another or after a comma: a tuple where the learner called or
    // listed values.
    for (int k : added)
        if (b[k].text == QLatin1String("(") && k > 0
            && (b[k - 1].text == QLatin1String("(") || b[k - 1].text == QLatin1String(",")))
            return Meaning::CodeDropped;

    // A comma put beside a function's name that is not called: the name becomes a value of its
    // own, not the call the learner wrote there.
    QSet<QString> functions; // the program's own functions and classes
    {
        static const QRegularExpression def(QStringLiteral("^\\s*(?:def|class)\\s+(\\w+)"));
        static const QRegularExpression imported(QStringLiteral("^\\s*(?:from\\s+\\S+\\s+)?import\\s+(.+)$"));
        static const QRegularExpression word(QStringLiteral("[^\\W\\d]\\w*"));
        for (const QString &l : text) {
            if (const auto m = def.match(l); m.hasMatch())
                functions.insert(m.captured(1));
            if (const auto m = imported.match(l); m.hasMatch())
                for (auto w = word.globalMatch(m.captured(1)); w.hasNext();)
                    functions.insert(w.next().captured(0));
        }
    }
    const auto valueWord = [&b, &functions](int at) {
        if (at < 0 || at >= b.size() || b[at].kind != Tok::Name)
            return false;
        const QString &w = b[at].text;
        const bool uncalledFunction = ((suggestioncheck::isBuiltinName(w) && w.front().isLower()) || functions.contains(w))
            && (at + 1 >= b.size() || b[at + 1].text != QLatin1String("("));
        return uncalledFunction;
    };
    for (int k : added)
        if (b[k].text == QLatin1String(",") && (valueWord(k - 1) || valueWord(k + 1)))
            return Meaning::NoEffect;

    // A bracket opened just before the learner's "not": the negation becomes the value shown or
    // listed, where the stray word was the slip.
    for (int k : added)
        if ((b[k].text == QLatin1String("(") || b[k].text == QLatin1String("[")) && k + 1 < b.size()
            && b[k + 1].text == QLatin1String("not") && !added.contains(k + 1))
            return Meaning::KeywordAdded;
    // A method or a function of the program named where its result was meant: print(s.lower),
    // f != x.
    {
        const auto inPrintCall = [&b](int k) {
            const int o = holder(b, k);
            return o >= 1 && b[o].text == QLatin1String("(") && b[o - 1].text == QLatin1String("print");
        };
        static const QSet<QString> methods{
            "lower", "upper", "strip", "split", "title", "capitalize", "isdigit", "isalpha", "isupper", "islower",
            "isascii", "isalnum", "isspace", "isnumeric", "isdecimal", "istitle", "replace", "find", "rfind", "count",
            "index", "join", "startswith", "endswith", "append", "pop", "sort", "reverse", "copy", "keys", "values",
            "items", "get", "format", "lstrip", "rstrip", "remove", "insert", "extend", "clear", "update", "add",
            "discard", "union", "intersection", "difference", "swapcase", "zfill", "center", "ljust", "rjust",
            "partition", "rsplit", "splitlines", "casefold", "setdefault", "popitem", "readline", "readlines",
            "read", "write", "close"};
        for (int k = 0; k < b.size(); ++k) {
            const bool called = k + 1 < b.size() && b[k + 1].text == QLatin1String("(");
            if (b[k].kind != Tok::Name || called)
                continue;
            const bool attribute = k > 0 && b[k - 1].text == QLatin1String(".");
            if (attribute && (methods.contains(b[k].text) || functions.contains(b[k].text)))
                return Meaning::NoEffect;
            const auto isOperator = [](const Tok &t) { return t.kind == Tok::Op && t.text != QLatin1String("="); };
            const bool operand = (k > 0 && isOperator(b[k - 1])) || (k + 1 < b.size() && isOperator(b[k + 1]));
            static const QSet<QString> types{"int", "float", "str", "bool", "list", "dict", "set", "tuple", "type",
                                             "object", "bytes", "complex", "frozenset", "range"};
            const bool builtinFunction = suggestioncheck::isBuiltinName(b[k].text) && b[k].text.front().isLower()
                && !isKeyword(b[k].text) && !types.contains(b[k].text);
            if ((functions.contains(b[k].text) || builtinFunction) && operand && !attribute)
                return Meaning::NoEffect;
            // A built-in's name among print's values: print(len, x).
            const bool listed = (k > 0 && (b[k - 1].text == QLatin1String(",") || b[k - 1].text == QLatin1String("(")))
                && k + 1 < b.size() && (b[k + 1].text == QLatin1String(",") || b[k + 1].text == QLatin1String(")"));
            if (builtinFunction && listed && !attribute && inPrintCall(k))
                return Meaning::NoEffect;
        }
    }
    // A call put after a call: the learner's bracket was one too many, not a call of the result.
    for (int k : added)
        if (b[k].text == QLatin1String("(") && k > 0 && b[k - 1].text == QLatin1String(")"))
            return Meaning::NameAdded;
    {
        const auto calledResults = [](const QVector<Tok> &t) {
            int n = 0;
            for (int j = 1; j < t.size(); ++j)
                n += t[j].text == QLatin1String("(") && t[j - 1].text == QLatin1String(")") ? 1 : 0;
            return n;
        };
        if (calledResults(b) > calledResults(a))
            return Meaning::NameAdded;
        for (int k : added)
            if (b[k].text == QLatin1String("(") && k + 2 < b.size() && b[k + 1].text == QLatin1String(")")
                && b[k + 2].text == QLatin1String("("))
                return Meaning::NameAdded; // an empty call put before the learner's own
    }
    // True, False or None put in that the learner never wrote there.
    for (int k : added)
        if ((b[k].text == QLatin1String("True") || b[k].text == QLatin1String("False") || b[k].text == QLatin1String("None"))
            && std::none_of(a.cbegin(), a.cend(), [&](const Tok &t) {
                   return t.kind == Tok::Name && textdist::editDistance(t.text.toLower(), b[k].text.toLower()) <= 1;
               }))
            return Meaning::NameAdded;
    // A lone bracket or quote closed at once: the value that stood there is missing, not its end.
    for (int k : added) {
        static const QString closers = QStringLiteral(")]}");
        if (k < 1 || b[k].kind != Tok::Other || !closers.contains(b[k].text))
            continue;
        const QString opener = b[k].text == QLatin1String(")") ? QStringLiteral("(")
            : b[k].text == QLatin1String("]")                   ? QStringLiteral("[")
                                                                : QStringLiteral("{");
        const bool call = k >= 2 && (b[k - 2].kind == Tok::Name || b[k - 2].text == QLatin1String(")")
                                     || b[k - 2].text == QLatin1String("]"));
        if (b[k - 1].text == opener && !call && !added.contains(k - 1))
            return Meaning::EmptyMade;
    }
    // A comma taken out beside an empty place ("(, x", "a, , b"): a value of the learner's is
    // missing there, not a comma too many.
    for (int k : removed) {
        const QString prev = k > 0 ? a[k - 1].text : QString();
        const QString next = k + 1 < a.size() ? a[k + 1].text : QString();
        const bool slotBefore = prev == QLatin1String("(") || prev == QLatin1String("[") || prev == QLatin1String("{")
            || prev == QLatin1String(",");
        if (a[k].text == QLatin1String(",") && (slotBefore || next == QLatin1String(",")))
            return Meaning::CodeDropped;
        if (a[k].kind != Tok::Name && a[k].kind != Tok::String && prev == QLatin1String(",") && next == QLatin1String(","))
            return Meaning::CodeDropped;
        // A sign taken out that stood alone between a comma or an opener and a comma or a closer:
        // the value there is emptied, not put right.
        if (a[k].text == QLatin1String(","))
            continue;
        int from = k;
        while (from > 0 && removed.contains(from - 1) && a[from - 1].text != QLatin1String(","))
            --from;
        int to = k;
        while (to + 1 < a.size() && removed.contains(to + 1) && a[to + 1].text != QLatin1String(","))
            ++to;
        const QString left = from > 0 ? a[from - 1].text : QString();
        const QString right = to + 1 < a.size() ? a[to + 1].text : QString();
        const bool opensSlot = left == QLatin1String("(") || left == QLatin1String("[") || left == QLatin1String("{")
            || left == QLatin1String(",");
        const bool closesSlot = right == QLatin1String(")") || right == QLatin1String("]") || right == QLatin1String("}")
            || right == QLatin1String(",");
        if (opensSlot && (closesSlot || (a[k].kind == Tok::String && to + 1 >= a.size()))
            && std::none_of(added.cbegin(), added.cend(), [&b](int j) { return b[j].kind == Tok::Name || b[j].kind == Tok::String || b[j].kind == Tok::Number; }))
            return Meaning::CodeDropped;
    }
    for (int k : removed) {
        // A comma taken out before an operator: the values become one operation.
        if (a[k].text == QLatin1String(",") && k + 1 < a.size() && a[k + 1].kind == Tok::Op)
            return Meaning::CodeDropped;
        // A closer taken out before an operator: the operation takes in more than the learner grouped.
        if (a[k].text == QLatin1String(")") && k + 1 < a.size() && a[k + 1].kind == Tok::Op
            && a[k + 1].text != QLatin1String("="))
            return Meaning::Ambiguous;
        // A closer taken out after a calculation its missing opener would have ordered.
        if (a[k].text == QLatin1String(")") && added.isEmpty() && openerWouldOrder(a, k))
            return Meaning::Ambiguous;
        // A colon or "=" after a label taken out for a comma: the sign was the label's
        // ("'Toplam': x", "'a + b' = toplam").
        if ((a[k].text == QLatin1String(":") || a[k].text == QLatin1String("=")) && k > 0 && a[k - 1].kind == Tok::String
            && std::any_of(added.cbegin(), added.cend(), [&b](int j) { return b[j].text == QLatin1String(","); }))
            return Meaning::Ambiguous;
    }
    // An opener taken out of a line whose group, never closed, takes in more than one operation:
    // where the learner meant it to end is not known ("((x2 - x1) ** 2 + (y2 - y1 ** 2) ** 0.5").
    if (std::any_of(removed.cbegin(), removed.cend(), [&a](int k) { return a[k].text == QLatin1String("("); })) {
        QVector<int> open;
        for (int k = 0; k < a.size(); ++k) {
            if (isOpener(a[k].text))
                open.push_back(k);
            else if (isCloser(a[k].text) && !open.isEmpty())
                open.pop_back();
        }
        for (int u : open) {
            const bool grouping = a[u].text == QLatin1String("(")
                && !(u > 0 && ((a[u - 1].kind == Tok::Name && !isKeyword(a[u - 1].text)) || isCloser(a[u - 1].text)
                               || a[u - 1].kind == Tok::String));
            if (grouping && operationsAtTop(a, u + 1, int(a.size())) > 1)
                return Meaning::Ambiguous;
        }
    }
    // A sign of a power ("r²") taken out: the power is lost, not a stray character.
    {
        static const QRegularExpression power(QStringLiteral("[²³¹⁴⁵⁶⁷⁸⁹⁰]"));
        if (text[line].count(power) > suggestion.count(power))
            return Meaning::CodeDropped;
    }
    // A parameter of a definition renamed: the body still uses the learner's names.
    if (!a.isEmpty() && a.front().text == QLatin1String("def"))
        for (int k : removed)
            if (k > 2 && a[k].kind == Tok::Name
                && std::any_of(added.cbegin(), added.cend(), [&b](int j) { return b[j].kind == Tok::Name; }))
                return Meaning::Ambiguous;
    // Two texts put side by side, that the learner kept apart: Python joins them into one.
    {
        const auto adjacentTexts = [](const QVector<Tok> &t) {
            int n = 0;
            for (int j = 1; j < t.size(); ++j)
                n += t[j].kind == Tok::String && t[j - 1].kind == Tok::String ? 1 : 0;
            return n;
        };
        if (adjacentTexts(b) > adjacentTexts(a))
            return Meaning::StringMoved;
        const auto texts = [](const QVector<Tok> &t) {
            return std::count_if(t.cbegin(), t.cend(), [](const Tok &x) { return x.kind == Tok::String; });
        };
        if (texts(b) < texts(a) && !quoteMadeLike
            && std::all_of(a.cbegin(), a.cend(), [](const Tok &x) { return x.kind != Tok::String || (x.text.size() > 1 && x.text.back() == x.text.front()); }))
            return Meaning::CodeDropped; // a closed text of the learner's left out
    }
    // A method's dot taken out: the method the learner called on a value becomes a call of its own.
    for (int k : removed)
        if (a[k].text == QLatin1String(".") && k > 0 && k + 2 < a.size() && a[k + 1].kind == Tok::Name
            && a[k + 2].text == QLatin1String("(") && !removed.contains(k + 1)
            && (a[k - 1].kind == Tok::Name || a[k - 1].kind == Tok::String || isCloser(a[k - 1].text)))
            return Meaning::CodeDropped;
    // A call's brackets taken out: the call the learner wrote is gone.
    if (added.isEmpty() && std::any_of(removed.cbegin(), removed.cend(), [&a](int k) { return a[k].text == QLatin1String("("); })
        && std::any_of(removed.cbegin(), removed.cend(), [&a](int k) { return a[k].text == QLatin1String(")"); }))
        return Meaning::CodeDropped;
    for (int k : removed) {
        if (a[k].text == QLatin1String("(") && k + 1 < a.size() && a[k + 1].text == QLatin1String(")")
            && removed.contains(k + 1))
            return Meaning::CodeDropped;
        if (a[k].text == QLatin1String("(") && k > 0 && a[k - 1].kind == Tok::Name && !isKeyword(a[k - 1].text)
            && !removed.contains(k - 1))
            return Meaning::CodeDropped;
        // A comma taken out before a bracket: the value before it is indexed or called instead.
        if (a[k].text == QLatin1String(",") && k + 1 < a.size()
            && (a[k + 1].text == QLatin1String("[") || a[k + 1].text == QLatin1String("(")))
            return Meaning::CodeDropped;
        // A bracket inside a bracket of another kind ("[(3]"): something of the learner's stood there.
        if (a[k].text == QLatin1String("(") && k > 0 && (a[k - 1].text == QLatin1String("[") || a[k - 1].text == QLatin1String("{")))
            return Meaning::CodeDropped;
        // A group's opener taken out before more than one operation ("print((x + y * 2)"): it may
        // have been meant to order them, closed elsewhere.
        if (a[k].text == QLatin1String("(") && operationsAtTop(a, k + 1, closing(a, k) - 1) > 1)
            return Meaning::Ambiguous;
    }
    // Brackets put in that are no call: a list, set, tuple or index the learner never wrote.
    for (int k : added) {
        const QString &x = b[k].text;
        if (x != QLatin1String("(") && x != QLatin1String("[") && x != QLatin1String("{"))
            continue;
        const bool call = x == QLatin1String("(") && k > 0 && b[k - 1].kind == Tok::Name && !isKeyword(b[k - 1].text);
        // A call of a text, a number or a value the program holds: the learner's closer was one too many.
        if (x == QLatin1String("(") && k > 0 && (b[k - 1].kind == Tok::String || b[k - 1].kind == Tok::Number))
            return Meaning::ValueMade;
        if (call && !(k > 1 && b[k - 2].text == QLatin1String(".")) && !functions.contains(b[k - 1].text)
            && !suggestioncheck::isBuiltinName(b[k - 1].text) && definedNames(text, line).contains(b[k - 1].text))
            return Meaning::NameAdded;
        // A list or set put in as an argument or in an index: the learner's stray closer was the slip.
        const QString before = k > 0 ? b[k - 1].text : QString();
        if (!call && (before == QLatin1String("(") || before == QLatin1String(",") || before == QLatin1String("[")))
            return Meaning::ValueMade;
        const int partner = closing(b, k) - 1;
        const bool valueStart = before == QLatin1String("=") || before == QLatin1String("return") || call;
        const bool learnersCloser = partner > k && partner < b.size() && !added.contains(partner) && valueStart;
        if (!call && !learnersCloser)
            return Meaning::ValueMade;
        // A group put around the whole value the learner's stray closer ends, where an opener
        // inside would order it otherwise ("(2 * kisa + uzun)" for "2 * (kisa + uzun)").
        if (!call && x == QLatin1String("(") && learnersCloser && openerWouldOrder(b, partner))
            return Meaning::Ambiguous;
        // Brackets put around values with a comma between them: a tuple.
        if (!call && x == QLatin1String("(") && commaAtTop(b, k + 1, partner))
            return Meaning::ValueMade;
        // An empty value made inside a call or an index, where the learner's value is missing.
        if (!call && partner == k + 1 && holder(b, k) >= 0)
            return Meaning::EmptyMade;
        // A sign glued to the function's name stood where its bracket was ("print-x").
        if (k + 1 < b.size() && b[k + 1].kind == Tok::Op && !added.contains(k + 1)) {
            for (int j = 1; j < a.size(); ++j)
                if (a[j].kind == Tok::Op && a[j].text == b[k + 1].text && a[j - 1].text == b[k - 1].text
                    && a[j].pos == a[j - 1].pos + a[j - 1].text.size())
                    return Meaning::Ambiguous;
        }
    }
    // A bracket of the learner's closed as an argument, around one value, or over more than one
    // operation: the learner's opener may be the slip, or its end another place.
    for (int k : added) {
        const QString &x = b[k].text;
        if (x != QLatin1String("]") && x != QLatin1String("}") && x != QLatin1String(")"))
            continue;
        const int open = holder(b, k);
        if (open < 0 || added.contains(open))
            continue;
        const Tok *before = open > 0 ? &b[open - 1] : nullptr;
        if (before && (before->text == QLatin1String("(") || before->text == QLatin1String(",")
                       || (b[open].text == QLatin1String("(") && before->text == QLatin1String("["))))
            return Meaning::ValueMade;
        const bool callOrIndex = before && ((before->kind == Tok::Name && !isKeyword(before->text))
                                            || before->text == QLatin1String(")") || before->text == QLatin1String("]"));
        // Closed just after the learner's str() over texts joined with "+": the str was meant to
        // close after its first value ("str(saat) + ' saat '").
        if (x == QLatin1String(")") && k > 0 && b[k - 1].text == QLatin1String(")") && !added.contains(k - 1)) {
            const int conv = holder(b, k - 1);
            if (conv > 0 && b[conv - 1].text == QLatin1String("str")) {
                bool plus = false;
                bool texts = false;
                for (int j = conv + 1; j < k - 1; ++j) {
                    if (holder(b, j) != conv)
                        continue;
                    plus = plus || b[j].text == QLatin1String("+");
                    texts = texts || b[j].kind == Tok::String;
                }
                if (plus && texts)
                    return Meaning::Ambiguous;
            }
        }
        // Closed just after the learner's own group of a whole value ("print((x + y * 2))"): that
        // group now orders nothing, and the learner's closer may be the one in the wrong place.
        if (x == QLatin1String(")") && k > 0 && b[k - 1].text == QLatin1String(")") && !added.contains(k - 1)) {
            const int own = holder(b, k - 1);
            const QString outside = own > 0 ? b[own - 1].text : QString();
            if (own >= 0 && !added.contains(own) && b[own].text == QLatin1String("(")
                && (own == 0 || outside == QLatin1String("(") || outside == QLatin1String(",")
                    || outside == QLatin1String("="))
                && operationsAtTop(b, own + 1, k - 1) > 1)
                return Meaning::Ambiguous;
        }
        if (callOrIndex)
            continue;
        const int operations = operationsAtTop(b, open + 1, k);
        if (x != QLatin1String(")") && !commaAtTop(b, open + 1, k) && k > open + 1)
            return Meaning::ValueMade;
        if (x == QLatin1String(")") && (operations > 1 || k == open + 2))
            return Meaning::Ambiguous; // more than one operation, or one value alone in brackets
    }
    // The learner's values go on below the line (it ends with a comma or an operator, the next
    // line of code stands deeper under a line that opens no block, or closes more than it
    // opens): a bracket
    // closed here leaves them outside.
    const bool goesOnBelow = [&]() {
        if (a.isEmpty() || a.back().text == QLatin1String(":"))
            return false;
        const Tok &last = a.back();
        if (last.text == QLatin1String(",") || last.text == QLatin1String("\\")
            || (last.kind == Tok::Op && !isOpener(last.text) && !isCloser(last.text)))
            return true;
        const auto depth = [](const QString &s) { return indentrepair::leadingSpace(s).size(); };
        for (int next = line + 1; next < text.size(); ++next) {
            const QVector<Tok> n = lex(text[next]);
            if (n.isEmpty())
                continue;
            // The next line closes more than it opens: it holds the bracket's end.
            const int balance = int(std::count_if(n.cbegin(), n.cend(), [](const Tok &t) { return isOpener(t.text); }))
                - int(std::count_if(n.cbegin(), n.cend(), [](const Tok &t) { return isCloser(t.text); }));
            return depth(text[next]) > depth(text[line]) || balance < 0;
        }
        return false;
    }();
    const auto nextCode = [&text](int from) {
        for (int next = from + 1; next < text.size(); ++next)
            if (!text[next].trimmed().isEmpty() && !text[next].trimmed().startsWith(QLatin1Char('#')))
                return next;
        return -1;
    };
    // A text closed on its line whose rest stands on the next one (a line break typed in it): the
    // next line holds the quote that ends it.
    for (const QChar q : {QLatin1Char('"'), QLatin1Char('\'')}) {
        const int next = nextCode(line);
        if (text[line].count(q) % 2 == 1 && suggestion.count(q) % 2 == 0 && suggestion.count(q) > text[line].count(q)
            && next > 0 && text[next].count(q) % 2 == 1 && textGoesOn(text[next], q))
            return Meaning::Ambiguous;
    }
    // A brace that opened a block taken out while its closer stands below: the learner wrote the
    // whole block in braces, and one line does not mend it.
    if (!a.isEmpty() && a.back().text == QLatin1String("{") && (b.isEmpty() || b.back().text != QLatin1String("{")))
        for (int next = line + 1; next < text.size(); ++next)
            if (text[next].trimmed().startsWith(QLatin1Char('}')))
                return Meaning::Ambiguous;
    // "=" made "==" after a name the program gives no value anywhere else: the line was giving it
    // one (":=" in a condition), not comparing with it.
    for (int k : added)
        if (b[k].text == QLatin1String("==") && k > 0 && b[k - 1].kind == Tok::Name && !isKeyword(b[k - 1].text)
            && std::any_of(removed.cbegin(), removed.cend(), [&a](int r) { return a[r].text == QLatin1String("="); })
            && !definedNames(text, line).contains(b[k - 1].text) && !suggestioncheck::isBuiltinName(b[k - 1].text))
            return Meaning::Ambiguous;
    // A function of one value given two ("len(notlar, 2)"): the learner's closer after them was
    // the outer call's, and this one's belongs after its first value.
    {
        static const QSet<QString> oneValue{QStringLiteral("len"),   QStringLiteral("abs"),  QStringLiteral("float"),
                                            QStringLiteral("ord"),   QStringLiteral("chr"),  QStringLiteral("bool"),
                                            QStringLiteral("list"),  QStringLiteral("tuple"), QStringLiteral("set"),
                                            QStringLiteral("input")};
        for (int k = 0; k + 1 < b.size(); ++k)
            if (b[k].kind == Tok::Name && oneValue.contains(b[k].text) && b[k + 1].text == QLatin1String("(")
                && !(k > 0 && b[k - 1].text == QLatin1String(".")) && commaAtTop(b, k + 2, closing(b, k + 1) - 1)
                && !added.isEmpty())
                return Meaning::Ambiguous;
    }
    // The program's given names, read once and only where a rule asks.
    std::optional<QStringList> givenNames;
    const auto given = [&]() -> const QStringList & {
        if (!givenNames)
            givenNames = definedNames(text, -1);
        return *givenNames;
    };
    // A bracket closed before more values: where it closes is not known.
    for (int k : added) {
        const QString &x = b[k].text;
        if (goesOnBelow && isCloser(x))
            return Meaning::Ambiguous;
        if ((x == QLatin1String(")") || x == QLatin1String("]") || x == QLatin1String("}")) && k + 1 < b.size()
            && !added.contains(k + 1)
            && (b[k + 1].text == QLatin1String(",") || b[k + 1].text == QLatin1String("(") || b[k + 1].text == QLatin1String("[")))
            return Meaning::Ambiguous;
        // A closer put just after the learner's comma, which says more values follow.
        if (isCloser(x) && k > 0 && b[k - 1].text == QLatin1String(",") && !added.contains(k - 1))
            return Meaning::Ambiguous;
        // A comma put after a text that ends with its own blank ("'Merhaba ' ad": joined, a comma
        // prints a second blank), after a line of one sign before a number ("'-' 20": repeated), or
        // after a key in braces that hold no ":" (a dictionary's colon).
        if (x == QLatin1String(",") && k > 0 && b[k - 1].kind == Tok::String && !added.contains(k - 1)) {
            const QString &lit = b[k - 1].text;
            const int q = int(lit.indexOf(lit.back()));
            const QString body = q >= 0 && lit.size() - q >= 2 ? lit.mid(q + 1, lit.size() - q - 2) : QString();
            if (!body.isEmpty() && body.back() == QLatin1Char(' '))
                return Meaning::Ambiguous;
            // After an f-string that ends with its value, before a last word: the word may be the
            // text's unit ("f'{sonuc:.2f}' litre").
            if (!body.isEmpty() && body.back() == QLatin1Char('}') && lit.front().toLower() == QLatin1Char('f')
                && k + 2 < b.size() && b[k + 1].kind == Tok::Name && b[k + 2].text == QLatin1String(")"))
                return Meaning::Ambiguous;
            if (!body.isEmpty() && !body.front().isLetterOrNumber() && body.count(body.front()) == body.size()
                && k + 1 < b.size() && b[k + 1].kind == Tok::Number)
                return Meaning::Ambiguous;
            const int in = holder(b, k);
            bool colon = false;
            for (int j = in + 1; in >= 0 && j < b.size() && j < closing(b, in); ++j)
                colon = colon || b[j].text == QLatin1String(":");
            if (in >= 0 && b[in].text == QLatin1String("{") && !colon)
                return Meaning::Ambiguous;
        }
        // A comma that leaves a name the program never gives a value as a value of its own
        // ("f 'Merhaba'", "en d=''"), passes a method uncalled ("'...'.format x"), or makes a set
        // of the braces after it.
        if (x == QLatin1String(",") && k > 0 && !added.contains(k - 1) && b[k - 1].kind == Tok::Name
            && !isKeyword(b[k - 1].text)) {
            const QString &n = b[k - 1].text;
            if (k > 1 && b[k - 2].text == QLatin1String("."))
                return Meaning::Ambiguous;
            if (!given().contains(n) && !suggestioncheck::isBuiltinName(n))
                return Meaning::Ambiguous;
        }
        if (x == QLatin1String(",") && k + 1 < b.size() && b[k + 1].text == QLatin1String("{") && !added.contains(k + 1))
            return Meaning::ValueMade;
        // A comma before a name the program never gives a value ("isim, upper()"): a dot or an
        // underscore was missing there.
        if (x == QLatin1String(",") && k + 1 < b.size() && !added.contains(k + 1) && b[k + 1].kind == Tok::Name
            && !isKeyword(b[k + 1].text) && !given().contains(b[k + 1].text)
            && !suggestioncheck::isBuiltinName(b[k + 1].text))
            return Meaning::Ambiguous;
        // A comma put into a group calculated with ("(taban, yukseklik) / 2"): a tuple.
        if (x == QLatin1String(",")) {
            const int in = holder(b, k);
            const bool group = in >= 0 && b[in].text == QLatin1String("(")
                && !(in > 0 && ((b[in - 1].kind == Tok::Name && !isKeyword(b[in - 1].text)) || isCloser(b[in - 1].text)
                                || b[in - 1].kind == Tok::String));
            const int end = group ? closing(b, in) : -1;
            if (group && ((in > 0 && rank(b[in - 1].text) > 0) || (end < b.size() && end > 0 && rank(b[end].text) > 0)))
                return Meaning::ValueMade;
            // The group of a condition: a tuple is always true, where an "and" or an "or" was missing.
            static const QSet<QString> condition{QStringLiteral("if"), QStringLiteral("elif"), QStringLiteral("while"),
                                                 QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not")};
            if (group && in > 0 && condition.contains(b[in - 1].text))
                return Meaning::ValueMade;
        }
        // A comma put into an index: a tuple index, where a slice's ":" is what two numbers lack.
        if (x == QLatin1String(",")) {
            const int in = holder(b, k);
            if (in > 0 && b[in].text == QLatin1String("[")
                && ((b[in - 1].kind == Tok::Name && !isKeyword(b[in - 1].text)) || isCloser(b[in - 1].text)
                    || b[in - 1].kind == Tok::String))
                return Meaning::Ambiguous;
        }
        // A conversion closed after a calculation with the input it converts: the text is
        // calculated with first ("int(input() * 2)"), where the conversion may close after input().
        if (x == QLatin1String(")")) {
            const int conv = holder(b, k);
            if (conv > 0 && (b[conv - 1].text == QLatin1String("int") || b[conv - 1].text == QLatin1String("float"))
                && conv + 2 < k && b[conv + 1].text == QLatin1String("input") && b[conv + 2].text == QLatin1String("(")) {
                const int after = closing(b, conv + 2);
                if (after < k && b[after].kind == Tok::Op && !isCloser(b[after].text) && b[after].text != QLatin1String(","))
                    return Meaning::Ambiguous;
            }
        }
        // The learner's group closed before an operation: it may have been meant to take that in too.
        const int open = x == QLatin1String(")") ? holder(b, k) : -1;
        const bool grouping = open >= 0 && !added.contains(open) && b[open].text == QLatin1String("(")
            && !(open > 0 && ((b[open - 1].kind == Tok::Name && !isKeyword(b[open - 1].text)) || isCloser(b[open - 1].text)));
        if (grouping && k + 1 < b.size() && !added.contains(k + 1) && b[k + 1].kind == Tok::Op
            && b[k + 1].text != QLatin1String(",") && b[k + 1].text != QLatin1String(":") && !isCloser(b[k + 1].text))
            return Meaning::Ambiguous;
    }
    // A bracket doubled by the learner, now closed: the one argument becomes a tuple.
    for (int k = 1; k + 1 < b.size(); ++k) {
        if (b[k].text != QLatin1String("(") || b[k - 1].text != QLatin1String("("))
            continue;
        if (commaAtTop(b, k + 1, closing(b, k) - 1))
            return Meaning::ValueMade;
    }
    // A comma put where two values meet inside a call, an index or a line of its own: an operator
    // or a word too many read the line as well. Only a text beside a value (the label the learner
    // prints) or a number after a value (an argument) says which.
    {
        const QString head = b.isEmpty() ? QString() : b.front().text;
        static const QSet<QString> listing{"def", "import", "from", "global", "nonlocal", "class", "lambda"};
        static const QSet<QString> targets{"for", "with", "except", "del"};
        const auto topLevel = [&b](int k) {
            int depth = 0;
            for (int j = 0; j < k; ++j) {
                const QString &x = b[j].text;
                if (x == QLatin1String("(") || x == QLatin1String("[") || x == QLatin1String("{"))
                    ++depth;
                else if (x == QLatin1String(")") || x == QLatin1String("]") || x == QLatin1String("}"))
                    --depth;
            }
            return depth == 0;
        };
        const auto inDisplay = [&b](int k) {
            const int j = holder(b, k);
            if (j < 0)
                return false;
            if (b[j].text == QLatin1String("{"))
                return true;
            const Tok *before = j > 0 ? &b[j - 1] : nullptr;
            return !before || !((before->kind == Tok::Name && !isKeyword(before->text))
                                || before->text == QLatin1String(")") || before->text == QLatin1String("]")
                                || before->kind == Tok::String);
        };
        const auto constant = [](const Tok &t) {
            return t.text == QLatin1String("True") || t.text == QLatin1String("False") || t.text == QLatin1String("None");
        };
        for (int k : added) {
            if (b[k].text != QLatin1String(",") || k < 1 || k + 1 >= b.size() || listing.contains(head)
                || (targets.contains(head) && topLevel(k)))
                continue;
            const Tok &l = b[k - 1];
            const Tok &r = b[k + 1];
            if (inDisplay(k)) {
                // In a list of values: values of one kind (True False, 1 2, "a" "b").
                const bool sameKind = l.kind == r.kind && (constant(l) == constant(r));
                if (!sameKind)
                    return Meaning::Ambiguous;
                continue;
            }
            // The learner's gap between the two values.
            int gap = -1;
            for (int j = 1; j < a.size(); ++j)
                if (a[j - 1].text == l.text && a[j].text == r.text)
                    gap = a[j].pos - (a[j - 1].pos + a[j - 1].text.size());
            if (gap >= 2)
                return Meaning::Ambiguous; // a wider gap is where a sign was lost
            const bool twoNames = false; // two names side by side: a comma, an operator or a word too many
            const bool strJoin = (l.kind == Tok::String && r.text == QLatin1String("str"));
            const bool label = (l.kind == Tok::String || r.kind == Tok::String) && !strJoin;
            const bool argument = r.kind == Tok::Number
                && (l.kind == Tok::Name || l.kind == Tok::Number || l.text == QLatin1String(")") || l.text == QLatin1String("]"));
            if (l.text == r.text || constant(l) || constant(r) || (!label && !argument && !twoNames))
                return Meaning::Ambiguous;
        }
    }
    // "=" put between a name that already holds a value and another: "+=" or "-=" read it as well.
    for (int k : added) {
        if (b[k].text != QLatin1String("=") || k < 1 || b[0].kind != Tok::Name || isKeyword(b[0].text))
            continue;
        int depth = 0;
        for (int j = 0; j < k; ++j)
            depth += (b[j].text == QLatin1String("(") || b[j].text == QLatin1String("[")) ? 1
                   : (b[j].text == QLatin1String(")") || b[j].text == QLatin1String("]")) ? -1 : 0;
        if (depth == 0 && definedNames(text.mid(0, line), -1).contains(b[0].text))
            return Meaning::Ambiguous;
    }
    // A keyword put in that the learner never wrote, and no word of theirs it spells right.
    {
        static const QSet<QString> control{"if", "elif", "else", "while", "for", "return", "not", "and", "or", "in",
                                           "is", "def", "class", "break", "continue", "pass", "del", "lambda"};
        QStringList removedWords;
        for (int k : removed)
            if (a[k].kind == Tok::Name || a[k].kind == Tok::Op)
                removedWords << a[k].text;
        for (int k : added) {
            const QString &w = b[k].text;
            if (!control.contains(w) || std::any_of(a.cbegin(), a.cend(), [&w](const Tok &t) { return t.text == w; }))
                continue;
            const bool spelt = std::any_of(removedWords.cbegin(), removedWords.cend(), [&w](const QString &r) {
                return r.front().isLetter() && textdist::editDistance(r.toLower(), w) <= std::max(1, int(w.size()) / 2);
            });
            const bool elseIf = w == QLatin1String("elif") && removedWords.contains(QStringLiteral("else"))
                && removedWords.contains(QStringLiteral("if"));
            if (!spelt && !elseIf)
                return Meaning::KeywordAdded;
        }
    }
    // A line that computes nothing: a bare name, attribute or tuple, or a function named and not
    // called. The learner's slip is elsewhere.
    const bool expressionStart = !b.isEmpty()
        && ((b.front().kind == Tok::Name && (!isKeyword(b.front().text) || b.front().text == QLatin1String("self")))
            || b.front().kind == Tok::String || b.front().kind == Tok::Number || b.front().text == QLatin1String("["));
    // A line that is one bracketed value shows and keeps nothing.
    if (!b.isEmpty() && (b.front().text == QLatin1String("(") || b.front().text == QLatin1String("[") || b.front().text == QLatin1String("{"))
        && closing(b, 0) == b.size())
        return Meaning::NoEffect;
    if (expressionStart) {
        bool effect = false;
        // An operation at the line's own level (a * f(x)) drops its value, calls inside it or not.
        bool topOperation = false;
        int depth = 0;
        QVector<int> levels; // each token's depth of brackets (a closer counts inside)
        for (const Tok &t : b) {
            levels << depth;
            if (t.text == QLatin1String("(") || t.text == QLatin1String("[") || t.text == QLatin1String("{"))
                ++depth;
            else if (t.text == QLatin1String(")") || t.text == QLatin1String("]") || t.text == QLatin1String("}"))
                --depth;
            else if (depth == 0 && t.kind == Tok::Op && !t.text.endsWith(QLatin1Char('=')))
                topOperation = true;
            else if (depth == 0 && t.kind == Tok::Op && (t.text == QLatin1String("==") || t.text == QLatin1String("!=")
                                                         || t.text == QLatin1String("<=") || t.text == QLatin1String(">=")))
                topOperation = true;
        }
        for (int k = 0; k < b.size() && !effect; ++k) {
            const Tok &t = b[k];
            if (t.kind == Tok::Op && t.text.endsWith(QLatin1Char('=')) && t.text != QLatin1String("==")
                && t.text != QLatin1String("!=") && t.text != QLatin1String("<=") && t.text != QLatin1String(">="))
                effect = true;
            if (t.text == QLatin1String(":") || t.text == QLatin1String("await") || t.text == QLatin1String("yield"))
                effect = true; // an annotation, or a block's header
            if ((t.kind == Tok::Name || t.text == QLatin1String(")") || t.text == QLatin1String("]"))
                && k + 1 < b.size() && b[k + 1].text == QLatin1String("(") && !topOperation && levels[k] == 0)
                effect = true;
        }
        const bool uncalled = suggestioncheck::isBuiltinName(b.front().text) && b.front().text.front().isLower()
            && (b.size() < 2 || b[1].text != QLatin1String("("));
        if (!effect || uncalled)
            return Meaning::NoEffect;
    }

    // print( ) around what the learner wrote: the line now shows a value it only computed.
    if (addedNames.contains(QStringLiteral("print")) && !removedName)
        return Meaning::CallPrinted;

    const QStringList defined = definedNames(text, line);
    const QSet<QString> known(defined.cbegin(), defined.cend());

    // A name the learner never wrote, in place of none of theirs: another computation. (A word of
    // the line counts as written even where an open string hides it from the tokens.)
    static const QRegularExpression wordRe(QStringLiteral("[^\\W\\d]\\w*"));
    QSet<QString> typed;
    for (auto it = wordRe.globalMatch(text[line]); it.hasNext();)
        typed.insert(it.next().captured(0));
    for (const QString &n : addedNames) {
        if (!removedName && !typed.contains(n) && !isKeyword(n) && n != QLatin1String("print")
            && !conversions().contains(n))
            return Meaning::NameAdded;
    }
    // A name put in place of one of the learner's must name something: the program's or Python's.
    for (int k : added) {
        if (b[k].kind != Tok::Name || (k > 0 && b[k - 1].text == QLatin1String(".")))
            continue;
        const bool keywordArgument = k + 1 < b.size() && b[k + 1].text == QLatin1String("=");
        if (removedName && !keywordArgument && !typed.contains(b[k].text) && !isKeyword(b[k].text)
            && !known.contains(b[k].text) && !suggestioncheck::isBuiltinName(b[k].text))
            return Meaning::NameAdded;
    }
    const auto head = [](const QVector<Tok> &t) { return t.isEmpty() ? QString() : t.front().text; };
    // A known name in place of a word of the learner's that spells it nowhere near: another computation.
    for (int k : added) {
        if (b[k].kind != Tok::Name || isKeyword(b[k].text) || typed.contains(b[k].text) || !removedName
            || (k > 0 && b[k - 1].text == QLatin1String(".")))
            continue;
        const QString n = b[k].text.toLower();
        const bool near = std::any_of(removed.cbegin(), removed.cend(), [&](int r) {
            const QString w = a[r].text.toLower();
            return a[r].kind == Tok::Name
                && (w.contains(n) || textdist::editDistance(w, n) <= std::max(2, int(n.size()) / 2));
        });
        if (near)
            continue;
        // A call put around the learner's code, or a call's name the line does not decide: print
        // heads a statement, input stands in a conversion, open after with, range after a for's in.
        const bool wraps = k + 1 < b.size() && b[k + 1].text == QLatin1String("(") && added.contains(k + 1);
        const QString prev = k > 0 ? b[k - 1].text : QString();
        const QString prev2 = k > 1 ? b[k - 2].text : QString();
        const bool decided = (n == QLatin1String("print") && k == 0)
            || (n == QLatin1String("input") && prev == QLatin1String("(") && conversions().contains(prev2))
            || (n == QLatin1String("open") && prev == QLatin1String("with"))
            || (n == QLatin1String("range") && prev == QLatin1String("in") && head(b) == QLatin1String("for"));
        if (wraps || !decided)
            return Meaning::NameAdded;
    }

    // The strings: where one starts is the learner's, and what a put-in quote closes must not be
    // code or a quote the learner typed.
    const QVector<bool> inserted = insertedChars(text[line], suggestion);
    {
        const QVector<bool> dropped = insertedChars(suggestion, text[line]);
        const QVector<bool> code = linerepair::codeMask(text[line]);
        for (int i = 0; i < dropped.size() && i < code.size(); ++i) {
            const QChar c = text[line][i];
            if (dropped[i] && !code[i] && !c.isSpace() && !isQuote(c) && !c.isLetterOrNumber()
                && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char(',')
                && c != QLatin1Char('#'))
                return Meaning::TextChanged;
        }
    }
    static const QRegularExpression swallowed(QStringLiteral("[,+*/%-]\\s*([^\\W\\d]\\w*)|([^\\W\\d]\\w*)\\s*\\("));
    for (const Tok &t : b) {
        if (t.kind != Tok::String)
            continue;
        int open = t.pos;
        while (open < t.pos + t.text.size() && !isQuote(suggestion[open]))
            ++open;
        const int close = t.pos + t.text.size() - 1;
        if (open >= suggestion.size() || close <= open)
            continue;
        const QString content = suggestion.mid(open + 1, close - open - 1);
        const QString trimmed = content.trimmed();
        if (!trimmed.isEmpty() && (isQuote(trimmed.front()) || isQuote(trimmed.back())))
            return Meaning::StringMoved;
        if (inserted.value(open))
            return Meaning::StringMoved;
        // A quote put inside the text ("\"-' * 20\""): the learner's text ended there, and the
        // code after it is now text.
        for (int i = open + 1; i < close; ++i)
            if (inserted.value(i) && isQuote(suggestion[i]))
                return Meaning::StringMoved;
        // A quote inside beside code: the string runs over the end the learner meant.
        static const QRegularExpression overrun(QStringLiteral(
            "['\"]\\s*(?:[,+:)\\]=]|\\b(?:or|and|in|if)\\b)|(?:[,+(\\[=]|\\b(?:or|and|in|if)\\b)\\s*['\"]"));
        if (overrun.match(content).hasMatch())
            return Meaning::StringMoved;
        static const QRegularExpression commaThenName(QStringLiteral("^\\s*,\\s*[^\\W\\d]"),
                                                      QRegularExpression::UseUnicodePropertiesOption);
        if (inserted.value(close) && !content.isEmpty() && content.back().isLetterOrNumber()
            && commaThenName.match(suggestion.mid(close + 1)).hasMatch())
            return Meaning::Ambiguous; // closed before a comma that may be the text's ("Hoş geldin, ad")
        if (inserted.value(close)) {
            // The put-in quote closes over a name of the program, a comparison of one, or a
            // bracket opened before the text: the opening quote was the slip.
            static const QRegularExpression compared(QStringLiteral("([^\\W\\d]\\w*)\\s*(?:==|!=|<=|>=|<|>)"));
            QString bare = trimmed;
            bare.remove(QRegularExpression(QStringLiteral("[()\\[\\]{}\\s]")));
            if (known.contains(trimmed) || known.contains(bare))
                return Meaning::StringMoved;
            static const QRegularExpression indexed(QStringLiteral("([^\\W\\d]\\w*)\\s*\\["));
            for (auto im = indexed.globalMatch(content); im.hasNext();)
                if (known.contains(im.next().captured(1)))
                    return Meaning::StringMoved;
            for (auto cm = compared.globalMatch(content); cm.hasNext();)
                if (known.contains(cm.next().captured(1)))
                    return Meaning::StringMoved;
            int balance = 0;
            for (const QChar c : content) {
                if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                    ++balance;
                else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && --balance < 0)
                    return Meaning::StringMoved;
            }
            auto it = swallowed.globalMatch(content);
            while (it.hasNext()) {
                const auto m = it.next();
                const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
                if (known.contains(name) || suggestioncheck::isBuiltinName(name))
                    return Meaning::StringMoved;
            }
        }
    }
    // A fix that touches no quote leaves every text as the learner wrote it.
    {
        const auto quotes = [](const QString &l) {
            return std::count_if(l.cbegin(), l.cend(), [](QChar c) { return isQuote(c); });
        };
        if (quotes(text[line]) == quotes(suggestion) && !quoteMadeLike) {
            QStringList before;
            QStringList after;
            for (const Tok &t : a)
                if (t.kind == Tok::String)
                    before << t.text;
            for (const Tok &t : b)
                if (t.kind == Tok::String)
                    after << t.text;
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            if (before != after)
                return Meaning::TextChanged;
        }
    }
    // A quote taken out that opened an argument just before a comma: the learner's text is missing there.
    for (int k : removed) {
        const Tok &t = a[k];
        if (t.kind != Tok::String || k < 1 || (a[k - 1].text != QLatin1String("(") && a[k - 1].text != QLatin1String(",")))
            continue;
        const bool open = t.text.size() < 2 || t.text.back() != t.text.front();
        if (open && t.text.mid(1).trimmed().startsWith(QLatin1Char(','))
            && std::none_of(added.cbegin(), added.cend(), [&b](int j) { return b[j].kind == Tok::String; }))
            return Meaning::CodeDropped;
    }
    // A lone quote closed at once: an empty text where the learner's words are missing.
    {
        const auto empties = [](const QVector<Tok> &t) {
            return std::count_if(t.cbegin(), t.cend(), [](const Tok &x) {
                return x.kind == Tok::String && (x.text == QLatin1String("\"\"") || x.text == QLatin1String("''"));
            });
        };
        if (empties(b) > empties(a))
            return Meaning::EmptyMade;
    }
    // Whether token k stands inside print( )'s brackets.
    const auto inPrint = [&b](int k) {
        int depth = 0;
        for (int j = k - 1; j >= 1; --j) {
            if (b[j].text == QLatin1String(")") || b[j].text == QLatin1String("]") || b[j].text == QLatin1String("}"))
                ++depth;
            else if (b[j].text == QLatin1String("(") || b[j].text == QLatin1String("[") || b[j].text == QLatin1String("{")) {
                if (depth == 0 && b[j].text == QLatin1String("(") && b[j - 1].text == QLatin1String("print"))
                    return true;
                depth = std::max(0, depth - 1);
            }
        }
        return false;
    };
    // The text's end that meets the joined value: a blank there is the learner's separator.
    const auto gluedEnd = [](const Tok &t, bool last) {
        int open = 0;
        while (open < t.text.size() && !isQuote(t.text[open]))
            ++open;
        const QString inside = t.text.mid(open + 1, t.text.size() - open - 2);
        if (inside.isEmpty())
            return false;
        return !(last ? inside.back() : inside.front()).isSpace();
    };
    for (int k = 0; k + 1 < b.size(); ++k)
        if (b[k].text == QLatin1String("print") && b[k + 1].text == QLatin1String("(") && inPrint(k))
            return Meaning::NoEffect; // print's own None shown
    for (int k : added)
        if (b[k].kind == Tok::Name && conversions().contains(b[k].text) && k + 2 < b.size()
            && b[k + 1].text == QLatin1String("(") && b[k + 2].text == QLatin1String(")"))
            return Meaning::EmptyMade;
    // A function converted, not called: str(len).
    for (int k = 0; k + 3 < b.size(); ++k) {
        const Tok &inner = b[k + 2];
        if (b[k].kind == Tok::Name && conversions().contains(b[k].text) && b[k + 1].text == QLatin1String("(")
            && b[k + 3].text == QLatin1String(")") && (added.contains(k) || added.contains(k + 1) || added.contains(k + 2))
            && inner.kind == Tok::Name
            && (functions.contains(inner.text) || (suggestioncheck::isBuiltinName(inner.text) && inner.text.front().isLower())))
            return Meaning::NameAdded;
    }
    int conversionsAdded = 0;
    for (int k : added)
        if (b[k].kind == Tok::Name && conversions().contains(b[k].text) && k + 1 < b.size()
            && b[k + 1].text == QLatin1String("("))
            ++conversionsAdded;
    if (conversionsAdded > 1)
        return Meaning::ConversionsAdded;
    for (int k : added) {
        if (b[k].kind != Tok::Name || !conversions().contains(b[k].text) || k + 1 >= b.size()
            || b[k + 1].text != QLatin1String("("))
            continue;
        const int end = closing(b, k + 1);
        if (b[k].text == QLatin1String("str") && inPrint(k)) {
            if (k >= 2 && b[k - 1].text == QLatin1String("+") && b[k - 2].kind == Tok::String && gluedEnd(b[k - 2], true))
                return Meaning::TextGlued;
            if (end + 1 < b.size() && b[end].text == QLatin1String("+") && b[end + 1].kind == Tok::String
                && gluedEnd(b[end + 1], false))
                return Meaning::TextGlued;
        }
        for (int w = k + 2; w < end; ++w) {
            const bool attribute = w > 0 && b[w - 1].text == QLatin1String(".");
            const bool keyword = w + 1 < b.size() && b[w + 1].text == QLatin1String("=");
            if (b[w].kind == Tok::Name && !attribute && !keyword && !known.contains(b[w].text)
                && !suggestioncheck::isBuiltinName(b[w].text))
                return Meaning::UndefinedConverted;
        }
        // str() beside a "+" whose other side is no text: a sum becomes a join.
        if (b[k].text == QLatin1String("str")) {
            if (k >= 2 && b[k - 1].text == QLatin1String("+") && !textLike(b, k - 2))
                return Meaning::ConversionJoins;
            if (end + 1 < b.size() && b[end].text == QLatin1String("+") && b[end + 1].kind != Tok::String
                && b[end + 1].text != QLatin1String("str"))
                return Meaning::ConversionJoins;
        }
    }
    return valueChange(text[line], suggestion, line, facts);
}

} // namespace fixcheck
