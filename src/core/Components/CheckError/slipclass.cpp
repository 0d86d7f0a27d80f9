/*
 * Tells which kind of slip a one-line repair mends, and whether the line's form alone settles that
 * repair. Both lines are lexed and compared as token texts, so a change of spacing alone counts as
 * no edit. Each row of one table ties a slip's name to a test of the edit and, for some slips, a
 * second test that decides it. Callers pick the row by name, and an unknown name answers false.
 * The word tables and the row table are built on first use and then only read.
 */
#include "slipclass.h"

#include "linetokens.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace slipclass {

using linetokens::Tok;

namespace {

QStringList texts(const QVector<Tok> &t)
{
    QStringList out;
    for (const Tok &x : t)
        out << x.text;
    return out;
}

// The two Turkish capitals are swapped before toLower(), which ignores the locale and would turn
// "I" into a dotted "i". "YANLIŞ" becomes "yanlış" this way and is found; plain lowering would
// give "yanliş", which no table holds.
QString turkishLower(QString w)
{
    w.replace(QChar(0x130), QLatin1Char('i')); // İ
    w.replace(QLatin1Char('I'), QChar(0x131)); // ı
    return w.toLower();
}

// The words that stand where a statement's keyword opens the line.
const QHash<QString, QString> &statementWords()
{
    // Keys must be in lower case, since each lookup passes the word through turkishLower first.
    // Spellings without Turkish letters need a row of their own: "eger" is not derived from
    // "eğer".
    static const QHash<QString, QString> words{
        {QStringLiteral("eğer"), QStringLiteral("if")},       {QStringLiteral("eger"), QStringLiteral("if")},
        {QStringLiteral("değilse"), QStringLiteral("else")},  {QStringLiteral("degilse"), QStringLiteral("else")},
        {QStringLiteral("yoksa"), QStringLiteral("else")},    {QStringLiteral("iken"), QStringLiteral("while")},
        {QStringLiteral("için"), QStringLiteral("for")},      {QStringLiteral("icin"), QStringLiteral("for")},
        {QStringLiteral("tanımla"), QStringLiteral("def")},   {QStringLiteral("tanimla"), QStringLiteral("def")},
        {QStringLiteral("döndür"), QStringLiteral("return")}, {QStringLiteral("dondur"), QStringLiteral("return")},
        {QStringLiteral("yazdır"), QStringLiteral("print")},  {QStringLiteral("yazdir"), QStringLiteral("print")},
        {QStringLiteral("sınıf"), QStringLiteral("class")},   {QStringLiteral("sinif"), QStringLiteral("class")},
        {QStringLiteral("dene"), QStringLiteral("try")},      {QStringLiteral("hariç"), QStringLiteral("except")},
        {QStringLiteral("haric"), QStringLiteral("except")},
    };
    return words;
}

// Words that stand for a keyword inside a statement; a name of the program may read the same.
const QHash<QString, QString> &innerWords()
{
    static const QHash<QString, QString> words{
        {QStringLiteral("ve"), QStringLiteral("and")},        {QStringLiteral("veya"), QStringLiteral("or")},
        {QStringLiteral("değil"), QStringLiteral("not")},     {QStringLiteral("degil"), QStringLiteral("not")},
        {QStringLiteral("içinde"), QStringLiteral("in")},     {QStringLiteral("icinde"), QStringLiteral("in")},
        {QStringLiteral("doğru"), QStringLiteral("True")},    {QStringLiteral("dogru"), QStringLiteral("True")},
        {QStringLiteral("yanlış"), QStringLiteral("False")},  {QStringLiteral("yanlis"), QStringLiteral("False")},
        {QStringLiteral("kır"), QStringLiteral("break")},     {QStringLiteral("kir"), QStringLiteral("break")},
        {QStringLiteral("devam"), QStringLiteral("continue")}, {QStringLiteral("geç"), QStringLiteral("pass")},
        {QStringLiteral("gec"), QStringLiteral("pass")},
    };
    return words;
}

// Words that stand for a built-in function: decided where the word is called.
const QHash<QString, QString> &functionWords()
{
    static const QHash<QString, QString> words{
        {QStringLiteral("uzunluk"), QStringLiteral("len")}, {QStringLiteral("aralık"), QStringLiteral("range")},
        {QStringLiteral("aralik"), QStringLiteral("range")}, {QStringLiteral("girdi"), QStringLiteral("input")},
        {QStringLiteral("yuvarla"), QStringLiteral("round")},
    };
    return words;
}

// `before` tells the side: a value left of an operator may end in a closer, as in "f(x) + 1", and
// one on its right may begin with an opener. Keywords are refused except those that are values
// themselves.
bool isOperand(const Tok &t, bool before)
{
    if (t.kind == Tok::Name)
        return !linetokens::isKeyword(t.text) || t.text == QLatin1String("True") || t.text == QLatin1String("False")
               || t.text == QLatin1String("None") || t.text == QLatin1String("self");
    if (t.kind == Tok::Number || t.kind == Tok::String)
        return true;
    return before ? linetokens::isCloser(t.text) : linetokens::isOpener(t.text);
}

bool isOperator(const QString &t)
{
    // Only operators that stand between two values belong here, so "not" is absent. "and", "or",
    // "in" and "is" are also wanted by keywordMissing, so one edit can fit both slips; the name
    // the caller asks for picks the test.
    static const QStringList ops{"+", "-", "*", "/", "//", "%", "**", "==", "!=", "<", ">", "<=", ">=", "and", "or",
                                 "in", "is"};
    return ops.contains(t);
}

// `b` is `a` with one token put in at some place; its index in `b`, -1 otherwise.
int insertedAt(const QStringList &a, const QStringList &b)
{
    if (b.size() != a.size() + 1)
        return -1;
    // The common start is skipped, then the rest must match one place further on. For "a b" and "a
    // + b" the scan stops at 1, "b" equals "b", and the answer is 1. A token added at the end
    // gives a.size(), still a valid index in `b`.
    int i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    return std::equal(a.cbegin() + i, a.cend(), b.cbegin() + i + 1) ? i : -1;
}

// `b` is `a` with tokens from..from+n-1 taken out; `from` or -1.
int takenOutAt(const QStringList &a, const QStringList &b, int n)
{
    if (a.size() != b.size() + n)
        return -1;
    // With n = 2, "return x = 5" and "return 5" part at 1, and what follows the two tokens in `a`
    // is the "5" left in `b`. The size check keeps the n tokens from the returned index inside
    // `a`.
    int i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    return std::equal(b.cbegin() + i, b.cend(), a.cbegin() + i + n) ? i : -1;
}

// `b` is `a` with some tokens replaced one for one, each as `swap` allows (at least one).
bool replacedEach(const QVector<Tok> &a, const QVector<Tok> &b,
                  const std::function<bool(const QVector<Tok> &, int, const QString &)> &swap)
{
    // Places are compared by index, so both lines need the same number of tokens. `swap` sees only
    // the places that differ, with the old tokens, the index and the new text; a single refusal
    // rejects the whole edit.
    if (a.size() != b.size())
        return false;
    int swapped = 0;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].text == b[i].text)
            continue;
        if (!swap(a, i, b[i].text))
            return false;
        ++swapped;
    }
    return swapped > 0;
}

