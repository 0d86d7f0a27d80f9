#include "tracebackexplainer.h"

#include <QRegularExpression>

#include "diagnostic.h"
#include "pystr.h"

namespace {

const QStringList &typeStrList()
{
    static const QStringList list{
        QStringLiteral("\"str\""),   QStringLiteral("\"int\""),       QStringLiteral("\"float\""),
        QStringLiteral("\"complex\""), QStringLiteral("\"list\""),    QStringLiteral("\"tuple\""),
        QStringLiteral("\"range\""), QStringLiteral("\"dict\""),      QStringLiteral("\"set\""),
        QStringLiteral("\"frozenset\""), QStringLiteral("\"bool\""),  QStringLiteral("\"bytes\""),
        QStringLiteral("\"bytearray\""), QStringLiteral("\"memoryview\"")};
    return list;
}

// str.isdigit() for a word: non-empty, every character a digit.
bool isDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

[[noreturn]] void fail(const QString &why)
{
    throw DiagnosticsError(why);
}

QString takeFront(QStringList &list, const char *mark)
{
    if (list.isEmpty())
        fail(QStringLiteral("'%1' işaretine değer kalmadı").arg(QLatin1String(mark)));
    return list.takeFirst();
}

} // namespace

QString tidyWord(const QString &word)
{
    QString w = word;
    if (w.contains(QLatin1Char(',')))
        w.remove(QLatin1Char(','));
    if (w.contains(QLatin1Char(';')))
        w.remove(QLatin1Char(';'));
    if (w.startsWith(QLatin1Char('(')))
        w.remove(0, 1);
    if (w.endsWith(QLatin1Char(']')))
        w.chop(1);
    if (w.contains(QLatin1Char(':')))
        w.remove(QLatin1Char(':'));
    // A called name keeps its parentheses ("f()," is filed as "f()").
    if (w.endsWith(QLatin1Char(')')) && !w.endsWith(QLatin1String("()")))
        w.chop(1);
    return w;
}

TracebackValues fileWordLineValues(const QString &wordLine)
{
    TracebackValues v;
    for (const QString &raw : pystr::split(wordLine, QStringLiteral(" "))) {
        const QString w = tidyWord(raw);
        if (w.endsWith(QLatin1String("()"))) {
            v.funcList.append(w);
            continue;
        }
        const QStringList halves = w.split(QLatin1Char('-'));
        if (halves.size() == 2) {
            if (isDigits(halves.at(0)) && isDigits(halves.at(1))) {
                v.numList.append(halves.at(0));
                v.numList.append(halves.at(1));
            }
            continue;
        }
        if (isDigits(w))
            v.numList.append(w);
        else if (typeStrList().contains(w))
            v.tyList.append(w);
        else if (w.startsWith(QLatin1Char('\'')) && w.endsWith(QLatin1Char('\'')))
            v.apostropheList.append(w);
        else if (w.startsWith(QLatin1Char('"')) && w.endsWith(QLatin1Char('"')))
            v.doubleList.append(w);
    }
    return v;
}

QString fillMarks(const QString &turkish, TracebackValues &values)
{
    QString explanation;
    for (QString word : pystr::split(turkish, QStringLiteral(" "))) {
        const bool comma = word.contains(QLatin1Char(','));
        const bool semicolon = word.contains(QLatin1Char(';'));
        word.remove(QLatin1Char(','));
        word.remove(QLatin1Char(';'));
        if (word == QLatin1String("func()")) {
            explanation += takeFront(values.funcList, "func()");
        } else if (word.contains(QLatin1String("##"))) {
            if (values.numList.isEmpty())
                fail(QStringLiteral("'##' işaretine değer kalmadı"));
            word.replace(word.lastIndexOf(QLatin1Char('#')), 1, values.numList.first());
            explanation += word;
        } else if (word.contains(QLatin1Char('#'))) {
            word.replace(QLatin1Char('#'), takeFront(values.numList, "#"));
            explanation += word;
        } else if (word == QLatin1String("(\"\"")) {
            explanation += QLatin1Char('(') + takeFront(values.tyList, "(\"\"");
        } else if (word == QLatin1String("''")) {
            explanation += takeFront(values.apostropheList, "''");
        } else if (word == QLatin1String("\"\"")) {
            explanation += takeFront(values.doubleList, "\"\"");
        } else {
            explanation += word;
        }
        explanation += QLatin1Char(' ');
        if (comma) {
            explanation.chop(1);
            explanation += QLatin1String(", ");
        }
        if (semicolon) {
            explanation.chop(1);
            explanation += QLatin1String("; ");
        }
    }
    explanation.chop(1);
    return explanation;
}

