#include "hintrules.h"

#include "wordedit.h"

#include <climits>
#include <functional>

// The index and key family: an index past a sequence's end, a key a dictionary does not have, an
// item of a text or a tuple given a new value.
namespace hint {

namespace {

// The loop around the failing line that gives `var` its values: `for var in range(...)` (its
// range's arguments) or `while var <= ...` (its condition). -1 when none does.
struct Loop
{
    int line = -1;
    QString args; // of range(...), for a for loop
    bool whileLoop = false;
};

Loop enclosingLoop(const Program &p, const QString &var)
{
    Loop found;
    if (p.failed < 0 || p.failed >= p.lines.size())
        return found;
    int depth = indentOf(p.lines[p.failed]);
    const QString v = QRegularExpression::escape(var);
    const QRegularExpression forRange = re(QStringLiteral("^\\s*for\\s+%1\\s+in\\s+range\\s*\\((.*)\\)\\s*:").arg(v));
    const QRegularExpression whileLess = re(QStringLiteral("^\\s*while\\s+%1\\s*<=\\s*len\\s*\\(").arg(v));
    for (int i = p.failed - 1; i >= 0 && depth > 0; --i) {
        const QString &l = p.lines[i];
        if (l.trimmed().isEmpty() || indentOf(l) >= depth)
            continue;
        depth = indentOf(l);
        if (const QRegularExpressionMatch m = forRange.match(l); m.hasMatch()) {
            found.line = i;
            found.args = m.captured(1).trimmed();
            return found;
        }
        if (whileLess.match(l).hasMatch()) {
            found.line = i;
            found.whileLoop = true;
            return found;
        }
    }
    return found;
}

// A subscript of the line: its container and index, where the index stands.
struct Subscript
{
    QString container, index;
    int indexAt = -1;
};

QList<Subscript> subscriptsOf(const QString &source, bool slices)
{
    const QString m = masked(source);
    static const QRegularExpression plain = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]:]+)\\]"));
    static const QRegularExpression any = re(QStringLiteral("([^\\W\\d][\\w.]*)\\[([^\\[\\]]+)\\]"));
    QList<Subscript> out;
    auto it = (slices ? any : plain).globalMatch(m);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const QString raw = source.mid(x.capturedStart(2), x.capturedLength(2));
        int lead = 0;
        while (lead < raw.size() && raw[lead] == QLatin1Char(' '))
            ++lead;
        out << Subscript{x.captured(1), raw.trimmed(), x.capturedStart(2) + lead};
    }
    return out;
}

// Blanks do not count in comparing a subscript with the run's report of it.
QString bare(QString expr)
{
    return expr.remove(QLatin1Char(' '));
}

} // namespace