bool keywordMissing(const QVector<Tok> &a, const QVector<Tok> &b)
{
    static const QStringList wanted{"in", "else", "import", "if", "for", "as", "from", "def", "return", "not", "and",
                                    "or", "is", "lambda", "while"};
    // "for i range(5):" made "for i in range(5):" gives index 2, where "in" stands. Only the added
    // word is checked, not whether the result parses.
    const int at = insertedAt(texts(a), texts(b));
    return at >= 0 && wanted.contains(b[at].text);
}

bool partsOrder(const QVector<Tok> &a, const QVector<Tok> &b)
{
    QStringList x = texts(a);
    QStringList y = texts(b);
    // Equal lines are ruled out first, because their sorted tokens would match too. After that,
    // equal sorted lists mean the same tokens in another order, as in "5 = x" and "x = 5".
    if (x == y)
        return false;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

bool turkishKeyword(const QVector<Tok> &a, const QVector<Tok> &b)
{
    // "değilse eğer" / "yoksa eğer" written as elif.
    const QStringList x = texts(a);
    const QStringList y = texts(b);
    // The pair is tried apart from the one-for-one swaps because it shortens the line by a token,
    // which replacedEach refuses. "değilse eğer x > 3:" becomes "elif x > 3:", and the rest of the
    // line must already be the same.
    for (int i = 0; i + 1 < a.size(); ++i) {
        const QString first = statementWords().value(turkishLower(a[i].text));
        if (first == QLatin1String("else") && statementWords().value(turkishLower(a[i + 1].text)) == QLatin1String("if")) {
            QStringList joined = x;
            joined.removeAt(i + 1);
            joined[i] = QStringLiteral("elif");
            if (joined == y)
                return true;
        }
    }
    return replacedEach(a, b, [](const QVector<Tok> &t, int i, const QString &to) {
        return t[i].kind == Tok::Name && keywordFor(t[i].text) == to;
    });
}

bool dictEquals(const QVector<Tok> &a, const QVector<Tok> &b)
{
    return replacedEach(a, b, [](const QVector<Tok> &t, int i, const QString &to) {
        // The nearest open bracket has to be a brace: "{'a' = 1}" qualifies, while the "=" in
        // "dict(a = 1)" is a named argument and is left alone.
        const int open = linetokens::holder(t, i);
        return t[i].text == QLatin1String("=") && to == QLatin1String(":") && open >= 0
               && t[open].text == QLatin1String("{");
    });
}

bool returnAssignment(const QVector<Tok> &a, const QVector<Tok> &b)
{
    const int at = takenOutAt(texts(a), texts(b), 2);
    return at >= 1 && a[at - 1].text == QLatin1String("return") && a[at].kind == Tok::Name
           && !linetokens::isKeyword(a[at].text) && a[at + 1].text == QLatin1String("=");
}

bool elseCondition(const QVector<Tok> &a, const QVector<Tok> &b)
{
    // A bare "else:" has two tokens, so fewer than three means there is no condition. For "else x
    // > 5:" two repairs count: "elif x > 5:", which keeps the condition, and "else:", which drops
    // it.
    if (a.isEmpty() || a.front().text != QLatin1String("else") || a.size() < 3 || a.back().text != QLatin1String(":"))
        return false;
    QStringList elif = texts(a);
    elif.front() = QStringLiteral("elif");
    return elif == texts(b) || texts(b) == QStringList{QStringLiteral("else"), QStringLiteral(":")};
}

bool keywordAsName(const QVector<Tok> &a, const QVector<Tok> &b)
{
    // The count limits the edit to one place, so renaming a keyword in two places of the line is
    // refused. The new text must start like a name, which keeps out numbers and operators.
    int swapped = 0;
    const bool each = replacedEach(a, b, [&swapped](const QVector<Tok> &t, int i, const QString &to) {
        ++swapped;
        return linetokens::isKeyword(t[i].text) && !linetokens::isKeyword(to) && !to.isEmpty()
               && (to.front().isLetter() || to.front() == QLatin1Char('_'));
    });
    return each && swapped == 1;
}

bool operatorMissing(const QVector<Tok> &a, const QVector<Tok> &b)
{
    const int at = insertedAt(texts(a), texts(b));
    // The bounds come first because both neighbours are read: an operator put at either end of the
    // line has no value on one side. "a b" made "a + b" passes with index 1.
    return at >= 1 && at + 1 < b.size() && isOperator(b[at].text) && isOperand(b[at - 1], true)
           && isOperand(b[at + 1], false);
}

bool floorDivision(const QVector<Tok> &a, const QVector<Tok> &b)
{
    return replacedEach(a, b, [](const QVector<Tok> &t, int i, const QString &to) {
        return (t[i].text == QLatin1String("/") && to == QLatin1String("//"))
               || (t[i].text == QLatin1String("/=") && to == QLatin1String("//="));
    });
}

// `decided` is asked only after `isEdit` has accepted the same two lines, so it may be as loose as
// `always` or elifPut, which would pass unrelated lines on their own.
struct SlipClass
{
    QString name;
    std::function<bool(const QVector<Tok> &, const QVector<Tok> &)> isEdit;
    // Whether the line's form decides the token; null: never.
    std::function<bool(const QVector<Tok> &, const QVector<Tok> &)> decided;
};

// Each word put right opens the line as a statement's word, or is a called function's.
bool opensWithStatementWord(const QVector<Tok> &a, const QVector<Tok> &b)
{
    if (a.size() != b.size()) // "değilse eğer" written as elif
        return !a.isEmpty() && statementWords().contains(turkishLower(a.front().text));
    bool any = false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].text == b[i].text)
            continue;
        const QString w = turkishLower(a[i].text);
        // A word inside the line counts only as a called function: "n = uzunluk(s)" is decided,
        // but "eğer x ve y:" is not, since "ve" might be a name of the program.
        const bool called = i + 1 < a.size() && a[i + 1].text == QLatin1String("(") && functionWords().contains(w);
        if (!(i == 0 && statementWords().contains(w)) && !called)
            return false;
        any = true;
    }
    return any;
}

