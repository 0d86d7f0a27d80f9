#include "hintrules.h"

#include <functional>

// The sequence family: a number where a sequence is needed (len, a loop, an index), a sequence
// where range needs a number, a float as an index, an iterator read by index, an empty sequence
// given to max or min, a dictionary or set changed while a loop goes over it.
namespace hint {

namespace {

// The expression with its one true division ("/", not "//") made a whole-number one; empty when
// it has none or several.
QString floorDivided(const QString &expr)
{
    const QString m = masked(expr);
    int at = -1;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] != QLatin1Char('/'))
            continue;
        if ((i + 1 < m.size() && (m[i + 1] == QLatin1Char('/') || m[i + 1] == QLatin1Char('=')))
            || (i > 0 && m[i - 1] == QLatin1Char('/')))
            continue;
        if (at >= 0)
            return QString();
        at = i;
    }
    if (at < 0)
        return QString();
    QString out = expr;
    out.insert(at, QLatin1Char('/'));
    return out;
}

// A float where a whole number is needed: the division that made it, on the line or where the
// name got its value.
HintAdvice divisionMadeIt(const QString &text, const QString &expr, int exprAt, const Case &c)
{
    const QString here = floorDivided(expr);
    if (!here.isEmpty())
        return stated(text + QStringLiteral(" %1 bir bölme: «/» her zaman ondalıklı sayı verir, tam sayı bölmesi «//» "
                                            "ile yapılır.").arg(quoted(expr)),
                      lineEdit(c, exprAt, int(expr.size()), here), c);
    if (!isName(expr))
        return text;
    const Binding b = bindingOf(expr, c);
    const QString there = b.value.isEmpty() ? QString() : floorDivided(b.value);
    if (there.isEmpty())
        return text;
    return stated(text + QStringLiteral(" %1 değerini satır %2'de bir bölmeden aldı (%1 = %3): «/» her zaman ondalıklı "
                                        "sayı verir, tam sayı bölmesi «//» ile yapılır.")
                             .arg(quoted(expr), QString::number(b.line + 1), b.value),
                  otherLineReads(c, b.line, QStringLiteral("%1 = %2").arg(expr, there)), c);
}

// The stretches of the failing line that `pattern` finds in its code (its capture `group`,
// trimmed) and `keep` takes, and where each starts on the line.
struct Stretches {
    QStringList texts;
    QList<int> at;
};
Stretches stretchesOf(const Case &c, const QRegularExpression &pattern, int group,
                      const std::function<bool(const QString &text)> &keep)
{
    Stretches out;
    for (auto it = pattern.globalMatch(masked(c.source)); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        const QString raw = c.source.mid(x.capturedStart(group), x.capturedLength(group));
        const QString text = raw.trimmed();
        if (!keep(text))
            continue;
        out.texts << text;
        out.at << x.capturedStart(group) + int(raw.indexOf(text));
    }
    return out;
}

} // namespace