// The index past the end: which subscript (the run's report, or the line's only one), the
// sequence's length against the index, and the loop or the count that took it there.
HintAdvice indexRule(const Case &c)
{
    const QString kind = c.message.captured(1);
    const Program &p = c.program;
    Subscript s;
    const QList<Subscript> all = subscriptsOf(c.source, false);
    const RunMiss *miss = c.facts && c.facts->missed && c.facts->missed->kind == QLatin1String("index") ? &*c.facts->missed : nullptr;
    if (miss) {
        for (const Subscript &x : all)
            if (bare(x.container + QLatin1Char('[') + x.index + QLatin1Char(']')) == bare(miss->expr))
                s = x;
    } else {
        QList<Subscript> candidates;
        for (const Subscript &x : all)
            if (!isTextLiteral(x.index))
                candidates << x;
        if (candidates.size() == 1)
            s = candidates.front();
    }
    if (s.container.isEmpty())
        return HintAdvice();
    const QString &best = s.container;
    const QString &bestIndex = s.index;
    const QString what = kind == QLatin1String("string") ? QStringLiteral("metninin")
        : kind == QLatin1String("tuple")                 ? QStringLiteral("demetinin")
                                                         : QStringLiteral("listesinin");
    const QString whole = kind == QLatin1String("string") ? QStringLiteral("metnin")
        : kind == QLatin1String("tuple")                  ? QStringLiteral("demetin")
                                                          : QStringLiteral("listenin");
    QString text = QStringLiteral("«%1[%2]»: %3 %4 geçerli indeksleri 0'dan len(%3) - 1'e kadardır; %5 bu aralığın dışında kaldı.")
                       .arg(best, bestIndex, best, what, quoted(bestIndex));
    // What the run saw: the length against the index (the subscript the runner read, or the
    // container's length and the index's value where it knows them; len(x) is that length).
    std::optional<qint64> length = miss ? miss->length : (c.facts ? c.facts->lengthOf(best) : std::nullopt);
    std::optional<qint64> index = miss ? miss->index : std::nullopt;
    if (!index && c.facts) {
        bool ok = false;
        const qint64 n = c.facts->reprOf(bestIndex).value_or(QString()).toLongLong(&ok);
        if (ok)
            index = n;
        else if (bestIndex.simplified().remove(QLatin1Char(' ')) == QStringLiteral("len(%1)").arg(best))
            index = length;
    }
    if (length && index) {
        const std::optional<QString> repr = c.facts->reprOf(best);
        text += QStringLiteral(" Çalışırken %1%2 uzunluğu %3, istenen sıra %4.")
                    .arg(quoted(best), repr && repr->size() <= 30 ? QStringLiteral(" (%1)").arg(*repr) : QString(),
                         QString::number(*length), QString::number(*index));
        if (*length == 0)
            text += QStringLiteral(" %1 boş: hiç elemanı yok; kullanmadan önce bakın: if len(%2) > 0:").arg(quoted(best), best);
    }
    static const QRegularExpression lenOf = re(QStringLiteral("^len\\(\\s*([\\w.]+)\\s*\\)$"));
    if (const QRegularExpressionMatch l = lenOf.match(bestIndex); l.hasMatch() && l.captured(1) == best) {
        const CodeProposal fix = lineEdit(c, s.indexAt, int(bestIndex.size()), QStringLiteral("-1"));
        return stated(text + QStringLiteral(" len(%1) son indeksten bir fazladır: son eleman %1[len(%1) - 1], kısaca "
                                             "sıra numarası «-1» ile %1[-1].").arg(best),
                       fix, c);
    }
    static const QRegularExpression var = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*)(?![\\w(])"));
    auto vt = var.globalMatch(bestIndex);
    while (vt.hasNext()) {
        const QString v = vt.next().captured(1);
        const Loop loop = enclosingLoop(p, v);
        if (loop.line < 0)
            continue;
        if (loop.whileLoop) {
            const QString header = p.lines[loop.line].trimmed();
            QString fixed = header;
            fixed.replace(re(QStringLiteral("^while\\s+%1\\s*<=").arg(QRegularExpression::escape(v))), QStringLiteral("while %1 <").arg(v));
            return stated(text + QStringLiteral(" %1, satır %2'deki while döngüsünde %3 ile büyüyor; «<=» son turda %1'yi "
                                                 "len(%4) yapar, o sıra yoktur: «<» yeterli.")
                                      .arg(quoted(v), QString::number(loop.line + 1), quoted(header), best),
                           otherLineReads(c, loop.line, fixed), c);
        }
        text += QStringLiteral(" %1, satır %2'deki for döngüsünde range(%3) ile değer alıyor")
                    .arg(quoted(v), QString::number(loop.line + 1), loop.args);
        static const QRegularExpression plusOne = re(QStringLiteral("^len\\(\\s*([\\w.]+)\\s*\\)\\s*\\+\\s*1$"));
        const QRegularExpressionMatch po = plusOne.match(loop.args);
        if (po.hasMatch() && po.captured(1) == best && bestIndex == v) {
            QString header = p.lines[loop.line].trimmed();
            header.replace(QStringLiteral("range(%1)").arg(loop.args), QStringLiteral("range(len(%1))").arg(best));
            return stated(text + QStringLiteral("; bu aralık %1 uzunluğundan bir fazla, son turdaki sıra yoktur: «+ 1» "
                                                 "fazla, range(len(%2)) yeterli.")
                                      .arg(whole, best),
                           otherLineReads(c, loop.line, header), c);
        }
        if (loop.args.contains(QLatin1Char('+')))
            return text + QStringLiteral("; bu aralık %1 uzunluğundan fazla: range(len(%2)) yeterli.").arg(whole, best);
        if (bestIndex != v)
            return text + QStringLiteral("; son turda %1 son indeksin ötesine geçer.").arg(quoted(bestIndex));
        return text + QLatin1Char('.');
    }
    // A number the learner counts from 1 (a menu's choice) used as a sequence's index.
    if (length && index && *index == *length && isName(bestIndex)) {
        const Binding b = bindingOf(bestIndex, c);
        // Every subscript by that index is on this line: the edit mends them all.
        const QRegularExpression same = re(QStringLiteral("\\[\\s*%1\\s*\\]").arg(QRegularExpression::escape(bestIndex)));
        bool elsewhere = false;
        for (int i = 0; i < p.lines.size(); ++i)
            elsewhere = elsewhere || (i != p.failed && same.match(masked(p.lines[i])).hasMatch());
        if (b.line >= 0 && b.value.contains(QLatin1String("input(")) && !elsewhere) {
            QString line = c.source;
            // Every subscript of the line with that index counts from 1 alike.
            line.replace(same, QStringLiteral("[%1 - 1]").arg(bestIndex));
            return stated(text + QStringLiteral(" %1 kullanıcının 1'den saydığı bir sıra (satır %2'de girildi); %3 sıra "
                                                 "numaraları 0'dan başlar, bu yüzden «- 1» çıkarın: %4[%5 - 1].")
                                      .arg(quoted(bestIndex), QString::number(b.line + 1), whole, best, bestIndex),
                           lineReads(c, line), c);
        }
    }
    return text;
}