bool elifPut(const QVector<Tok> &, const QVector<Tok> &b)
{
    return !b.isEmpty() && b.front().text == QLatin1String("elif");
}

bool always(const QVector<Tok> &, const QVector<Tok> &)
{
    return true;
}

const std::vector<SlipClass> &table()
{
    static const std::vector<SlipClass> classes{
        {QStringLiteral("keyword-missing"), keywordMissing, nullptr},
        {QStringLiteral("parts-order"), partsOrder, nullptr},
        {QStringLiteral("turkish-keyword"), turkishKeyword, opensWithStatementWord},
        {QStringLiteral("dict-equals"), dictEquals, always},
        {QStringLiteral("return-assignment"), returnAssignment, always},
        {QStringLiteral("else-condition"), elseCondition, elifPut},
        {QStringLiteral("keyword-as-name"), keywordAsName, nullptr},
        {QStringLiteral("operator-missing"), operatorMissing, nullptr},
        {QStringLiteral("floor-division"), floorDivision, always},
    };
    return classes;
}

const SlipClass *find(const QString &slip)
{
    // The loop must go by reference: the returned pointer refers to the row in the static table,
    // which outlives the call, and not to a copy.
    for (const SlipClass &c : table())
        if (c.name == slip)
            return &c;
    return nullptr;
}

} // namespace

const QStringList &names()
{
    // Taken from the table once, in its row order, so a new row brings its name along.
    static const QStringList all = [] {
        QStringList n;
        for (const SlipClass &c : table())
            n << c.name;
        return n;
    }();
    return all;
}

QString keywordFor(const QString &turkishWord)
{
    const QString w = turkishLower(turkishWord);
    // No word stands in two of the tables, so their order does not matter now; a word added twice
    // would take the earlier table's meaning. An unknown word gives an empty string.
    for (const auto *words : {&statementWords(), &innerWords(), &functionWords()})
        if (words->contains(w))
            return words->value(w);
    return QString();
}

bool isEditOf(const QString &slip, const QString &line, const QString &fixed)
{
    const SlipClass *c = find(slip);
    return c && c->isEdit(linetokens::lex(line), linetokens::lex(fixed));
}

bool decidedByForm(const QString &slip, const QString &line, const QString &fixed)
{
    const SlipClass *c = find(slip);
    if (!c || !c->decided)
        return false;
    const QVector<Tok> a = linetokens::lex(line);
    const QVector<Tok> b = linetokens::lex(fixed);
    return c->isEdit(a, b) && c->decided(a, b);
}

} // namespace slipclass
