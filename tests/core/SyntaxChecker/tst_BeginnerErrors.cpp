// Small beginner programs, run for real by tests/data/beginner/generate.sh, their error reports
// stored: every report gets a row of the shipped error texts and names Python's own line.
#include <QtTest>

#include <QDir>
#include <QRegularExpression>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tracebackexplainer.h"

namespace {
const QString kFolder = QStringLiteral("/home/ogrenci/odev/");

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Python's line: the last frame in the program's own file.
int pythonLine(const QString &report, const QString &file)
{
    static const QRegularExpression frame(QStringLiteral("File \"([^\"]*)\", line (\\d+)"));
    int line = 0;
    for (auto it = frame.globalMatch(report); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == file)
            line = m.captured(2).toInt();
    }
    return line;
}
} // namespace

class tst_BeginnerErrors : public QObject
{
    Q_OBJECT

private slots:
    void everyReportExplained();
};

void tst_BeginnerErrors::everyReportExplained()
{
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    const auto lookup = [&db](const QVariant &key) {
        SqliteDb conn(db, SqliteDb::Mode::ReadOnly);
        const auto found = conn.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        if (found.isEmpty())
            throw DiagnosticsError(QStringLiteral("no row"));
        return found.first().at(0).toString();
    };

    const QDir programs(QStringLiteral(TEST_DATA_DIR "beginner/programs"));
    const QStringList names = programs.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 100);
    QStringList faults;
    int explained = 0;
    for (const QString &name : names) {
        const QString base = name.chopped(3);
        const QString report = readText(QStringLiteral(TEST_DATA_DIR "beginner/tracebacks/%1.txt").arg(base));
        const QString file = kFolder + name;
        const int line = pythonLine(report, file);
        if (report.isEmpty() || line == 0) {
            faults.append(base + QStringLiteral(": no stored report naming the program"));
            continue;
        }
        try {
            const TracebackExplanation ex = explainTraceback(report, rows, lookup, file);
            if (ex.positionLine != line)
                faults.append(QStringLiteral("%1: line %2, Python names %3").arg(base).arg(ex.positionLine).arg(line));
            else if (ex.explanation.isEmpty() || ex.explanation.contains(QLatin1Char('@')))
                faults.append(QStringLiteral("%1: unfilled text %2").arg(base, ex.explanation));
            else
                ++explained;
        } catch (const std::exception &e) {
            faults.append(QStringLiteral("%1: raw text (%2) for %3")
                              .arg(base, QString::fromUtf8(e.what()), report.trimmed().section(QLatin1Char('\n'), -1)));
        }
    }
    qInfo("beginner errors: %d of %d reports explained with a specific row on Python's line (%.1f%%)", explained,
          int(names.size()), 100.0 * explained / names.size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_GUILESS_MAIN(tst_BeginnerErrors)
#include "tst_BeginnerErrors.moc"
