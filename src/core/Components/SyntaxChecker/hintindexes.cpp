#include "hintrules.h"

// The index and key family: an index past a sequence's end, a key a dictionary does not have, an
// item of a text or a tuple given a new value.
namespace hint {

namespace {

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

// One letter of a text (or an item of a tuple) given a new value: the value is built anew.
QString itemAssignmentHint(const QString &type, const QString &source)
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

} // namespace

QString indexRule(const Case &c)
{
    return indexHint(c.message.captured(1), c.source, c.program);
}

QString keyRule(const Case &c)
{
    return keyHint(c.message.captured(1), c.source, c.program);
}

QString itemAssignmentRule(const Case &c)
{
    return itemAssignmentHint(c.message.captured(1), c.source);
}

} // namespace hint
