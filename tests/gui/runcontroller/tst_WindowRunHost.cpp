// The main window as the host of a run's poll: a traceback of the editor that ran reaches the
// window's own error list, error log and activity log.
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTimer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QtTest>

#include "SyntaxCheck.h"
#include "activitylog.h"
#include "chatbotview.h"
#include "codeeditor.h"
#include "errorconsole.h"
#include "filesfixture.h"
#include "mainwindowprobe.h"
#include "tabwidget.h"
#include "configuration.h"
#include "machineid.h"
#include "runpoll.h"
#include "talvo.h"
#include "testhome.h"

using nlohmann::ordered_json;

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A private program folder and learner home whose type checker is the tests' fake, reporting
// `report` (a JSON text).
struct RunHome {
    QTemporaryDir userHome;
    QByteArray oldHome = qgetenv("HOME");
    std::unique_ptr<TestHome> home;

    bool set(const QByteArray &report, int exitCode, const QString &chat = QStringLiteral("False"))
    {
        if (!userHome.isValid())
            return false;
        qputenv("HOME", QFile::encodeName(userHome.path()));
        home = std::make_unique<TestHome>();
        if (!home->isValid())
            return false;
        IniContent ini = Configuration().setStandard();
        ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        ini.set(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), chat);
        Configuration::writeFile(ini);
        const QString checker = home->file(QStringLiteral("Bin/pyright-linux"));
        QFile::remove(checker);
        if (!QFile::copy(QStringLiteral(TEST_DATA_DIR "diag/fakechecker.sh"), checker)
            || !QFile::setPermissions(checker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        const QString path = home->file(QStringLiteral("rapor.json"));
        if (!write(path, report))
            return false;
        qputenv("FAKE_CHECKER_MODE", "report");
        qputenv("FAKE_CHECKER_REPORT", QFile::encodeName(path));
        qputenv("FAKE_CHECKER_EXIT", QByteArray::number(exitCode));
        return true;
    }
    // The checker waits for the file `go` before it reports.
    void holdChecker(const QString &go)
    {
        qputenv("FAKE_CHECKER_WAIT_FOR", QFile::encodeName(go));
        qputenv("FAKE_CHECKER_WAITED", QFile::encodeName(go + QStringLiteral(".beklendi")));
    }
    ~RunHome()
    {
        for (const char *name : {"FAKE_CHECKER_MODE", "FAKE_CHECKER_REPORT", "FAKE_CHECKER_EXIT",
                                 "FAKE_CHECKER_WAIT_FOR", "FAKE_CHECKER_WAITED"})
            qunsetenv(name);
        home.reset();
        qputenv("HOME", oldHome);
    }
};

// A finding of line `line` (0-based) of every file checked.
QByteArray reportOf(const QString &message, int line, const QString &rule = QString())
{
    ordered_json d{{"file", "/x.py"},
                   {"severity", "error"},
                   {"message", message.toStdString()},
                   {"range", {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", 1}}}}}};
    if (!rule.isEmpty())
        d["rule"] = rule.toStdString();
    const ordered_json r{{"generalDiagnostics", ordered_json::array({d})}, {"summary", {{"errorCount", 1}}}};
    return QByteArray::fromStdString(r.dump());
}

QStringList listedRows(const MainWindow &w)
{
    const QTableWidget *table = MainWindowProbe::errorList(w)->tableWidget;
    QStringList rows;
    for (int i = 0; i < table->rowCount(); ++i)
        rows << table->item(i, 1)->text();
    return rows;
}

// The window's check of `editor`, to its end.
bool checked(MainWindow &w, CodeEditor *editor)
{
    RunHost &host = w;
    std::optional<bool> applied;
    host.check(editor, {}, [&](bool a) { applied = a; });
    QElapsedTimer t;
    t.start();
    while (!applied && t.elapsed() < 60000)
        QTest::qWait(20);
    return applied.value_or(false);
}

} // namespace

class tst_WindowRunHost : public QObject
{
    Q_OBJECT
private slots:
    void tracebackReachesTheWindowsLists();
    void aClearedStatusLineLeavesNoTimer();
    void syntaxSlipIsOneRowOfTheWalk();
    void passEndsAfterATabSwitch();
    void closedTabsRowsLeave_data();
    void closedTabsRowsLeave();
};

void tst_WindowRunHost::tracebackReachesTheWindowsLists()
{
    QTemporaryDir userHome;
    QVERIFY(userHome.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(userHome.path()));
    {
        TestHome home;
        QVERIFY(home.isValid());
        IniContent ini = Configuration().setStandard();
        ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        ini.set(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), QStringLiteral("False"));
        Configuration::writeFile(ini);
        // A checker that finds nothing, as for a program that only fails when it runs.
        const QString checker = home.file(QStringLiteral("Bin/pyright-linux"));
        QFile::remove(checker);
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "diag/fakechecker.sh"), checker));
        QVERIFY(QFile::setPermissions(checker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString report = home.file(QStringLiteral("temiz.json"));
        QVERIFY(write(report, R"({"generalDiagnostics": [], "summary": {"errorCount": 0}})"));
        qputenv("FAKE_CHECKER_MODE", "report");
        qputenv("FAKE_CHECKER_REPORT", QFile::encodeName(report));
        qputenv("FAKE_CHECKER_EXIT", "0");

        activitylog::resetForTesting();
        machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
        QString activity;
        const QString file = home.file(QStringLiteral("bolme.py"));
        QVERIFY(write(file, "x = 1 / 0\n"));
        {
            MainWindow w;
            activity = activitylog::file_to_write(); // the window's start begins it
            QVERIFY(w.openFile(file));
            QObject *editor = static_cast<ExamHost &>(w).currentEditor();
            QVERIFY(qobject_cast<CodeEditor *>(editor));
            RunHost &host = w;
            // The pass runs off the GUI thread; its result comes back through the event loop.
            bool started = false;
            std::optional<bool> applied;
            host.check(qobject_cast<CodeEditor *>(editor), [&] { started = true; }, [&](bool a) {
                QVERIFY(started); // the checker's start is told first
                applied = a;
            });
            QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 60000);
            QVERIFY(*applied);
            QCOMPARE(host.checkerState(), 2);
            QCOMPARE(host.runFileName(editor), file);

            RunState state;
            const QString errorFile = home.file(QStringLiteral("hata.txt"));
            const QString dataset = home.file(QStringLiteral("Data/CodeDataset"));
            RunPoll poll(errorFile, file, dataset, &state, &host, editor);
            QVERIFY(write(errorFile, "Traceback (most recent call last):\n"
                                     "  File \"bolme.py\", line 1, in <module>\n"
                                     "ZeroDivisionError: division by zero\n"));
            // The explanation too: the poll waits for it, then stops.
            QTRY_VERIFY_WITH_TIMEOUT(!poll.tick(), 60000);
            QCOMPARE(host.errorCount(), 1);
            QVERIFY(host.errorsListed());
            QCOMPARE(state.activeErrorCount, 1);
        }
        // The explained error's record, among the window's own.
        const ordered_json records = ordered_json::parse(read(activity).toStdString());
        const auto hata = std::find_if(records.begin(), records.end(), [](const ordered_json &r) {
            return r.at("action") == "Hata";
        });
        QVERIFY2(hata != records.end(), read(activity).constData());
        QCOMPARE(QString::fromStdString(hata->at("hata listesi").at("hata_1").at("satir").get<std::string>()),
                 QStringLiteral("1"));
        activitylog::resetForTesting();
        machineid::setHardwareAddressForTesting(std::nullopt);
        qunsetenv("FAKE_CHECKER_MODE");
        qunsetenv("FAKE_CHECKER_REPORT");
        qunsetenv("FAKE_CHECKER_EXIT");
    }
    qputenv("HOME", oldHome);
}