namespace {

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

} // namespace

// A key the dictionary does not have: which dictionary (the run's report, or the subscript whose
// key is the one missed), its keys, the nearest, and the count that starts before the key is there.
namespace {

// A key read by input() that is a key of the dictionary but for blanks around it or its letters'
// case, where every key is written alike (all small letters, all capitals, or each with a capital
// first): the read tidied as the keys are ("input(...).strip().lower()"). The run's list of the keys
// must be whole; empty when nothing decides it.
CodeProposal tidiedRead(const QString &index, const QString &value, const Case &c)
{
    const RunMiss *miss = c.facts && c.facts->missed && c.facts->missed->kind == QLatin1String("key") ? &*c.facts->missed : nullptr;
    if (!miss || miss->moreKeys > 0 || miss->keys.isEmpty() || miss->keyType != QLatin1String("str") || !isName(index))
        return CodeProposal();
    const Binding b = bindingOf(index, c);
    const QString read = b.value.trimmed();
    if (b.line < 0 || b.line == c.program.failed || callee(read) != QLatin1String("input")
        || operandEnd(masked(read), 0) != read.size() || bindingLines(index, c.program).size() != 1)
        return CodeProposal();
    QStringList keys;
    for (const QString &k : miss->keys) {
        if (!isTextLiteral(k))
            return CodeProposal();
        keys << unquoted(k);
    }
    const auto capitalized = [](const QString &w) { return w.left(1).toUpper() + w.mid(1).toLower(); };
    const auto all = [&](const std::function<QString(const QString &)> &f) {
        return std::all_of(keys.begin(), keys.end(), [&](const QString &k) { return f(k) == k; });
    };
    const QString typed = unquoted(value);
    QString tidy = typed.trimmed() != typed ? QStringLiteral(".strip()") : QString();
    const QString word = typed.trimmed();
    if (!keys.contains(word)) {
        const std::vector<std::pair<QString, std::function<QString(const QString &)>>> cases{
            {QStringLiteral(".lower()"), [](const QString &w) { return w.toLower(); }},
            {QStringLiteral(".upper()"), [](const QString &w) { return w.toUpper(); }},
            {QStringLiteral(".capitalize()"), capitalized}};
        QString found;
        for (const auto &[method, f] : cases)
            if (all(f) && keys.contains(f(word))) {
                found = method;
                break;
            }
        if (found.isEmpty())
            return CodeProposal();
        tidy += found;
    }
    if (tidy.isEmpty())
        return CodeProposal();
    return otherLineReads(c, b.line, QStringLiteral("%1 = %2%3").arg(index, read, tidy));
}

} // namespace

