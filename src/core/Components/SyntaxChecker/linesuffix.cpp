/*
 * Scans the text once and rewrites the suffix after each line number, copying everything between
 * the matches unchanged.
 */
#include "linesuffix.h"

#include <QRegularExpression>

QString lineSuffixes(const QString &text)
{
    static const QRegularExpression at(QStringLiteral("([Ss]atır (\\d+))'([dt])([ea])(n|ki)?(?!\\w)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    static const char *const ones[] = {"", "de", "de", "te", "te", "te", "da", "de", "de", "da"};
    static const char *const tens[] = {"", "da", "de", "da", "ta", "de", "ta", "te", "de", "da"};
    QString out;
    int from = 0;
    auto it = at.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        const qlonglong n = x.captured(2).toLongLong();
        // The last spoken word decides: 14 takes ones[4], "te"; 40 ends in 0 and takes tens[4],
        // "ta"; 100 and 1000 take "de"; 0 and whole millions take "da".
        const char *suffix = n % 10 ? ones[n % 10] : n % 100 ? tens[(n / 10) % 10] : (n % 1000000 ? "de" : "da");
        out += text.mid(from, x.capturedStart(0) - from) + x.captured(1) + QLatin1Char('\'')
            + QString::fromLatin1(suffix) + x.captured(5);
        from = x.capturedEnd(0);
    }
    return out + text.mid(from);
}