// range() given a sequence or a float where it counts with a whole number.
HintAdvice rangeArgumentRule(const Case &c)
{
    const QString type = c.message.captured(1);
    const CallSite call = onlyCall(QStringLiteral("range"), c.source);
    // The argument of that type: the run's report or the tokens say which; the only one otherwise.
    int which = -1, unknown = 0;
    for (int i = 0; i < call.values.size(); ++i) {
        const QString known = knownType(call.values[i], c);
        if (known == type)
            which = i;
        else if (known.isEmpty())
            ++unknown;
    }
    if (which < 0 && call.values.size() == 1 && unknown == 1)
        which = 0;
    if (which < 0)
        return HintAdvice();
    const QString v = call.values[which];
    // A text: a number read with input() (or written as text) that range is to count with.
    if (type == QLatin1String("str")) {
        const std::optional<QString> repr = c.facts ? c.facts->reprOf(v) : std::nullopt;
        static const QRegularExpression digits = re(QStringLiteral("^\\s*[-+]?\\d+\\s*$"));
        const Binding b = isName(v) ? bindingOf(v, c) : Binding();
        const bool typed = b.value.trimmed().startsWith(QLatin1String("input("));
        const bool numeral = repr && digits.match(unquoted(*repr)).hasMatch();
        const QString text = QStringLiteral("%1 bir metin%2; range() bir tam sayı ister: metni int() ile sayıya çevirin.")
                                 .arg(quoted(v), typed ? QStringLiteral(" (satır %1'de input() ile okundu)").arg(b.line + 1) : QString());
        if (!numeral && !(typed && !repr))
            return text;
        return stated(text, lineEdit(c, call.at[which], int(v.size()), QStringLiteral("int(%1)").arg(v)), c);
    }
    if (type == QLatin1String("list") || type == QLatin1String("tuple")
        || type == QLatin1String("dict") || type == QLatin1String("set")) {
        const QString text = QStringLiteral("%1 %2; range() bir sayı ister. Elemanların sıra numaraları için "
                                            "range(len(%3)) yazın ya da doğrudan for x in %3: ile dolaşın.")
                                 .arg(quoted(v), typeWord(type), v);
        // "for i in range(notlar):": the loop's body tells whether it wants the indexes (notlar[i])
        // or the items themselves.
        static const QRegularExpression loop = re(QStringLiteral("^for\\s+([^\\W\\d]\\w*)\\s+in\\s+range\\("));
        const QRegularExpressionMatch l = loop.match(c.source);
        const Program &p = c.program;
        if (l.hasMatch() && call.values.size() == 1 && isName(v) && p.failed >= 0) {
            const QString var = QRegularExpression::escape(l.captured(1));
            const QRegularExpression indexed = re(QStringLiteral("(?<![\\w.])%1\\s*\\[\\s*%2\\s*\\]").arg(QRegularExpression::escape(v), var));
            const QRegularExpression used = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(var));
            // A position counted on (i + 1): a number, as an index is.
            const QRegularExpression counted = re(QStringLiteral("(?<![\\w.])%1\\s*[-+*]\\s*\\d|\\d\\s*[-+*]\\s*%1(?!\\w)").arg(var));
            int uses = 0, indexes = 0, numbers = 0;
            for (int i = p.failed + 1; i < p.lines.size(); ++i) {
                const QString t = p.lines[i].trimmed();
                if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
                    continue;
                if (indentOf(p.lines[i]) <= indentOf(p.lines[p.failed]))
                    break;
                const QString code = masked(p.lines[i]);
                for (auto u = used.globalMatch(code); u.hasNext(); u.next())
                    ++uses;
                for (auto x = indexed.globalMatch(code); x.hasNext(); x.next())
                    ++indexes;
                for (auto x = counted.globalMatch(code); x.hasNext(); x.next())
                    ++numbers;
            }
            if (uses > 0 && indexes == 0)
                return stated(text + QStringLiteral(" Döngü %1'yi sıra numarası olarak değil, eleman olarak kullanıyor: "
                                                    "for %1 in %2: yeterli.").arg(l.captured(1), v),
                              lineReads(c, QStringLiteral("for %1 in %2:").arg(l.captured(1), v)), c);
            if (uses != indexes && (indexes == 0 || uses != indexes + numbers))
                return text; // both: which was meant, nothing here says
        }
        return stated(text, lineEdit(c, call.at[which], int(v.size()), QStringLiteral("len(%1)").arg(v)), c);
    }
    if (type == QLatin1String("float"))
        return divisionMadeIt(QStringLiteral("%1 ondalıklı bir sayı; range() tam sayı ister.").arg(quoted(v)), v,
                              call.at[which], c);
    return HintAdvice();
}

// A dictionary or set changed while a loop goes over it: the loop goes over a copy.
HintAdvice changedInLoopRule(const Case &c)
{
    const Program &p = c.program;
    if (p.failed < 0)
        return HintAdvice();
    static const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+.+\\s+in\\s+([^\\W\\d]\\w*)(\\.keys\\(\\)|\\.items\\(\\)|\\.values\\(\\))?\\s*:"));
    // The interpreter names the loop's own line, or (an older one) the line that changed it.
    int depth = indentOf(p.lines.value(p.failed)) + 1;
    for (int i = p.failed; i >= 0; --i) {
        const QString &l = p.lines[i];
        if (l.trimmed().isEmpty() || indentOf(l) >= depth)
            continue;
        depth = indentOf(l);
        const QRegularExpressionMatch m = loop.match(l);
        if (m.hasMatch()) {
            QString header = l.trimmed();
            const QString over = m.captured(1) + m.captured(2);
            const int at = int(header.lastIndexOf(over));
            if (at >= 0)
                header.replace(at, over.size(), QStringLiteral("list(%1)").arg(over));
            return stated(QStringLiteral("%1, satır %2'deki for döngüsünde dolaşılırken bu satırda değiştiriliyor. Dolaşırken "
                                         "değiştirmek için bir kopyası üzerinde dolaşın: for ... in list(%3%4):")
                              .arg(quoted(m.captured(1)), QString::number(i + 1), m.captured(1), m.captured(2)),
                          at >= 0 ? otherLineReads(c, i, header) : CodeProposal(), c);
        }
        if (depth == 0)
            break;
    }
    return HintAdvice();
}