HintAdvice keyRule(const Case &c)
{
    const QString value = c.message.captured(1);
    const Program &p = c.program;
    const RunMiss *miss = c.facts && c.facts->missed && c.facts->missed->kind == QLatin1String("key") ? &*c.facts->missed : nullptr;
    QString dict, index;
    int indexAt = -1;
    for (const Subscript &x : subscriptsOf(c.source, true)) {
        if (miss && !miss->container.isEmpty()) {
            if (bare(x.container) == bare(miss->container)) {
                dict = x.container;
                index = x.index;
                indexAt = x.indexAt;
                break;
            }
            continue;
        }
        if (unquoted(x.index) == unquoted(value)) {
            dict = x.container;
            index = x.index;
            indexAt = x.indexAt;
            break;
        }
        if (dict.isEmpty() && !isTextLiteral(x.index)) {
            dict = x.container;
            index = x.index;
            indexAt = x.indexAt;
        }
    }
    if (dict.isEmpty())
        return HintAdvice();
    QString text = QStringLiteral("%1 sözlüğünde %2 anahtarı yok").arg(quoted(dict), value);
    if (!isTextLiteral(index) && !isNumberLiteral(index))
        text += QStringLiteral(" (%1 değişkeninin değeri %2)").arg(quoted(index), value);
    text += QLatin1Char('.');
    int built = -1;
    const QStringList keys = miss && !miss->keys.isEmpty() ? miss->keys : dictKeys(dict, p, &built);
    CodeProposal fix;
    if (!keys.isEmpty()) {
        text += QStringLiteral(" %1 sözlüğünün anahtarları%2: %3.")
                    .arg(dict, built >= 0 && !miss ? QStringLiteral(" (satır %1'de kuruldu)").arg(built + 1) : QString(),
                         keys.mid(0, 8).join(QStringLiteral(", ")));
        // A text key where the keys are numbers: the value was read as text.
        static const QRegularExpression number = re(QStringLiteral("^-?\\d+$"));
        const bool numberKeys = std::all_of(keys.begin(), keys.end(), [](const QString &k) { return number.match(k).hasMatch(); });
        const bool textKey = miss ? miss->keyType == QLatin1String("str") : isTextLiteral(value);
        if (numberKeys && textKey && number.match(unquoted(value)).hasMatch()) {
            text += QStringLiteral(" Anahtarlar sayı, aranan ise metin %1: sayıya çevirmek için int() gerekir.").arg(value);
            const Binding b = isName(index) ? bindingOf(index, c) : Binding();
            static const QRegularExpression read = re(QStringLiteral("^input\\((.*)\\)$"));
            if (b.line >= 0 && read.match(b.value.trimmed()).hasMatch()) {
                fix = otherLineReads(c, b.line, QStringLiteral("%1 = int(%2)").arg(index, b.value.trimmed()));
                return stated(text, fix, c);
            }
            return text;
        }
        const CodeProposal tidied = tidiedRead(index, value, c);
        if (!tidied.isEmpty())
            return stated(text + QStringLiteral(" Yazılan metin bir anahtarla yalnızca boşlukları ya da büyük-küçük harfleriyle "
                                                "ayrılıyor; okurken onu anahtarların yazılışına getirin."),
                          tidied, c);
        const QString nearest = nearestWord(keys, [&value](const QString &k) {
            const QString a = unquoted(k);
            const QString b = unquoted(value);
            if (a == b)
                return INT_MAX;
            return a.compare(b, Qt::CaseInsensitive) == 0 ? 0 : textdist::editDistance(a, b);
        });
        if (!nearest.isEmpty()) {
            text += QStringLiteral(" Yazmak istediğiniz %1 olabilir: anahtarlar büyük-küçük harfiyle birebir aynı yazılmalı.").arg(nearest);
            if (isTextLiteral(index) && indexAt >= 0 && isTextLiteral(nearest))
                return stated(text, lineEdit(c, indexAt, int(index.size()), QString(index.front()) + unquoted(nearest) + index.front()), c);
        }
    }
    static const QRegularExpression counting = re(QStringLiteral("^\\s*([\\w.]+)\\[(.+)\\]\\s*(\\+=|=\\s*\\1\\[\\2\\]\\s*\\+)\\s*(.+)$"));
    const QRegularExpressionMatch k = counting.match(c.source);
    if (k.hasMatch()) {
        fix = lineReads(c, QStringLiteral("%1[%2] = %1.get(%2, 0) + %3").arg(k.captured(1), k.captured(2), k.captured(4).trimmed()));
        return stated(text + QStringLiteral(" Bir anahtar ilk kez sayılırken henüz sözlükte yoktur: %1.get(%2, 0) yoksa 0 "
                                             "verir; ya da önce if %2 in %1 ile bakın.")
                                  .arg(k.captured(1), k.captured(2)),
                       fix, c);
    }
    if (keys.isEmpty() || !isTextLiteral(index))
        text += QStringLiteral(" Olmayabilecek bir anahtar için önce if %1 in %2 ile bakın ya da %2.get(%1) kullanın.")
                    .arg(index, dict);
    return text;
}

