/*
 * Runs pycodestyle on one file and splits its text report into parallel lists. getString starts a
 * new run at each call and stores nothing; getListFromString is static and works on a text passed
 * to it, so a report can be parsed without running the tool.
 */
#include "pycodechecker.h"

#include "checkertool.h"

namespace {

const char *const pycodestyleScript =
    "import sys\n"
    "import pycodestyle\n"
    "sys.stdout.reconfigure(encoding='utf-8', errors='surrogateescape', newline='\\n')\n"
    "pycodestyle.Checker(sys.argv[1]).check_all()\n";

// Accepts ASCII digits alone, unlike QChar::isDigit, and refuses an empty field such as the one in
// "a.py::1:".
bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

PyCodeChecker::PyCodeChecker(const QString &filename, const QString &folder)
    : m_filename(filename)
    , m_folder(folder)
{
}

QString PyCodeChecker::getString() const
{
    return QString::fromUtf8(checkertool::runScript(QStringLiteral("pycodestyle"),
                                                    QString::fromLatin1(pycodestyleScript), {m_filename},
                                                    m_folder, QByteArray()));
}

PyCodeChecker::Lists PyCodeChecker::getListFromString(const QString &text, const QString &filename)
{
    QStringList lineList;
    QStringList cursorList;
    QStringList textList;
    QStringList pieces = text.split(QLatin1Char('\n'));
    // split gives at least one piece even for an empty text, so there is something to remove.
    pieces.removeLast(); // whatever follows the last line feed
    const QString prefix = filename + QLatin1Char(':');
    for (const QString &piece : qAsConst(pieces)) {
        int afterName;
        if (!filename.isEmpty()) {
            if (!piece.startsWith(prefix))
                continue;
            afterName = prefix.size();
        } else {
            const int colon = piece.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            afterName = colon + 1;
        }
        const int second = piece.indexOf(QLatin1Char(':'), afterName);
        if (second < 0)
            continue;
        const int third = piece.indexOf(QLatin1Char(':'), second + 1);
        if (third < 0)
            continue;
        // For "a.py:3:80: E501 x" with the name given, afterName is 5, second is 6 and third is 9:
        // the line is "3", the column "80" and the text " E501 x".
        const QString line = piece.mid(afterName, second - afterName);
        const QString column = piece.mid(second + 1, third - second - 1);
        if (!allDigits(line) || !allDigits(column))
            continue;
        // The three lists grow together, after all checks have passed, so one index names the same
        // finding in each.
        lineList << line;
        cursorList << column;
        textList << piece.mid(third + 1);
    }
    return {lineList, cursorList, textList};
}