// Whether the program's names, texts or comments tell of a number's digits.
static bool tellsOfDigits(const Program &p)
{
    static const QRegularExpression digits = re(QStringLiteral("(?i)basamak|rakam|hane|digit"));
    return p.anyLine(digits);
}

// A number where a sequence is needed (len(), a for loop): which value it is and what was meant.
HintAdvice numberAsSequenceRule(const Case &c)
{
    const QString type = c.message.captured(1).isEmpty() ? c.message.captured(2) : c.message.captured(1);
    const QString &source = c.source;
    const QString m = masked(source);
    static const QRegularExpression rangeOfLen = re(QStringLiteral("(?<![\\w.])range\\(\\s*len\\(\\s*([^()]+?)\\s*\\)\\s*\\)"));
    static const QRegularExpression lenOf = re(QStringLiteral("(?<![\\w.])len\\(\\s*([^()]+?)\\s*\\)"));
    static const QRegularExpression loop = re(QStringLiteral("^for\\s+[\\w, ]+\\s+in\\s+(.+?)\\s*:\\s*$"));
    QRegularExpressionMatch x;
    const auto described = [&](const QString &value) {
        QString text = QStringLiteral("%1 %2").arg(quoted(value), typeWord(type));
        const Binding b = isName(value) ? bindingOf(value, c) : Binding();
        if (b.line >= 0 && !b.value.isEmpty())
            text += QStringLiteral(" (satır %1: %2 = %3)").arg(b.line + 1).arg(value, b.value);
        return text;
    };
    // The count came from a number read as one: its digits as typed (a leading zero) are the text's.
    const auto typedNumber = [&](const QString &value) {
        const Binding b = isName(value) ? bindingOf(value, c) : Binding();
        static const QRegularExpression read = re(QStringLiteral("^(?:int|float)\\(\\s*input\\("));
        return read.match(b.value.trimmed()).hasMatch();
    };
    // range(len(n)): the number itself is the count.
    if ((x = rangeOfLen.match(m)).hasMatch() && lenOf.globalMatch(m).hasNext()) {
        const QString value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
        return stated(described(value) + QStringLiteral("; sayıların uzunluğu olmaz. %1 kez dönmek için range(%1) yeterli.")
                                             .arg(value),
                      lineEdit(c, x.capturedStart(0), x.capturedLength(0), QStringLiteral("range(%1)").arg(value)), c);
    }
    if ((x = loop.match(m)).hasMatch() && !lenOf.match(m).hasMatch()) {
        const QString value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
        const QString both = described(value) + QStringLiteral("; bir sayının kendisi gezilemez. %1 kez dönmek için range(%1), "
                                                               "rakamlarını gezmek için str(%1) yazın.")
                                                    .arg(value);
        // A program that tells of digits goes over the number's digits.
        if (tellsOfDigits(c.program))
            return isName(value) ? stated(both, lineEdit(c, x.capturedStart(1), x.capturedLength(1), QStringLiteral("str(%1)").arg(value)), c)
                                 : HintAdvice(both);
        // A loop that calculates with the number itself: the number is what it works on, and how
        // many times it goes round is the learner's.
        if (isName(value) && c.program.failed >= 0) {
            const QRegularExpression used = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(value)));
            const int head = indentOf(c.program.lines.value(c.program.failed));
            for (int l = c.program.failed + 1; l < c.program.lines.size(); ++l) {
                const QString &body = c.program.lines[l];
                if (body.trimmed().isEmpty())
                    continue;
                if (indentOf(body) <= head)
                    break;
                if (used.match(body).hasMatch()) // an f-string's braces count
                    return both;
            }
        }
        return stated(described(value) + QStringLiteral("; bir sayının kendisi gezilemez. %1 kez dönmek için range(%1), "
                                                        "rakamlarını gezmek için str(%1) yazın.")
                                             .arg(value),
                      lineEdit(c, x.capturedStart(1), x.capturedLength(1), QStringLiteral("range(%1)").arg(value)), c);
    }
    if ((x = loop.match(m)).hasMatch()) {
        // for i in len(x): the loop goes over the indexes.
        const QString value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
        return stated(described(value) + QStringLiteral("; bir sayının kendisi gezilemez. %1 kez dönmek için range(%1) "
                                                        "yazın.")
                                             .arg(value),
                      lineEdit(c, x.capturedStart(1), x.capturedLength(1), QStringLiteral("range(%1)").arg(value)), c);
    }
    auto all = lenOf.globalMatch(m);
    if (!all.hasNext())
        return HintAdvice();
    x = all.next();
    if (all.hasNext())
        return HintAdvice(); // which len() failed is not decided
    const QString value = source.mid(x.capturedStart(1), x.capturedLength(1)).trimmed();
    const CodeProposal kept = unconvertedRead(value, c);
    if (!kept.isEmpty())
        return stated(described(value) + QStringLiteral("; sayıların uzunluğu olmaz. Program %1 değerini başka satırlarda "
                                                        "yazıldığı gibi, metin olarak kullanıyor: okurken sayıya çevirmeyin.")
                                             .arg(quoted(value)),
                      kept, c);
    if (typedNumber(value))
        return described(value) + QStringLiteral("; sayıların uzunluğu olmaz. Girilen rakamları saymak için değeri sayıya "
                                                 "çevirmeden metin olarak tutun ya da len(str(%1)) ile sayın.").arg(value);
    // A number that is an item of a collection, or a result calculated (a sum, an average), is no
    // number whose digits are counted unless the program tells of digits: the learner's len() was
    // as often meant for the list the number came from, or the number itself was meant.
    static const QRegularExpression calculated = re(QStringLiteral("^(?:sum|len|max|min|round|abs)\\s*\\(|[-+*/%]"));
    const Binding bound = isName(value) ? bindingOf(value, c) : Binding();
    const bool item = masked(value).contains(QLatin1Char('['));
    if (!tellsOfDigits(c.program) && (item || calculated.match(masked(bound.value).trimmed()).hasMatch()))
        return described(value) + QStringLiteral("; sayıların uzunluğu olmaz. Bir listenin öğe sayısını istiyorsanız len() "
                                                 "içine o listeyi yazın; sayının kendisini istiyorsanız len() olmadan yazın; "
                                                 "basamak sayısı için len(str(%1)) yazın.")
                                      .arg(value);
    return stated(described(value) + QStringLiteral("; sayıların uzunluğu olmaz. Basamak sayısı için len(str(%1)) yazın.")
                                         .arg(value),
                  lineEdit(c, x.capturedStart(1), x.capturedLength(1), QStringLiteral("str(%1)").arg(value)), c);
}