// One letter of a text (or an item of a tuple) given a new value: the value is built anew.
HintAdvice itemAssignmentRule(const Case &c)
{
    const QString type = c.message.captured(1);
    const QString &source = c.source;
    static const QRegularExpression assign = re(QStringLiteral("^([^\\W\\d][\\w.]*)\\[([^\\[\\]:]+)\\]\\s*=(?!=)\\s*(.+)$"));
    const QRegularExpressionMatch x = assign.match(masked(source));
    if (!x.hasMatch())
        return HintAdvice();
    const QString name = x.captured(1);
    const QString index = source.mid(x.capturedStart(2), x.capturedLength(2)).trimmed();
    const QString value = source.mid(x.capturedStart(3), x.capturedLength(3)).trimmed();
    if (type == QLatin1String("str")) {
        static const QRegularExpression negative = re(QStringLiteral("^-(\\d+)$"));
        QString rebuilt;
        if (const QRegularExpressionMatch n = negative.match(index); n.hasMatch()) {
            const int k = n.captured(1).toInt();
            rebuilt = k == 1 ? QStringLiteral("%1[:-1] + %2").arg(name, value)
                             : QStringLiteral("%1[:-%2] + %3 + %1[-%4:]").arg(name).arg(k).arg(value).arg(k - 1);
        } else {
            const QString next = isNumberLiteral(index) ? QString::number(index.toInt() + 1) : index + QStringLiteral(" + 1");
            const QString head = index == QLatin1String("0") ? QString() : QStringLiteral("%1[:%2] + ").arg(name, index);
            rebuilt = QStringLiteral("%1%2 + %3[%4:]").arg(head, value, name, next);
        }
        const QString line = QStringLiteral("%1 = %2").arg(name, rebuilt);
        const CodeProposal fix = lineReads(c, line);
        return HintAdvice(QStringLiteral("%1 bir metin; metnin bir harfi yerinde değiştirilemez. Değişmiş hâliyle yeni bir "
                                         "metin kurun: %2").arg(quoted(name), line),
                          fix);
    }
    if (type == QLatin1String("tuple")) {
        const QString text = QStringLiteral("%1 bir demet (tuple); demetin öğeleri değiştirilemez. Değiştirecekseniz onu liste "
                                            "olarak kurun (köşeli parantezle) ya da %2 = list(%2) ile listeye çevirin.")
                                 .arg(quoted(name), name);
        // Written out as a tuple on its only line: that line with square brackets.
        const Binding b = isName(name) ? bindingOf(name, c) : Binding();
        const QString list = tupleAsList(b.value);
        if (b.line < 0 || b.line == c.program.failed || list.isEmpty() || bindingLines(name, c.program).size() != 1)
            return text;
        // A pair of numbers is a point or a span, kept whole on purpose: a new pair may as well
        // have been meant as a list.
        const QStringList items = displayItems(b.value);
        if (items.size() == 2 && std::all_of(items.cbegin(), items.cend(), [](const QString &v) { return isNumberLiteral(v); }))
            return text;
        return stated(text, otherLineReads(c, b.line, QStringLiteral("%1 = %2").arg(name, list)), c);
    }
    return HintAdvice();
}

} // namespace hint

