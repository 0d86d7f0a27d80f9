#include "hintrules.h"

// The sequence family: a number where a sequence is needed (len, a loop), a sequence where range
// needs a number, a dictionary or set changed while a loop goes over it.
namespace hint {

namespace {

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

// A number where a sequence is needed (len(), a for loop, in): which value it is and what was meant.
QString numberAsSequenceHint(const QString &type, const QString &source, const Program &p)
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

} // namespace

QString rangeArgumentRule(const Case &c)
{
    return rangeHint(c.message.captured(1), c.source);
}

QString changedInLoopRule(const Case &c)
{
    return iterationHint(c.source, c.program);
}

QString numberAsSequenceRule(const Case &c)
{
    return numberAsSequenceHint(c.message.captured(1).isEmpty() ? c.message.captured(2) : c.message.captured(1),
                                c.source, c.program);
}

} // namespace hint