// A number read by index (sayi[0]): its digits are a text's letters.
HintAdvice numberIndexedRule(const Case &c)
{
    const QString type = c.message.captured(1);
    static const QRegularExpression subscript = re(QStringLiteral("(?<![\\w.\\]\\)])([^\\W\\d]\\w*)\\s*\\["));
    const Stretches read = stretchesOf(c, subscript, 1, [&](const QString &name) {
        const QString known = knownType(name, c);
        return known == type || (known.isEmpty() && c.facts == nullptr);
    });
    const QStringList &names = read.texts;
    const QList<int> &at = read.at;
    if (names.isEmpty())
        return HintAdvice();
    const QString name = names.front();
    for (const QString &n : names)
        if (n != name)
            return HintAdvice(); // two names could be it
    QString text = QStringLiteral("%1 %2; sayının basamakları sıra numarasıyla okunamaz, bir metnin harfleri okunur.")
                       .arg(quoted(name), typeWord(type));
    // The program already keeps the number as text under a name: that name was meant.
    const QRegularExpression asText = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=\\s*str\\(\\s*%1\\s*\\)\\s*$").arg(QRegularExpression::escape(name)));
    QString textName;
    for (int i = 0; i < c.program.lines.size(); ++i)
        if (const QRegularExpressionMatch t = asText.match(c.program.lines[i]); t.hasMatch()
            && c.program.enclosingDef(i) == c.program.enclosingDef(c.program.failed))
            textName = textName.isEmpty() ? t.captured(1) : QStringLiteral("-");
    QString line = c.source;
    const QString replacement = !textName.isEmpty() && textName != QLatin1String("-") ? textName : QStringLiteral("str(%1)").arg(name);
    for (int i = at.size() - 1; i >= 0; --i)
        line.replace(at[i], name.size(), replacement);
    if (replacement == textName)
        text += QStringLiteral(" Sayının metni %1 adıyla duruyor: %2[...].").arg(quoted(textName), textName);
    else
        text += QStringLiteral(" Önce metne çevirin: str(%1)[...].").arg(name);
    return stated(text, lineReads(c, line), c);
}