namespace hint {

namespace {

// The items of a list as the run wrote it ("['a', 'b']" -> 'a', 'b'); empty when cut or not a list.
QStringList itemsOf(const std::optional<QString> &repr)
{
    if (!repr || !repr->startsWith(QLatin1Char('[')) || repr->contains(QLatin1String("...")))
        return {};
    return displayItems(*repr);
}

} // namespace

// A value a list or a text does not hold, to remove or to find: the run's items tell what is there
// (a number given for a name's place, a text for a number, a word with its comma, a capital).
HintAdvice missingItemRule(const Case &c)
{
    const QString m = masked(c.source);
    static const QRegularExpression call = re(QStringLiteral("([^\\W\\d][\\w.]*)\\.(remove|index)\\s*\\("));
    auto it = call.globalMatch(m);
    if (!it.hasNext())
        return HintAdvice();
    const QRegularExpressionMatch x = it.next();
    if (it.hasNext())
        return HintAdvice(); // which call failed is not decided
    const QString owner = x.captured(1);
    const QString method = x.captured(2);
    const int open = x.capturedEnd(0) - 1;
    const int close = closingBracket(m, open);
    if (close < 0 || !c.facts)
        return HintAdvice();
    const QString arg = c.source.mid(open + 1, close - open - 1).trimmed();
    const std::optional<QString> ownerRepr = c.facts->reprOf(owner);
    const std::optional<QString> argRepr = isNumberLiteral(arg) || isTextLiteral(arg) ? std::optional<QString>(arg) : c.facts->reprOf(arg);
    if (!ownerRepr || !argRepr)
        return HintAdvice();
    const QString ownerType = c.facts->typeOf(owner);
    const auto edit = [&](const QString &code) { return lineEdit(c, x.capturedStart(0), close + 1 - x.capturedStart(0), code); };
    if (ownerType == QLatin1String("str") && argRepr->size() >= 2) {
        // A letter in the other case is there.
        const QString text = unquoted(*ownerRepr);
        const QString sought = unquoted(*argRepr);
        if (!text.contains(sought) && text.contains(sought.toLower()) && sought != sought.toLower())
            return stated(QStringLiteral("%1 metninde %2 yok, ama küçük harfle %3 var: büyük-küçük harf farklı sayılır; "
                                         "aramadan önce lower() ile küçük harfe çevirin.")
                              .arg(quoted(owner), *argRepr, QStringLiteral("'%1'").arg(sought.toLower())),
                          edit(QStringLiteral("%1.%2(%3.lower())").arg(owner, method, arg)), c);
        // The place is kept in a name the program compares with -1 (or below 0): find() was meant,
        // which gives -1 where index() stops the program.
        static const QRegularExpression kept = re(QStringLiteral("^([^\\W\\d]\\w*)\\s*=(?!=)"));
        const QRegularExpressionMatch k = kept.match(m);
        if (method == QLatin1String("index") && k.hasMatch()) {
            const QString n = QRegularExpression::escape(k.captured(1));
            const QRegularExpression notFound = re(QStringLiteral("(?<![\\w.])%1\\s*(?:[=!]=\\s*-\\s*1(?!\\d)|<\\s*0(?![\\d.]))|-\\s*1\\s*[=!]=\\s*%1(?!\\w)").arg(n));
            const Program &p = c.program;
            for (int i = p.failed + 1; i >= 1 && i < p.lines.size(); ++i)
                if (notFound.match(masked(p.lines[i])).hasMatch())
                    return stated(QStringLiteral("%1 metninde %2 yok: index() bulamayınca programı durdurur. Program satır %3'te "
                                                 "%4 değerini -1 ile karşılaştırıyor; bulamayınca -1 veren find() kullanılmalı.")
                                      .arg(quoted(owner), *argRepr).arg(i + 1).arg(quoted(k.captured(1))),
                                  edit(QStringLiteral("%1.find(%2)").arg(owner, arg)), c);
        }
        return HintAdvice();
    }
    const QStringList items = itemsOf(ownerRepr);
    if (items.isEmpty())
        return HintAdvice();
    static const QRegularExpression number = re(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const bool numbers = std::all_of(items.begin(), items.end(), [](const QString &i) { return number.match(i).hasMatch(); });
    const bool texts = std::all_of(items.begin(), items.end(), [](const QString &i) { return isTextLiteral(i); });
    // remove(0) in a list of names: the first item was meant, by its place.
    if (method == QLatin1String("remove") && texts && isNumberLiteral(arg))
        return stated(QStringLiteral("%1 listesinde %2 diye bir değer yok: remove() değerin kendisini siler, sıra "
                                     "numarasını değil. %2. sıradakini çıkarmak için pop(%2) kullanılır.")
                          .arg(quoted(owner), arg),
                      edit(QStringLiteral("%1.pop(%2)").arg(owner, arg)), c);
    // A number read as text, sought among numbers.
    if (numbers && isName(arg) && (argRepr->startsWith(QLatin1Char('\'')) || argRepr->startsWith(QLatin1Char('"')))
        && number.match(unquoted(*argRepr)).hasMatch())
        return stated(QStringLiteral("%1 listesinde sayılar var, aranan %2 ise bir metin (%3): metin sayıya eşit sayılmaz; "
                                     "önce int() ile sayıya çevirin.")
                          .arg(quoted(owner), quoted(arg), *argRepr),
                      edit(QStringLiteral("%1.%2(int(%3))").arg(owner, method, arg)), c);
    // The word is there with its punctuation ("Python,"): split() leaves it on the word.
    if (texts && argRepr->size() >= 2) {
        const QString sought = unquoted(*argRepr);
        for (const QString &item : items) {
            const QString i = unquoted(item);
            if (i != sought && i.startsWith(sought) && i.size() == sought.size() + 1 && !i.back().isLetterOrNumber())
                return QStringLiteral("%1 listesinde %2 değil %3 var: split() boşluklardan böler, noktalama işaretini "
                                      "(«%4») kelimeden ayırmaz.")
                    .arg(quoted(owner), *argRepr, item, i.back());
            if (i != sought && i.compare(sought, Qt::CaseInsensitive) == 0)
                return QStringLiteral("%1 listesinde %2 değil %3 var: büyük-küçük harf farklı sayılır.").arg(quoted(owner), *argRepr, item);
        }
    }
    return HintAdvice();
}

} // namespace hint