TracebackExplanation explainTraceback(const QString &message, const RuntimeErrorList &rows,
                                      const std::function<QString(const QVariant &key)> &lookupTemplate)
{
    const QStringList pieces = message.split(QLatin1Char('\n'));
    const QStringList lines = pystr::splitlines(message);
    TracebackExplanation result;

    // 1. The source line: the piece after the innermost frame's "File" line.
    bool found = false;
    QString previous;
    for (int i = pieces.size() - 1; i >= 0; --i) {
        const QString &piece = pieces.at(i);
        // A frame's position line: `File "<path>", line N, in <name>`. The quote keeps an
        // error line such as "FileNotFoundError: ..." from being taken for one.
        if (pystr::lstrip(piece).startsWith(QLatin1String("File \""))) {
            const QStringList fields = piece.split(QLatin1Char(','));
            if (fields.size() < 2 || pystr::split(fields.at(1), QStringLiteral(" ")).size() < 3)
                fail(QStringLiteral("\"File\" satırı okunamadı"));
            result.errorValue = pystr::strip(previous);
            found = true;
            break;
        }
        previous = piece;
    }

    // 2. The value lists from the word line (the piece before the last one).
    if (pieces.size() < 2)
        fail(QStringLiteral("Hata metni çok kısa"));
    TracebackValues values = fileWordLineValues(pieces.at(pieces.size() - 2));

    // 3. N from the position line.
    if (lines.size() < 2)
        fail(QStringLiteral("Hata metninde konum satırı yok"));
    static const QRegularExpression lineNumber(QStringLiteral("line (\\d+)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = lineNumber.match(lines.at(1));
    if (!m.hasMatch())
        fail(QStringLiteral("Hata metninde satır numarası yok"));
    bool ok = false;
    result.positionLine = pystr::toInt(m.captured(1), &ok);
    if (!ok)
        fail(QStringLiteral("Satır numarası okunamadı"));
    const QString errorLine = lines.last();

    // 4. The first row that fits.
    const RuntimeErrorRow *fitting = nullptr;
    for (const RuntimeErrorRow &row : rows) {
        if (row.isEmpty())
            continue;
        if (patternFits(row.at(0).toString(), errorLine)) {
            fitting = &row;
            break;
        }
    }
    const QVariant key = fitting ? fitting->value(1) : QVariant();
    const QVariant turkishValue = fitting ? fitting->value(2) : QVariant();

    // 5. Words of the template that the error line replaces in the Turkish text.
    QString turkish = turkishValue.type() == QVariant::String ? turkishValue.toString() : QString();
    if (fitting && !key.isNull()) {
        QString templ = lookupTemplate(key);
        templ.replace(QLatin1String("(#-#: )"), QLatin1String("(#-#:)"));
        const QStringList templateWords = pystr::split(templ);
        const QStringList errorWords = pystr::split(errorLine);
        for (int i = 0; i < templateWords.size(); ++i) {
            if (i >= errorWords.size())
                fail(QStringLiteral("Hata satırı şablondan kısa"));
            const QString &tw = templateWords.at(i);
            if (tw != errorWords.at(i)) {
                const int at = turkish.indexOf(tw);
                if (at >= 0)
                    turkish.replace(at, tw.size(), errorWords.at(i));
            }
        }
    }

    // 6. The mark words.
    if (!fitting || turkishValue.isNull() || turkishValue.type() != QVariant::String)
        fail(QStringLiteral("Bu hata için açıklama yok"));
    result.explanation = fillMarks(turkish, values);

    // 7. What the list shows. The source line exists only when a "File" line was found.
    if (!found)
        fail(QStringLiteral("Hata metninde \"File\" satırı yok"));
    result.shown = result.errorValue + QLatin1Char('\n') + result.explanation;

    // The error-log row names the exception (for a traceback of one frame this is also the
    // fourth piece up to its colon).
    if (pieces.size() < 4)
        fail(QStringLiteral("Hata metni çok kısa"));
    const int colon = errorLine.indexOf(QLatin1Char(':'));
    result.rule = colon >= 0 ? errorLine.left(colon) : errorLine;
    return result;
}