// A float as a sequence's index: the division that made it.
// A list, tuple or text indexed with a number typed as text (read by input()): int() of it, on
// this line when the program uses the name nowhere else or converts it with int() there too.
HintAdvice textIndexRule(const Case &c)
{
    static const QRegularExpression subscript = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]:]+)\\]"));
    const Stretches read = stretchesOf(c, subscript, 2, [&](const QString &index) {
        return knownType(index, c) == QLatin1String("str");
    });
    if (read.texts.size() != 1)
        return HintAdvice();
    const QString index = read.texts.front();
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(index) : std::nullopt;
    static const QRegularExpression digits = re(QStringLiteral("^['\"](0|[1-9]\\d*)['\"]$"));
    QString text = QStringLiteral("Sıra numarası %1 bir metin%2; sıra numaraları tam sayıdır.")
                       .arg(quoted(index), repr ? QStringLiteral(" (%1)").arg(*repr) : QString());
    const Binding b = isName(index) ? bindingOf(index, c) : Binding();
    const bool typed = callee(b.value) == QLatin1String("input");
    if (typed)
        text += QStringLiteral(" %1 satır %2'de input() ile okundu; input() her zaman metin verir.").arg(quoted(index)).arg(b.line + 1);
    const std::optional<QString> elsewhere = conversionElsewhere(index, c);
    if (!typed || !repr || !digits.match(*repr).hasMatch() || !elsewhere
        || (!elsewhere->isEmpty() && *elsewhere != QLatin1String("int")))
        return text + QStringLiteral(" Bir sayı yazıldıysa int() ile çevirin.");
    return stated(text + QStringLiteral(" int() ile tam sayıya çevirin."),
                  lineEdit(c, read.at.front(), int(index.size()), QStringLiteral("int(%1)").arg(index)), c);
}

HintAdvice floatIndexRule(const Case &c)
{
    static const QRegularExpression subscript = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]:]+)\\]"));
    const Stretches read = stretchesOf(c, subscript, 2, [&](const QString &index) {
        const QString known = knownType(index, c);
        return known.isEmpty() || known == QLatin1String("float");
    });
    const QStringList &indexes = read.texts;
    const QList<int> &at = read.at;
    if (indexes.size() != 1)
        return HintAdvice();
    return divisionMadeIt(QStringLiteral("Sıra numarası %1 ondalıklı bir sayı oldu; sıra numaraları tam sayıdır.").arg(quoted(indexes.front())),
                          indexes.front(), at.front(), c);
}

// An iterator (map, filter, zip, a dictionary's keys) read by index: it is gone over, not indexed.
HintAdvice iteratorIndexedRule(const Case &c)
{
    const QString type = c.message.captured(1);
    static const QRegularExpression subscript = re(QStringLiteral("([^\\W\\d][\\w.]*(?:\\([^()]*\\))?)\\s*\\["));
    const Stretches read = stretchesOf(c, subscript, 1, [&](const QString &base) {
        const QString known = knownType(base, c);
        const bool view = base.endsWith(QLatin1String(".keys()")) || base.endsWith(QLatin1String(".values()"))
            || base.endsWith(QLatin1String(".items()")) || callee(base) == type;
        return known == type || (known.isEmpty() && view) || (known.isEmpty() && !c.facts && isName(base));
    });
    const QStringList &bases = read.texts;
    const QList<int> &at = read.at;
    if (bases.size() != 1)
        return HintAdvice();
    const QString base = bases.front();
    const QString text = QStringLiteral("%1 bir %2 nesnesi: değerlerini sırayla verir ama sıra numarasıyla okunamaz. Önce "
                                        "listeye çevirin: list(%3).")
                             .arg(quoted(base), type, base);
    if (!isName(base))
        return stated(text, lineEdit(c, at.front(), int(base.size()), QStringLiteral("list(%1)").arg(base)), c);
    // The name got the iterator on its line: it is made a list there.
    const Binding b = bindingOf(base, c);
    if (b.line >= 0 && !b.value.isEmpty() && b.line != c.program.failed)
        return stated(text, otherLineReads(c, b.line, QStringLiteral("%1 = list(%2)").arg(base, b.value)), c);
    return text;
}

