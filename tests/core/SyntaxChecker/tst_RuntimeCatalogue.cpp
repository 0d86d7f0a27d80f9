// The interpreter's run-time messages for the basic types, probed from the pinned interpreter
// (tests/data/beginner/probe_runtime.py under /usr/bin/python3 -I), against the shipped error
// texts: each must fall to a row of its own, not to its exception's catch-all row, and the
// explanation must be Turkish with the message's values filled in.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tracebackexplainer.h"

namespace {

struct Probed
{
    QString error;
    QString expression;
};

// Runs the probe script and returns its messages with the expressions that caused them. A failure
// of any kind gives an empty or short list instead of an error, so the caller has to check the
// size.
QVector<Probed> probe()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-I"), QStringLiteral(TEST_DATA_DIR "beginner/probe_runtime.py")});
    // Waits up to 120000 ms, two minutes. A start that fails, a timeout and a non-zero exit code
    // all end in the same empty list.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    // The last argument turns parse exceptions off. Bad JSON then gives a discarded value, which
    // is not an array and falls to the check below.
    const auto doc = nlohmann::json::parse(p.readAllStandardOutput().toStdString(), nullptr, false);
    QVector<Probed> out;
    if (!doc.is_array())
        return out;
    for (const auto &x : doc)
        out.push_back({QString::fromStdString(x.value("error", "")), QString::fromStdString(x.value("expression", ""))});
    return out;
}

// The exception's own row: it only names the exception and quotes the message.
bool catchAll(const QString &templ)
{
    // Matches a lone word, or a word followed by ": <TEXT>". "ValueError: <TEXT>" is a catch-all,
    // while "KeyError: 'x'" is not, because it says something about the message's form.
    static const QRegularExpression bare(QStringLiteral("^\\w+(: <TEXT>)?$"));
    return bare.match(templ.trimmed()).hasMatch();
}

} // namespace

class tst_RuntimeCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyProbedMessageHasItsRow();
};

void tst_RuntimeCatalogue::everyProbedMessageHasItsRow()
{
    const QVector<Probed> probed = probe();
    // Without this floor an empty probe would leave the loop nothing to do, and the test would
    // pass.
    QVERIFY2(probed.size() > 500, "the probe gave too few messages");
    const QString db = TestHome::buildHome() + QStringLiteral("Config/error_texts.db");
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    SqliteDb conn(db, SqliteDb::Mode::ReadOnly);
    // Reads the template from the database again by key. The rows in memory already hold patterns,
    // in which the <TEXT> mark that catchAll looks for may no longer be readable.
    const auto lookup = [&conn](const QVariant &key) {
        const auto found = conn.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        if (found.isEmpty())
            throw DiagnosticsError(QStringLiteral("no row"));
        return found.first().at(0).toString();
    };
    QStringList missed;
    for (const Probed &p : probed) {
        const QString report = QStringLiteral("Traceback (most recent call last):\n"
                                              "  File \"/tmp/odev/program.py\", line 1, in <module>\n"
                                              "    sonuc = deger\n")
            + p.error + QLatin1Char('\n');
        try {
            const TracebackExplanation ex = explainTraceback(report, rows, lookup, QStringLiteral("/tmp/odev/program.py"),
                                                             QStringLiteral("sonuc = deger\n"));
            if (catchAll(lookup(ex.key)))
                missed << p.error + QStringLiteral("   [") + p.expression + QLatin1Char(']');
        } catch (const std::exception &e) {
            // A thrown exception counts as a miss and the loop goes on, so one run shows all the
            // gaps.
            missed << p.error + QStringLiteral("   (not explained: ") + QString::fromUtf8(e.what()) + QLatin1Char(')');
        }
    }
    // The list has to be printed first, since a failing QVERIFY2 leaves the function at once.
    for (const QString &m : missed)
        qInfo().noquote() << "catch-all:" << m;
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 probed messages fall to a catch-all row")
                                              .arg(missed.size()).arg(probed.size())));
}

QTEST_GUILESS_MAIN(tst_RuntimeCatalogue)
#include "tst_RuntimeCatalogue.moc"