// A clean check clears the status line with a short timeout; nothing of it may go on firing.
void tst_WindowRunHost::aClearedStatusLineLeavesNoTimer()
{
    TestHome home;
    QVERIFY(home.isValid());
    Configuration::writeFile(Configuration().setStandard());
    MainWindow w;
    auto *bar = w.findChild<QStatusBar *>();
    QVERIFY(bar);
    RunHost &host = w;
    const auto activeTimers = [bar] {
        const QList<QTimer *> timers = bar->findChildren<QTimer *>();
        return std::count_if(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
    };
    host.tell(QStringLiteral("Kodlar denetleniyor…"), 120000);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Kodlar denetleniyor…"));
    host.tell(QString(), 1);
    QCOMPARE(bar->currentMessage(), QString());
    // Past the timeout a left timer would still be running; a cleared line has none.
    QTest::qWait(50);
    QCOMPARE(activeTimers(), 0);
    // A message with its own time still goes by itself.
    host.tell(QStringLiteral("Program çalıştı."), 20);
    QTRY_COMPARE(bar->currentMessage(), QString());
    QCOMPARE(activeTimers(), 0);
}

// A bracket left open: the pass lists the interpreter's compile report in place of the checker's
// parse finding, the run stops on the same report, and the list and the walk-through hold one
// error.
void tst_WindowRunHost::syntaxSlipIsOneRowOfTheWalk()
{
    RunHome h;
    QVERIFY(h.set(reportOf(QStringLiteral("\"(\" was not closed"), 0), 1, QStringLiteral("True")));
    const QString file = h.home->file(QStringLiteral("selam.py"));
    QVERIFY(write(file, "print(\"Merhaba\"\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    auto *editor = qobject_cast<CodeEditor *>(static_cast<ExamHost &>(w).currentEditor());
    QVERIFY(editor);
    QVERIFY(checked(w, editor));
    RunHost &host = w;
    QCOMPARE(host.errorCount(), 1);

    RunState state;
    state.styntaxError = true;
    const QString errorFile = h.home->file(QStringLiteral("hata.txt"));
    RunPoll poll(errorFile, file, h.home->file(QStringLiteral("Data/CodeDataset")), &state, &host, editor);
    QVERIFY(write(errorFile, QStringLiteral("  File \"%1\", line 1\n    print(\"Merhaba\"\n         ^\n"
                                            "SyntaxError: '(' was never closed\n").arg(file).toUtf8()));
    QTRY_VERIFY_WITH_TIMEOUT(!poll.tick(), 60000);
    QCOMPARE(host.errorCount(), 1);
    QCOMPARE(listedRows(w).size(), 1);
    QCOMPARE(MainWindowProbe::errorList(w)->message->front().severity, QStringLiteral("runtime error"));
    const QTextBrowser *chat = MainWindowProbe::chatPanel(w)->textEdit_message;
    QTRY_VERIFY_WITH_TIMEOUT(chat->toPlainText().contains(QStringLiteral("adet hata")), 30000);
    QVERIFY2(chat->toPlainText().contains(QStringLiteral("Yazdığınız kodlarda 1 adet hata")), qPrintable(chat->toPlainText()));
}

// The learner switched tabs while the pass ran: the checked tab gets its rows, the current tab
// keeps its own, and the checked tab's rows are listed when it is shown again.
void tst_WindowRunHost::passEndsAfterATabSwitch()
{
    RunHome h;
    QVERIFY(h.set(reportOf(QStringLiteral("birinci bulgu"), 0, QStringLiteral("reportUndefinedVariable")), 1));
    const QString first = h.home->file(QStringLiteral("birinci.py"));
    const QString second = h.home->file(QStringLiteral("ikinci.py"));
    QVERIFY(write(first, "print(a)\n"));
    QVERIFY(write(second, "print(b)\n"));
    MainWindow w;
    QVERIFY(w.openFile(first));
    QPointer<CodeEditor> firstTab = w.documentTabs()->currentEditor();
    QVERIFY(checked(w, firstTab));
    QCOMPARE(listedRows(w).size(), 1);
    const QStringList firstRows = listedRows(w);
    QVERIFY(w.openFile(second));
    QPointer<CodeEditor> secondTab = w.documentTabs()->currentEditor();
    QVERIFY(secondTab && secondTab != firstTab);
    QVERIFY(listedRows(w).isEmpty());

    // The second tab's check, held until the learner is back on the first tab.
    const QString go = h.home->file(QStringLiteral("devam"));
    h.holdChecker(go);
    QVERIFY(write(h.home->file(QStringLiteral("rapor.json")), reportOf(QStringLiteral("ikinci bulgu"), 0,
                                                                      QStringLiteral("reportUndefinedVariable"))));
    RunHost &host = w;
    std::optional<bool> applied;
    host.check(secondTab, {}, [&](bool a) { applied = a; });
    w.documentTabs()->setCurrentIndex(w.documentTabs()->indexOf(firstTab));
    QCOMPARE(listedRows(w), firstRows);
    QVERIFY(write(go, ""));
    QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 60000);
    QVERIFY(*applied);
    QCOMPARE(listedRows(w), firstRows);
    QCOMPARE(MainWindowProbe::errorList(w)->textPad.data(), firstTab.data());
    const writeLog *diagnostics = MainWindowProbe::diagnostics(w);
    QVERIFY(diagnostics->hasStoredDiagnostics(secondTab));
    w.documentTabs()->setCurrentIndex(w.documentTabs()->indexOf(secondTab));
    QCOMPARE(listedRows(w).size(), 1);
    QVERIFY2(listedRows(w).front() != firstRows.front(), qPrintable(listedRows(w).front()));
}

void tst_WindowRunHost::closedTabsRowsLeave_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the last tab closed") << "close";
    QTest::newRow("checked, then closed by the one-tab-per-file rule") << "rule";
}

// Rows of a tab that closed leave the error list with it.
void tst_WindowRunHost::closedTabsRowsLeave()
{
    QFETCH(QString, how);
    RunHome h;
    QVERIFY(h.set(reportOf(QStringLiteral("bulgu"), 0, QStringLiteral("reportUndefinedVariable")), 1));
    const QString file = h.home->file(QStringLiteral("tek.py"));
    QVERIFY(write(file, "print(a)\n"));
    MainWindow w;
    // A new document first, left of the file's tab.
    QPointer<CodeEditor> newTab;
    if (how == QLatin1String("rule")) {
        w.newFile();
        newTab = w.documentTabs()->currentEditor();
        QVERIFY(newTab);
        newTab->setText(QStringLiteral("print('yeni')\n"));
    }
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> checkedTab = w.documentTabs()->currentEditor();
    QVERIFY(checkedTab && checkedTab != newTab);
    if (how == QLatin1String("close")) {
        QVERIFY(checked(w, checkedTab));
        QCOMPARE(listedRows(w).size(), 1);
        w.closeFile();
        QVERIFY(!checkedTab || w.documentTabs()->indexOf(checkedTab) < 0);
    } else {
        // Its check ends after the learner went back to the new document, which is then saved as
        // the checked tab's file: that tab closes (one tab per file).
        const QString go = h.home->file(QStringLiteral("devam"));
        h.holdChecker(go);
        RunHost &host = w;
        std::optional<bool> applied;
        host.check(checkedTab, {}, [&](bool a) { applied = a; });
        w.documentTabs()->setCurrentIndex(w.documentTabs()->indexOf(newTab));
        QVERIFY(write(go, ""));
        QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 60000);
        // The file dialog's own question whether to replace the file comes while the dialog's
        // answer runs: a script of its own answers it, yes.
        ModalScript replace;
        replace.then([](QWidget *box) {
            auto *question = qobject_cast<QMessageBox *>(box);
            QVERIFY2(question && question->button(QMessageBox::Yes), "expected the dialog's replace question");
            question->button(QMessageBox::Yes)->click();
        });
        ModalScript script;
        script.then(ModalScript::choose(file));
        QVERIFY(w.saveAs());
        QTRY_VERIFY_WITH_TIMEOUT(!checkedTab, 10000);
        QCOMPARE(w.documentTabs()->currentEditor(), newTab.data());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!checkedTab, 10000);
    QVERIFY2(listedRows(w).isEmpty(), qPrintable(listedRows(w).join('\n')));
    RunHost &host = w;
    QCOMPARE(host.errorCount(), 0);
}

QTEST_MAIN(tst_WindowRunHost)
#include "tst_WindowRunHost.moc"