// max() or min() of an empty sequence: it has no largest.
HintAdvice emptySequenceRule(const Case &c)
{
    const QString function = c.message.captured(1);
    const CallSite call = onlyCall(function, c.source);
    if (call.values.size() != 1)
        return HintAdvice();
    const QString v = call.values.front();
    QString text = QStringLiteral("%1 boş: %2() boş bir dizinin en %3 değerini bulamaz.")
                       .arg(quoted(v), function, function == QLatin1String("max") ? QStringLiteral("büyük") : QStringLiteral("küçük"));
    const Binding b = isName(v) ? bindingOf(v, c) : Binding();
    if (b.line >= 0 && !b.value.isEmpty())
        text += QStringLiteral(" %1 satır %2'de %3 ile kuruldu ve bu satıra kadar hiç eleman almadı.").arg(quoted(v)).arg(b.line + 1).arg(quoted(b.value));
    return text + QStringLiteral(" Kullanmadan önce boş olup olmadığına bakın: if %1:").arg(v);
}

// random.choice() of an empty list: the loop around the line that empties it.
HintAdvice emptyChoiceRule(const Case &c)
{
    const CallSite call = onlyCall(QStringLiteral("random.choice"), c.source);
    const Program &p = c.program;
    if (call.values.size() != 1 || !isName(call.values.front()) || p.failed < 0)
        return HintAdvice();
    const QString list = call.values.front();
    const QString l = QRegularExpression::escape(list);
    QString text = QStringLiteral("%1 boş: choice() boş bir listeden seçemez.").arg(quoted(list));
    // The loop whose body takes the items out.
    const QRegularExpression shrinks = re(QStringLiteral("(?<![\\w.])%1\\.(?:remove|pop)\\(").arg(l));
    static const QRegularExpression header = re(QStringLiteral("^\\s*(for|while)\\b"));
    for (const int h : p.blockHeads(p.failed)) {
        const QString t = p.lines[h].trimmed();
        const int depth = indentOf(p.lines[h]);
        if (!header.match(p.lines[h]).hasMatch())
            continue;
        bool taken = false;
        for (int i = h + 1; i < p.lines.size(); ++i) {
            const QString u = p.lines[i].trimmed();
            if (!u.isEmpty() && !u.startsWith(QLatin1Char('#')) && indentOf(p.lines[i]) <= depth)
                break;
            taken = taken || shrinks.match(masked(p.lines[i])).hasMatch();
        }
        if (!taken)
            return text;
        // "while len(x) >= 0": a length is never below 0, so the loop goes on past the last item.
        const QRegularExpression never = re(QStringLiteral("^while\\s+len\\(\\s*%1\\s*\\)\\s*>=\\s*0\\s*:$").arg(l));
        if (never.match(t).hasMatch())
            return stated(text + QStringLiteral(" Satır %1'deki döngü her turda listeden bir eleman çıkarıyor; len(%2) hiçbir "
                                                "zaman 0'dan küçük olmadığı için «>=» 0 koşulu liste boşken de doğru.")
                                      .arg(h + 1).arg(list),
                          otherLineReads(c, h, QStringLiteral("while len(%1) > 0:").arg(list)), c);
        // "for t in range(4)" over a list that starts with fewer items.
        static const QRegularExpression counted = re(QStringLiteral("^for\\s+([^\\W\\d]\\w*)\\s+in\\s+range\\(\\s*(\\d+)\\s*\\)\\s*:$"));
        const QRegularExpressionMatch r = counted.match(t);
        const Binding b = bindingOf(list, c);
        const int items = b.value.trimmed().startsWith(QLatin1Char('[')) ? int(displayItems(b.value).size()) : 0;
        if (r.hasMatch() && items > 0 && r.captured(2).toInt() > items)
            return stated(text + QStringLiteral(" Satır %1'deki döngü %2 tur dönüyor ve her turda listeden bir eleman "
                                                "çıkarıyor, ama %3 satır %4'te %5 elemanla başlıyor: döngü listenin "
                                                "uzunluğu kadar dönmeli, range(len(%6)).")
                                      .arg(h + 1).arg(r.captured(2), quoted(list)).arg(b.line + 1).arg(items).arg(list),
                          otherLineReads(c, h, QStringLiteral("for %1 in range(len(%2)):").arg(r.captured(1), list)), c);
        return text + QStringLiteral(" Satır %1'deki döngü her turda listeden bir eleman çıkarıyor ve liste bitti; seçmeden "
                                     "önce boş olup olmadığına bakın.").arg(h + 1);
    }
    return text;
}

