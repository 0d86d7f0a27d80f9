/*
 * Puts a wrong call into plain Turkish words and, where a single correction can be worked out,
 * proposes the corrected line. The rewrites share no state: each takes one Finding, tests its
 * catalogue key and values first, then reads the learner's call from the source line. As soon as
 * something does not fit they give nullopt, so a caller can go on to another rewrite. A proposal
 * carries the whole new line, made by edit() directly or through rewritingExpr().
 */
#include "checkerplain_words.h"

#include <QRegularExpression>

#include "plaintype.h"

// The rewrites of calls and the values given them: remove() given a position, sum() of texts, a
// keyword meant for another parameter, randint() given one value.
namespace checkerplain {

// remove() given a whole number for a list of other values: it removes a value, not a position.
std::optional<Words> removeByPosition(const Finding &f)
{
    if (f.key() != QLatin1String("argAssignmentParamFunction") || f.value("functionName") != QLatin1String("remove")
        || f.value("paramName") != QLatin1String("value") || pythonClass(f.value("argType")) != QLatin1String("int"))
        return std::nullopt;
    // With these element types a whole number can equal an item of the list, so remove() may be
    // meant as written and nothing is said.
    static const QStringList numbers{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("bool"),
                                     QStringLiteral("object"), QStringLiteral("complex")};
    const QString item = pythonClass(f.value("paramType"));
    if (item.isEmpty() || numbers.contains(item))
        return std::nullopt;
    // Matched against the text left of the finding's column, so the argument must directly follow
    // "name.remove(". Dotted names such as self.items are taken whole; a list that is itself a
    // call or an index, as in f().remove(, does not match.
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\.remove\\s*\\(\\s*$"));
    const auto m = call.match(f.source.left(f.column()));
    if (!m.hasMatch())
        return std::nullopt;
    const QString list = m.captured(1);
    // The search starts after the list's name. For notes.remove(2) the name has 5 characters and
    // the bracket is found at 12; without its closing bracket on the same line the argument cannot
    // be cut out.
    const int open = int(f.source.indexOf(QLatin1Char('('), m.capturedStart(0) + int(list.size())));
    const int close = closing(f.source, open);
    if (close < 0)
        return std::nullopt;
    const QString argument = f.source.mid(open + 1, close - open - 1).trimmed();
    QString fixed = f.source;
    // 6 is the length of "remove", and the 1 steps over the dot: in notes.remove(2) positions 6 to
    // 11 are replaced, giving notes.pop(2). The positions come from f.source, so this must be the
    // first change to the copy.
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
    // Takes list[str] and list[Literal['a', 'b']], but not list[int] or list[str | int].
    static const QRegularExpression textItems = re(QStringLiteral("^list\\[(str|LiteralString|Literal\\['.*)\\]$"));
    if (types.isEmpty() || !textItems.match(types.front().trimmed()).hasMatch())
        return std::nullopt;
    QString argument;
    // The argument is named only if the range is exactly one sum() without a comma or an inner
    // bracket: sum(notlar) gives notlar, while sum(input().split()) leaves it empty and the words
    // say "verilen değer".
    static const QRegularExpression call = re(QStringLiteral("^sum\\s*\\(([^,()]+)\\)$"));
    if (const auto m = call.match(f.expr); m.hasMatch())
        argument = m.captured(1).trimmed();
    Words w;
    // Joining and converting are both possible here, so the words offer the two and no proposal is
    // set.
    w.text = QStringLiteral("sum() yalnızca sayıları toplar; %1 metinlerden oluşan bir liste (list). Metinleri uç uca "
                            "birleştirmek istiyorsanız join() kullanın; içlerindeki sayıları toplamak istiyorsanız öğeleri "
                            "önce int() ya da float() ile sayıya çevirin.")
                 .arg(argument.isEmpty() ? QStringLiteral("verilen değer") : quoteName(argument));
    if (isIdentifier(argument)) {
        const int given = f.program->lastValue(argument, f.line());
        // Line numbers are 0-based inside and shown from 1. The learner's line goes into the text
        // last, because a later arg() would take a %1 in it for a place to fill.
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
    // f.all must be set here: a Finding that comes from siblings() carries nullptr instead.
    for (const Diagnostic &o : *f.all) {
        if (o.start.line != f.line() || &o == f.d)
            continue;
        const auto m = matchCatalogue(o.message.section(QLatin1Char('\n'), 0, 0), false);
        // The unknown keyword has to start inside this finding's range, which counts as at least
        // one column wide, so that a keyword of another call on the line is not mixed in.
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
    // With one unknown keyword and one missing parameter the pairing is certain; with more it is
    // not, and the words stay general. The source is compared as well, so the edit cannot
    // overwrite other text.
    if (unknown.size() == 1 && missing.size() == 1
        && f.source.mid(columns.front(), unknown.front().size()) == unknown.front()) {
        QString fixed = f.source;
        // Only the name changes, the = and the value stay: kare(kenr=4) with kenar missing becomes
        // kare(kenar=4).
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
    // b is the second parameter of randint(a, b), but other functions can have a b too; the
    // pattern below settles which one was called.
    if (f.key() != QLatin1String("argMissingForParam") || unquoted(f.value("name")) != QLatin1String("b"))
        return std::nullopt;
    static const QRegularExpression call = re(QStringLiteral("^((?:random\\.)?randint)\\s*\\(([^,()]+)\\)$"));
    const auto m = call.match(f.expr);
    if (!m.hasMatch())
        return std::nullopt;
    const QString top = m.captured(2).trimmed();
    // The name is kept as the learner wrote it, with or without random., so the rewrite suits the
    // import in use: randint(6) becomes randint(1, 6).
    const QString element = QStringLiteral("%1(1, %2)").arg(m.captured(1), top);
    return rewritingExpr(f, element,
                         QStringLiteral("randint() iki değer ister: aralığın en küçük ve en büyük sayısı (ikisi de dahil); "
                                        "burada yalnızca biri, %1 verildi. 1 ile %2 arasında bir sayı için şöyle yazın: %3")
                             .arg(quoteName(top), top, element));
}

} // namespace checkerplain