// sum() of texts: words are joined, numbers written as text are converted first.
// join() of numbers: each is written as a text first, as print would write it.
HintAdvice joinNumbersRule(const Case &c)
{
    static const QRegularExpression joined = re(QStringLiteral("\\.join\\s*\\("));
    const QString m = masked(c.source);
    const QRegularExpressionMatch j = joined.match(m);
    if (!j.hasMatch() || joined.match(m, j.capturedEnd(0)).hasMatch())
        return HintAdvice();
    const int open = j.capturedEnd(0) - 1;
    const int close = closingBracket(m, open);
    if (close < 0)
        return HintAdvice();
    const QString items = c.source.mid(open + 1, close - open - 1).trimmed();
    const QString type = knownType(items, c);
    static const QRegularExpression plain = re(QStringLiteral("^[^\\W\\d][\\w.]*(\\[[^\\[\\]]*\\])?$"));
    QString text = QStringLiteral("join() yalnızca metinleri birleştirir; %1 içinde bir %2 var.")
                       .arg(quoted(items), typeWord(c.message.captured(1)));
    if (!plain.match(items).hasMatch() || (type != QLatin1String("list") && type != QLatin1String("tuple")))
        return text + QStringLiteral(" Sayıları önce str() ile metne çevirin.");
    const QString mapped = QStringLiteral("map(str, %1)").arg(items);
    return stated(text + QStringLiteral(" Her birini metne çevirerek birleştirin: %1.").arg(mapped),
                  lineEdit(c, open + 1, close - open - 1, mapped), c);
}

namespace {

// A list of numbers typed as texts, one with a decimal point among them, that the program fills
// with one append of a name read by input() and used nowhere else: that read converted with
// float(). Empty when the list or the name has another source or use.
CodeProposal floatAtRead(const QString &list, const QString &repr, const Case &c)
{
    static const QRegularExpression items = re(QStringLiteral("^\\[\\s*'[^']*'(?:\\s*,\\s*'[^']*')*\\s*\\]$"));
    static const QRegularExpression item = re(QStringLiteral("'([^']*)'"));
    static const QRegularExpression whole = re(QStringLiteral("^\\s*-?\\d+\\s*$"));
    static const QRegularExpression decimal = re(QStringLiteral("^\\s*-?\\d+\\.\\d+\\s*$"));
    if (!items.match(repr).hasMatch())
        return CodeProposal();
    bool point = false;
    for (auto it = item.globalMatch(repr); it.hasNext();) {
        const QString v = it.next().captured(1);
        if (!whole.match(v).hasMatch() && !decimal.match(v).hasMatch())
            return CodeProposal();
        point = point || decimal.match(v).hasMatch();
    }
    const Program &p = c.program;
    const QList<int> made = bindingLines(list, p);
    static const QRegularExpression empty = re(QStringLiteral("^\\s*[^\\W\\d]\\w*\\s*=\\s*\\[\\s*\\]\\s*$"));
    if (!point || made.size() != 1 || !empty.match(p.lines.value(made.front())).hasMatch())
        return CodeProposal();
    const QRegularExpression appended = re(QStringLiteral("^\\s*%1\\.append\\(\\s*([^\\W\\d]\\w*)\\s*\\)\\s*$").arg(QRegularExpression::escape(list)));
    const QRegularExpression dotted = re(QStringLiteral("(?<![\\w.])%1\\s*\\.").arg(QRegularExpression::escape(list)));
    int at = -1;
    QString name;
    for (int i = 0; i < p.lines.size(); ++i) {
        if (!dotted.match(masked(p.lines[i])).hasMatch())
            continue;
        const QRegularExpressionMatch a = appended.match(p.lines[i]);
        if (!a.hasMatch() || at >= 0)
            return CodeProposal();
        at = i;
        name = a.captured(1);
    }
    const QList<int> given = bindingLines(name, p);
    if (at < 0 || given.size() != 1)
        return CodeProposal();
    const QRegularExpression plain = re(QStringLiteral("^\\s*%1\\s*=\\s*(.+?)\\s*$").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch g = plain.match(p.lines[given.front()]);
    const QString value = g.captured(1);
    if (!g.hasMatch() || callee(value) != QLatin1String("input") || operandEnd(masked(value), 0) != value.size())
        return CodeProposal();
    const QRegularExpression word = re(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    for (int i = 0; i < p.lines.size(); ++i)
        if (i != at && i != given.front() && word.match(masked(p.lines[i])).hasMatch())
            return CodeProposal();
    return otherLineReads(c, given.front(), QStringLiteral("%1 = float(%2)").arg(name, value));
}

} // namespace

HintAdvice sumOfTextsRule(const Case &c)
{
    const CallSite call = onlyCall(QStringLiteral("sum"), c.source);
    if (call.values.size() != 1 || !isName(call.values.front()))
        return HintAdvice();
    const QString list = call.values.front();
    const std::optional<QString> repr = c.facts ? c.facts->reprOf(list) : std::nullopt;
    QString text = QStringLiteral("sum() yalnızca sayıları toplar; %1 metinlerden oluşuyor%2.")
                       .arg(quoted(list), repr && repr->size() <= 40 ? QStringLiteral(" (%1)").arg(*repr) : QString());
    if (!repr)
        return text;
    static const QRegularExpression numeral = re(QStringLiteral("'\\s*-?\\d+(?:\\.\\d+)?\\s*'"));
    static const QRegularExpression word = re(QStringLiteral("'[^'\\d]*[^\\W\\d][^']*'"));
    const auto whole = [&](const QString &code) { return lineEdit(c, call.start, call.close + 1 - call.start, code); };
    if (word.match(*repr).hasMatch() && !numeral.match(*repr).hasMatch())
        return stated(text + QStringLiteral(" Metinleri art arda birleştirmek için join kullanılır: \"\".join(%1).").arg(list),
                      whole(QStringLiteral("\"\".join(%1)").arg(list)), c);
    // The numbers are converted into another list above: that list was meant.
    const Program &p = c.program;
    const QRegularExpression loop = re(QStringLiteral("^\\s*for\\s+([^\\W\\d]\\w*)\\s+in\\s+%1\\s*:").arg(QRegularExpression::escape(list)));
    for (int i = 0; i + 1 < p.lines.size() && i < p.failed; ++i) {
        const QRegularExpressionMatch f = loop.match(p.lines[i]);
        if (!f.hasMatch())
            continue;
        const QRegularExpression converted = re(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\.append\\(\\s*(?:int|float)\\(\\s*%1\\s*\\)\\s*\\)").arg(f.captured(1)));
        const QRegularExpressionMatch a = converted.match(p.lines[i + 1]);
        if (a.hasMatch())
            return stated(text + QStringLiteral(" Sayılara çevrilmiş hâli satır %1'de %2 listesine konuyor: sum(%3).")
                                      .arg(i + 2).arg(quoted(a.captured(1)), a.captured(1)),
                          whole(QStringLiteral("sum(%1)").arg(a.captured(1))), c);
    }
    const CodeProposal read = floatAtRead(list, *repr, c);
    if (!read.isEmpty())
        return stated(text + QStringLiteral(" Listeye giren değerler input() ile okunuyor ve aralarında ondalıklı sayılar var: "
                                             "okurken float() ile sayıya çevirin."),
                      read, c);
    return text + QStringLiteral(" Sayıları toplamak için önce int() ya da float() ile sayıya çevirin.");
}

} // namespace hint
