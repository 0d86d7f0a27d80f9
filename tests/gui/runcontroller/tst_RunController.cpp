/*
 * Drives RunController through whole runs against a fake window and checks what reaches the host,
 * the disk and the activity log. FakeMain plays the host: it records the calls it gets and plays
 * the checker, answering at once or when a test delivers the result. init() builds a private home,
 * the log, the fake, an editor and the controller in that order, and cleanup() takes them down
 * with the controller first. Some tests replace the console start with a hook, so they can write
 * error files themselves; the others start real Python programs and steer them through marker
 * files.
 */
#include "activitylog.h"
#include "codeeditor.h"
#include "configuration.h"
#include "errorfile.h"
#include "machineid.h"
#include "runcontroller.h"
#include "runthread.h"
#include "testhome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QDialog>
#include <QtTest>
#include <Qsci/qsciapis.h>

using nlohmann::ordered_json;

namespace {

// The main window's side of a run: its activity-log host and its panels, with a record of what
// the run asked of them.
class FakeMain : public QWidget, public activitylog::LogHost, public RunHost
{
public:
    // Guarded because tests delete the editor to play a closed tab; currentEditorState() then
    // finds null instead of a dangling pointer.
    QPointer<CodeEditor> current;
    // False plays a save that failed or was cancelled; the run must then stop before the check and
    // the console.
    bool saveResult = true;
    QList<CodeEditor *> saved;           // the editors the run saved, in order
    QStringList status;                  // "text|ms", the check's own lines apart
    QStringList checkingTold;            // the status bar's "checking" and its end
    int parsed = 0;
    // Applied between the checker's start and the finished callback, so the controller's count
    // after the check already sees these rows.
    std::optional<int> rowsAfterParse;   // the rows the checker pass leaves; none: unchanged
    int rows = 0;
    // Handed out by checkerState(). In these tests a run with 1 leaves state.styntaxError true and
    // a run with 2 leaves it false.
    int control = 2;
    QStringList dbRows;
    QList<bool> buttonsCleared;

    bool saveForReading(CodeEditor *editor) override
    {
        // Recorded before the answer, so a refused save is listed as well.
        saved << editor;
        return saveResult;
    }
    QString runFileName(const QObject *editor) const override
    {
        // The cast gives null for a null pointer and for an object of another type; both then
        // yield an empty name.
        const auto *ran = qobject_cast<const CodeEditor *>(editor);
        return ran ? ran->filename() : QString();
    }
    void clearErrors() override {}
    void tell(const QString &text, int ms) override
    {
        // Text and timeout are joined so that one comparison covers both: an empty text with 1 ms
        // becomes "|1", the call that takes the "checking" line away.
        const QString line = QStringLiteral("%1|%2").arg(text).arg(ms);
        if (text.startsWith(QStringLiteral("Kodlar denetleniyor")) || line == QLatin1String("|1"))
            checkingTold << line;
        else
            status << line;
    }
    void clearMarks(CodeEditor *) override {}
    // The pass answers at once, or (deferCheck) when the test delivers its result.
    bool deferCheck = false;
    // Callbacks of the check under way, kept when deferCheck is set. A second deferred check
    // overwrites them, so a test that needs the earlier answer must copy it first.
    std::function<void()> started;
    std::function<void(bool)> done;
    int cancelled = 0;
    void check(CodeEditor *, std::function<void()> checkerStarted, std::function<void(bool)> finished) override
    {
        // Counted before the branch, so this is the number of checks asked for, whether or not
        // they were ever answered.
        ++parsed;
        if (deferCheck) {
            started = std::move(checkerStarted);
            done = std::move(finished);
            return;
        }
        // Same order as a deferred check: the start is told, the rows change, then the end is
        // told. Rows set after finished() would be missed by the controller's count.
        checkerStarted();
        if (rowsAfterParse)
            rows = *rowsAfterParse;
        finished(true);
    }
    // Delivers the result of a deferred check. With applied false the rows stay as they were, as
    // for a pass whose findings were dropped.
    void finishCheck(bool applied = true)
    {
        // Taken out of the members before anything is called, so a callback that starts another
        // check can store new ones without replacing the function being executed.
        const auto s = std::move(started);
        const auto d = std::move(done);
        // Empty when the test has already called started and cleared it; calling it again would
        // tell the controller of a second checker start.
        if (s)
            s();
        if (rowsAfterParse && applied)
            rows = *rowsAfterParse;
        if (d)
            d(applied);
    }
    // Counts the calls even when no check is under way, so a first run already adds one.
    void cancelCheck() override { ++cancelled; }
    int checkerState() const override { return control; }
    int errorCount() const override { return rows; }
    bool errorsListed() const override { return rows > 0; }
    void logError(const QString &file, const QString &text) override { dbRows << file + QLatin1Char('|') + text; }
    // As the window: the explained error's activity record.
    void logExplanation(const ordered_json &entry) override { activitylog::errorgridlog(entry, this); }
    int explainedCount = 0;
    // Answers within the call. The row is added before done() runs, so errorCount() already
    // includes the explained error when the controller hears the answer. The explanation is built
    // from the last line of the report: a traceback ending in "ZeroDivisionError: division by
    // zero\n" gives "Açıklama: ZeroDivisionError: division by zero". Without trimmed() the final
    // newline would make that last part empty.
    void explainError(const QString &text, QObject *, const std::shared_ptr<const RunFacts> &,
                      std::function<void(std::optional<QString>)> done) override
    {
        ++explainedCount;
        ++rows; // the explained error joins the list
        done(QStringLiteral("Açıklama: ") + text.trimmed().split(QLatin1Char('\n')).last());
    }
    bool chatSwitchOn() const override { return false; }
    void offerHelp() override {}
    bool helpPending() const override { return false; }
    void resetAnswers(bool clearChat) override
    {
        if (clearChat) // the run's drop of the earlier conversation, not the poll's resets
            buttonsCleared << clearChat;
    }

    // No editor means no state at all, which differs from the state of an empty text.
    std::optional<activitylog::EditorState> currentEditorState() const override
    {
        if (!current)
            return std::nullopt;
        return activitylog::EditorState::ofText(current->text(), current->lines());
    }
    QString startedExamLogFile() const override { return QString(); }
};

// Replaces the whole content and is true only if the file opened and took every byte. The file is
// closed on return, so a program waiting for it can read it.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array; tests that must tell them apart use
// QFile::exists().
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_RunController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutFileNameNothingRuns();
    void failedCompileMinimisesWindowsConsole();
    void compileCheckOnlyWhereItChoosesTheConsole();
    void eachRunHasItsOwnErrorFile();
    void otherWindowsReportNeverTaken();
    void reportAfterWindowClosedReachesNoNewSession();
    void tracebackArrivesWhileWindowStaysFree();
    void cleanRunCopiedIntoDataset();
    void failedSaveRunsNothing();
    void handEditedTemplateStillHeard();
    void secondRunReplacesThePoll();
    void closedEditorEndsItsPoll();
    void errorCountsAcrossRuns();
    void checkWaitedForWithoutHoldingTheWindow();
    void secondRunWhileTheCheckRuns();
    void tabClosedWhileTheCheckRuns();
    void checkArrivesWhileAModalBoxIsOpen_data();
    void checkArrivesWhileAModalBoxIsOpen();
    void consolesOnTheirOwnThreads();

private:
    // Rewrites the settings from the standard ones, with `tag` as the chosen system and the key of
    // its commands.
    void writeSettings(const QString &tag, const QString &runTemplate);
    QString saveAs(const QString &name, const QByteArray &source);
    QStringList actions() const;

    // Full path of the interpreter behind "python3", asked once for the whole test class.
    QString m_python;
    // The TMPDIR from before the tests, put back after each one.
    QByteArray m_oldTmp;
    std::unique_ptr<TestHome> m_home;
    // Parent of m_editor, and the host that m_run calls; it must outlive the controller.
    std::unique_ptr<FakeMain> m_main;
    QPointer<CodeEditor> m_editor; // a test may close (delete) it
    std::unique_ptr<RunController> m_run;
    // Commands noted by the recording console hook; empty means that no console was asked for.
    QStringList m_commands;
    QString m_log;
};

void tst_RunController::initTestCase()
{
    QProcess probe;
    probe.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    // Also false when python3 could not be started, so a machine without it fails here and not in
    // some later test.
    QVERIFY(probe.waitForFinished(30000));
    // print() ends its line with a newline, which would otherwise become part of the path.
    m_python = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    m_oldTmp = qgetenv("TMPDIR");
}

void tst_RunController::writeSettings(const QString &tag, const QString &runTemplate)
{
    // Starts from the standard settings and not from the file, so whatever an earlier call or test
    // changed is gone. A test that wants another interpreter must set it after this call.
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), tag);
    ini.set(QStringLiteral("Run"), tag, runTemplate);
    // The interpreter and terminal consoles are replaced by an echo into a file of the test's
    // home, which consolesOnTheirOwnThreads() reads back. The quotes keep a path with spaces in
    // one piece.
    ini.set(QStringLiteral("Interpreter"), tag, QStringLiteral("echo yorumlayici > '%1'").arg(m_home->file(QStringLiteral("interp.out"))));
    ini.set(QStringLiteral("Terminal"), tag, QStringLiteral("echo terminal > '%1'").arg(m_home->file(QStringLiteral("term.out"))));
    ini.addSection(QStringLiteral("Python"));
    ini.set(QStringLiteral("Python"), QStringLiteral("interpreter"), m_python);
    Configuration::writeFile(ini);
}

void tst_RunController::init()
{
    // First, because the temporary folder, the work folder and the settings below take their paths
    // from it.
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("work"))));
    // On Unix, Qt takes its temporary folder from TMPDIR. Pointing it into the private home keeps
    // the listings of the error file folder free of files from other programs.
    qputenv("TMPDIR", QFile::encodeName(m_home->file(QStringLiteral("tmp"))));
    // Runs the program under plain sh, so tests without the console hook need no terminal window.
    writeSettings(QStringLiteral("xterm"), QStringLiteral("sh -c \"python3 {}\""));
    activitylog::resetForTesting();
    // A set address makes the log independent of the machine the test runs on.
    machineid::setHardwareAddressForTesting(0x9C1A2B3C4D5EULL);
    m_log = activitylog::initialize_log();

    m_main = std::make_unique<FakeMain>();
    activitylog::setMainPointer(m_main.get());
    // A child of the fake window, which deletes it in cleanup() unless a test did so before.
    m_editor = new CodeEditor(m_main.get());
    m_main->current = m_editor;
    m_commands.clear();

    // The second argument is the host that hears of the run; otherWindowsReportNeverTaken() passes
    // another window there.
    m_run = std::make_unique<RunController>(m_main.get(), m_main.get());
}

void tst_RunController::cleanup()
{
    // The controller goes while its host and the editor still exist, since it holds pointers to
    // the host.
    m_run.reset();
    // The editor's autocompletion may still be preparing its word list in the background, so that
    // is cancelled before the window deletes the editor. The pointer is null when the test closed
    // the tab.
    if (m_editor && m_editor->autocomplete)
        m_editor->autocomplete->cancelPreparation();
    m_main.reset();
    // Console threads may still be writing into the private home; they must end before m_home
    // removes it.
    RunThread::waitForAll();
    activitylog::resetForTesting();
    machineid::setHardwareAddressForTesting(std::nullopt);
    m_home.reset();
    qputenv("TMPDIR", m_oldTmp);
}

// Puts the same source on disk and into the tab, then ties the tab to the file. A test that needs
// the two to differ calls setText() again afterwards.
QString tst_RunController::saveAs(const QString &name, const QByteArray &source)
{
    const QString path = m_home->file(QStringLiteral("work/") + name);
    write(path, source);
    m_editor->setText(QString::fromUtf8(source));
    m_editor->setFile(path, documentio::DiskState());
    return path;
}

// The "action" of each log record, in the order written. A record without one throws and so fails
// the test.
QStringList tst_RunController::actions() const
{
    QStringList out;
    const QByteArray bytes = read(m_log);
    // The parser throws on empty input, so a log without records is answered with an empty list.
    if (bytes.isEmpty())
        return out;
    for (const auto &record : ordered_json::parse(bytes.toStdString()))
        out << QString::fromStdString(record.at("action").get<std::string>());
    return out;
}

void tst_RunController::withoutFileNameNothingRuns()
{
    // Notes the command and reports a successful start, so no process is launched.
    m_run->startConsoleForTesting = [this](const QString &command, QString *) { m_commands << command; return true; };
    m_main->saveResult = false; // the save-as dialog was cancelled
    m_editor->setText(QStringLiteral("print(1)"));
    m_run->run(m_editor);
    QCOMPARE(m_main->saved, QList<CodeEditor *>{m_editor.data()}); // the editor it runs
    QCOMPARE(m_main->status, QStringList{QStringLiteral("Dosya adı olmadan çalıştırılamaz!|3000")});
    QVERIFY(m_commands.isEmpty());
    // Neither the check, the poll nor the log record may come before the save has succeeded.
    QCOMPARE(m_main->parsed, 0);
    QVERIFY(!m_run->timer());
    QVERIFY(actions().isEmpty());
}

void tst_RunController::failedCompileMinimisesWindowsConsole()
{
    // The standard Windows template, used here on any platform because the hook keeps the command
    // from being executed.
    writeSettings(QStringLiteral("windows"), Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("windows")));
    m_run->startConsoleForTesting = [this](const QString &command, QString *) { m_commands << command; return true; };
    // The bracket is left open, so this source does not compile; the second file differs by having
    // it closed.
    saveAs(QStringLiteral("bozuk.py"), "print('a'\n");
    m_run->run(m_editor);
    saveAs(QStringLiteral("iyi.py"), "print('a')\n");
    m_run->run(m_editor);
    QCOMPARE(m_commands.size(), 2);
    // A program that cannot compile has nothing to show, so its console is expected with "/min";
    // the compiling one gets a plain "start".
    QVERIFY2(m_commands.at(0).startsWith(QStringLiteral("start /min cmd.exe /k \"TITLE TALVO CALISTIR")), qPrintable(m_commands.at(0)));
    QVERIFY(m_commands.at(1).startsWith(QStringLiteral("start cmd.exe /k \"TITLE TALVO CALISTIR")));
    QVERIFY(m_commands.at(1).contains(QStringLiteral("& python \"")));
    // Both runs are logged, the one that failed to compile too.
    QCOMPARE(actions(), (QStringList{QStringLiteral("Eylem: Çalıştır"), QStringLiteral("Eylem: Çalıştır")}));
    QCOMPARE(m_main->parsed, 2);
}

void tst_RunController::compileCheckOnlyWhereItChoosesTheConsole()
{
    // An interpreter that notes each start before it does the real work.
    const QString calls = m_home->file(QStringLiteral("interpreter-calls"));
    const QString wrapper = m_home->file(QStringLiteral("python-wrapper"));
    // The script adds a line per start and then hands over with exec, passing its arguments on
    // unchanged. The number of lines in `calls` is therefore the number of interpreter starts.
    QVERIFY(write(wrapper, QStringLiteral("#!/bin/sh\necho calisti >> '%1'\nexec '%2' \"$@\"\n").arg(calls, m_python).toUtf8()));
    // A newly written file is not executable, and the controller could not start the wrapper
    // without this.
    QVERIFY(QFile::setPermissions(wrapper, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The order matters: writeSettings() puts m_python back as the interpreter, so the wrapper has
    // to be set after it.
    const auto settings = [&](const QString &tag, const QString &runTemplate) {
        writeSettings(tag, runTemplate);
        IniContent ini = Configuration().config;
        ini.set(QStringLiteral("Python"), QStringLiteral("interpreter"), wrapper);
        Configuration::writeFile(ini);
    };
    m_run->startConsoleForTesting = [this](const QString &command, QString *) { m_commands << command; return true; };
    saveAs(QStringLiteral("bozuk.py"), "print('a'\n");

    settings(QStringLiteral("xterm"), QStringLiteral("xterm -hold -e \"python3 {}\""));
    m_run->run(m_editor);
    QCOMPARE(m_main->parsed, 1);
    QVERIFY2(!QFile::exists(calls), read(calls).constData()); // the command holds no "cmd.exe"
    QVERIFY(m_commands.value(0).startsWith(QStringLiteral("xterm -hold -e")));

    settings(QStringLiteral("windows"), Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("windows")));
    m_run->run(m_editor);
    QCOMPARE(m_main->parsed, 2);
    // One line, one start: the compile check of the second run. The first run added none, and the
    // hook keeps the program itself from starting.
    QCOMPARE(read(calls).count('\n'), 1);
    QVERIFY2(m_commands.value(1).startsWith(QStringLiteral("start /min cmd.exe")), qPrintable(m_commands.value(1)));
}

void tst_RunController::eachRunHasItsOwnErrorFile()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    const QString first = m_run->errorFile();
    QString error;
    // The path follows from the run's id alone, so asking again with the same id gives the same
    // file.
    QCOMPARE(first, errorfile::errorFilePath(m_run->runId(), &error));
    const QString folder = QFileInfo(first).absolutePath();
    // What an earlier run left: its report and end mark, the shared file of an earlier version
    // and another window's live run.
    QVERIFY(write(first, "Traceback (most recent call last):\nZeroDivisionError: x\n"));
    QVERIFY(write(errorfile::endMarkPath(first), m_run->runId().toUtf8()));
    // Twice the limit, so the files count as stale with room to spare.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * errorfile::kStaleRunFileSecs);
    const QStringList dead{QStringLiteral("hata.txt"), QStringLiteral("hata-olu.txt"), QStringLiteral("hata-olu.txt.start")};
    for (const QString &name : dead) {
        QVERIFY(write(folder + QLatin1Char('/') + name, "eski\n"));
        QFile f(folder + QLatin1Char('/') + name);
        // Set after the content was written, since writing would make the modification time
        // current again.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString live = folder + QStringLiteral("/hata-diger.txt");
    // Just written, so it is not stale and must survive the clean-up of the next run.
    QVERIFY(write(live, "Traceback (most recent call last):\nNameError: y\n"));
    QString startedWith;
    m_run->startConsoleForTesting = [&](const QString &, QString *) {
        // Read while the console is being started: the new error file must already be decided by
        // then, or the program would report into the old one.
        startedWith = m_run->errorFile();
        return true;
    };
    m_run->run(m_editor);
    QVERIFY(m_run->errorFile() != first);
    QCOMPARE(startedWith, m_run->errorFile());
    QCOMPARE(m_run->errorFile(), errorfile::errorFilePath(m_run->runId(), &error));
    // Hidden and system entries are listed too, so a forgotten mark file would also show up.
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{QStringLiteral("hata-diger.txt")});
    // The first run's report was written without going back to the event loop, so its poll had no
    // turn before the second run replaced it.
    QVERIFY(m_main->dbRows.isEmpty());
    // The window closes: nothing of its run stays behind.
    QVERIFY(write(m_run->errorFile(), "kapanirken\n"));
    // Destroying the controller must remove the live run's error file, and leave the other
    // window's file alone.
    m_run.reset();
    left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList{QStringLiteral("hata-diger.txt")});
}

// Two windows of one user run at once: each poll takes its own run's report, never the other's.
void tst_RunController::otherWindowsReportNeverTaken()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    // Declared before the controller that uses it, so it is destroyed after that controller.
    FakeMain otherMain;
    auto *otherEditor = new CodeEditor(&otherMain);
    otherMain.current = otherEditor;
    RunController other(m_main.get(), &otherMain);
    other.startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    const QString otherFile = m_home->file(QStringLiteral("work/b.py"));
    QVERIFY(write(otherFile, "print(1 / 0)\n"));
    otherEditor->setText(QStringLiteral("print(1 / 0)\n"));
    otherEditor->setFile(otherFile, documentio::DiskState());
    m_run->run(m_editor);
    other.run(otherEditor);
    QVERIFY(m_run->runId() != other.runId());
    QVERIFY(m_run->errorFile() != other.errorFile());

    // The other window is busy for a while; this one goes on polling.
    other.timer()->stop();
    const QByteArray report = "Traceback (most recent call last):\n  File \"b.py\", line 1, in <module>\n"
                              "ZeroDivisionError: division by zero\n";
    QVERIFY(write(other.errorFile(), report));
    // With a poll interval of 1 ms this gives the first window many chances to take the wrong
    // report.
    QTest::qWait(300);
    QVERIFY(m_run->timer()->isActive());
    QVERIFY2(m_main->dbRows.isEmpty(), qPrintable(m_main->dbRows.join(QLatin1Char('\n'))));
    QVERIFY(QFile::exists(other.errorFile()));

    // Starts again with the interval the timer already had.
    other.timer()->start();
    QTRY_COMPARE_WITH_TIMEOUT(otherMain.dbRows.size(), 1, 30000);
    QCOMPARE(otherMain.dbRows.first(), otherFile + QLatin1Char('|') + QString::fromUtf8(report));
    QVERIFY(m_main->dbRows.isEmpty());
    // cleanup() looks after m_editor only, so this editor's preparation is cancelled here.
    if (otherEditor->autocomplete)
        otherEditor->autocomplete->cancelPreparation();
}

// A program that outlived its window reports into the next session: the new window's run never
// takes that report.
void tst_RunController::reportAfterWindowClosedReachesNoNewSession()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    // Copied before the reset, as the controller that knows the path is about to go.
    const QString closedRun = m_run->errorFile();
    m_run.reset(); // the window closed; its program still runs

    m_run = std::make_unique<RunController>(m_main.get(), m_main.get());
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    m_run->run(m_editor);
    QVERIFY(m_run->errorFile() != closedRun);
    QVERIFY(write(closedRun, "Traceback (most recent call last):\nZeroDivisionError: division by zero\n"));
    QTest::qWait(300);
    QVERIFY(m_run->timer()->isActive());
    QVERIFY2(m_main->dbRows.isEmpty(), qPrintable(m_main->dbRows.join(QLatin1Char('\n'))));
    // The leftover is still fresh, so it could belong to a running program and has to stay.
    QVERIFY(QFile::exists(closedRun));

    // Once stale it goes at a run; the run's own report is still heard.
    QFile f(closedRun);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Aged past the limit by hand; the next run() may then delete it.
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * errorfile::kStaleRunFileSecs),
                          QFileDevice::FileModificationTime));
    f.close();
    m_run->run(m_editor);
    QVERIFY(!QFile::exists(closedRun));
    QVERIFY(write(m_run->errorFile(), "Traceback (most recent call last):\nNameError: name 'y' is not defined\n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_main->dbRows.size(), 1, 30000);
    QVERIFY(m_main->dbRows.first().endsWith(QStringLiteral("NameError: name 'y' is not defined\n")));
}

void tst_RunController::tracebackArrivesWhileWindowStaysFree()
{
    // The program waits for a file that the test writes only after run() has returned.
    const QString go = m_home->file(QStringLiteral("work/go"));
    // Space, quotes, "$(x)" and a letter outside ASCII in one name: a command that quotes any of
    // them wrongly would run another file or none. No hook is set, so the shell really gets this
    // command.
    const QString path = saveAs(QStringLiteral("hatalı 'dosya' $(x).py"),
        QStringLiteral("import os, time\n"
                       "while not os.path.exists(%1):\n"
                       "    time.sleep(0.02)\n"
                       "x = 1/0\n").arg(QStringLiteral("'") + go + QStringLiteral("'")).toUtf8());
    const QString dataset = m_home->file(QStringLiteral("Data/CodeDataset"));
    // The dataset may already hold files, so the test compares counts and does not expect an empty
    // folder.
    const int shipped = QDir(dataset).entryList(QDir::Files).size();
    // Connected before the run, so the stop cannot be missed.
    QSignalSpy stopped(m_run.get(), &RunController::pollStopped);
    m_run->run(m_editor);
    QVERIFY(m_run->timer() && m_run->timer()->isActive());
    QCOMPARE(m_run->timer()->interval(), 1);
    QCOMPARE(m_main->parsed, 1);
    // From here the program can go on to its failing fourth line, long after run() returned.
    QVERIFY(write(go, ""));
    QVERIFY(stopped.wait(60000));
    QVERIFY(m_main->status.isEmpty());

    QCOMPARE(m_main->dbRows.size(), 1);
    QVERIFY(m_main->dbRows.first().startsWith(path + QStringLiteral("|Traceback (most recent call last):\n")));
    QVERIFY(m_main->dbRows.first().endsWith(QStringLiteral("ZeroDivisionError: division by zero\n")));
    // The run is logged first and its explained error second; the records are read by these
    // positions below.
    QCOMPARE(actions(), (QStringList{QStringLiteral("Eylem: Çalıştır"), QStringLiteral("Hata")}));
    const ordered_json records = ordered_json::parse(read(m_log).toStdString());
    QCOMPARE(QString::fromStdString(records.at(0).at("file").get<std::string>()), path);
    const ordered_json &entry = records.at(1).at("hata listesi").at("hata_1");
    QCOMPARE(QString::fromStdString(entry.at("satir").get<std::string>()), QStringLiteral("4"));
    QCOMPARE(QString::fromStdString(entry.at("mesaj").get<std::string>()),
             QStringLiteral("Açıklama: ZeroDivisionError: division by zero"));
    // The check left no rows and explainError() added one, so the count is 1.
    QCOMPARE(m_run->state.activeErrorCount, 1);
    // Not clean code: nothing stays in the dataset.
    QCOMPARE(QDir(dataset).entryList(QDir::Files).size(), shipped);
    // The report is taken once and its file removed when the poll has stopped.
    QVERIFY(!QFile::exists(m_run->errorFile()));
}

void tst_RunController::cleanRunCopiedIntoDataset()
{
    const QString dataset = m_home->file(QStringLiteral("Data/CodeDataset"));
    const int before = QDir(dataset).entryList(QDir::Files).size();
    const QString done = m_home->file(QStringLiteral("work/bitti"));
    // The program's last statement creates `done`, which tells the test that the program got to
    // its end.
    const QByteArray source = QStringLiteral("print('merhaba dünya')\nopen(%1, 'w').close()\n")
                                  .arg(QStringLiteral("'") + done + QStringLiteral("'")).toUtf8();
    saveAs(QStringLiteral("temiz.py"), source);
    m_run->run(m_editor);
    // This state field holds the path of the dataset copy; it is filled in while the event loop
    // runs, hence the wait.
    QTRY_VERIFY(!m_run->state.falseDataBase.isEmpty());
    QCOMPARE(QDir(dataset).entryList(QDir::Files).size(), before + 1);
    QCOMPARE(read(m_run->state.falseDataBase), source); // the file that ran
    // The program ends without error output: the launcher marks its end, and the poll stops
    // there, leaving nothing behind.
    const QString folder = QFileInfo(m_run->errorFile()).absolutePath();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 60000);
    // A second wait, because the program's last statement comes before the launcher's end mark and
    // before the poll that reads it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_run->timer()->isActive(), 60000);
    QVERIFY(m_run->poll()->programEnded());
    // Still the fast interval: the poll slows down when it sees no launcher, and here it saw one.
    QCOMPARE(m_run->timer()->interval(), 1);
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    // The copy stays after a run without errors, unlike the failing run in
    // tracebackArrivesWhileWindowStaysFree().
    QCOMPARE(QDir(dataset).entryList(QDir::Files).size(), before + 1);
}

void tst_RunController::failedSaveRunsNothing()
{
    // The file on disk is older than the tab: the save fails (or its save-as dialog is
    // cancelled) and the run must not start that older file.
    m_run->startConsoleForTesting = [this](const QString &command, QString *) { m_commands << command; return true; };
    const QString path = saveAs(QStringLiteral("eski.py"), "print('eski')\n");
    // Now the tab holds text that the disk does not; running the file would show the learner the
    // result of old code.
    m_editor->setText(QStringLiteral("print('yeni')\n"));
    m_main->saveResult = false;
    m_run->run(m_editor);
    QVERIFY(m_commands.isEmpty());
    QCOMPARE(m_main->parsed, 0);
    QVERIFY(!m_run->timer());
    QVERIFY(actions().isEmpty());
    QCOMPARE(m_main->status.size(), 1);
    QVERIFY2(m_main->status.first().startsWith(QStringLiteral("eski.py kaydedilemediği için çalıştırılmadı")),
             qPrintable(m_main->status.first()));
    QCOMPARE(read(path), QByteArray("print('eski')\n"));

    // The poll of an earlier run is left as it was.
    m_main->saveResult = true;
    m_run->run(m_editor);
    // A guarded pointer, so a timer that was deleted and replaced could not pass for the earlier
    // one.
    QPointer<QTimer> earlier = m_run->timer();
    QVERIFY(earlier && earlier->isActive());
    m_main->saveResult = false;
    m_run->run(m_editor);
    QCOMPARE(m_run->timer(), earlier.data());
    // Just the middle run, whose save succeeded, got as far as a console.
    QCOMPARE(m_commands.size(), 1);
}

void tst_RunController::handEditedTemplateStillHeard()
{
    // The interpreter by its own path and the error output redirected by the template: no
    // launcher, so no marks. The poll slows down but still hears the traceback.
    const QString go = m_home->file(QStringLiteral("work/go"));
    // With the C++ escapes resolved, the redirection reads 2>\"\$TALVO_ERROR_FILE\" inside the
    // quoted sh -c text. The backslashes keep an outer shell from expanding the variable, so the
    // inner sh does it and writes into this run's error file.
    writeSettings(QStringLiteral("xterm"),
                  QStringLiteral("sh -c \"'%1' {} 2>\\\"\\$TALVO_ERROR_FILE\\\"\"").arg(m_python));
    saveAs(QStringLiteral("kendi.py"),
           QStringLiteral("import os, time\n"
                          "while not os.path.exists(%1):\n"
                          "    time.sleep(0.02)\n"
                          "x = 1/0\n").arg(QStringLiteral("'") + go + QStringLiteral("'")).toUtf8());
    QSignalSpy stopped(m_run.get(), &RunController::pollStopped);
    m_run->run(m_editor);
    QVERIFY(m_run->timer()->isActive());
    // The slower interval sets in after kFastPollMs without launcher marks; the extra 30 seconds
    // allow for a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(m_run->timer()->interval(), int(RunController::kSlowPollMs),
                              RunController::kFastPollMs + 30000);
    QVERIFY(!m_run->poll()->launcherSeen());
    // Released only after the slow-down, so the traceback is certain to be found by the slow poll.
    QVERIFY(write(go, ""));
    QVERIFY(stopped.wait(60000));
    QCOMPARE(m_main->dbRows.size(), 1);
    QVERIFY2(m_main->dbRows.first().endsWith(QStringLiteral("ZeroDivisionError: division by zero\n")), qPrintable(m_main->dbRows.first()));
}

void tst_RunController::secondRunReplacesThePoll()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    QPointer<QTimer> first = m_run->timer();
    QVERIFY(first);
    m_run->run(m_editor);
    // Checked without returning to the event loop: the old timer must be deleted within run(), not
    // some time later.
    QVERIFY(first.isNull());
    QVERIFY(m_run->timer()->isActive());
    QCOMPARE(m_run->runEditor(), m_editor.data());
}

void tst_RunController::closedEditorEndsItsPoll()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    QSignalSpy stopped(m_run.get(), &RunController::pollStopped);
    if (m_editor->autocomplete)
        m_editor->autocomplete->cancelPreparation();
    // Clears m_editor as well, so cleanup() will skip it. The poll has no editor left to report
    // for and stops at one of its next turns.
    delete m_editor.data(); // the tab was closed
    m_main->current = nullptr;
    QVERIFY(stopped.wait(10000));
    // The timer object itself remains; it is just no longer running.
    QVERIFY(!m_run->timer()->isActive());
    QVERIFY(!m_run->runEditor());
}

void tst_RunController::checkWaitedForWithoutHoldingTheWindow()
{
    // The run's error arrives before its check is done: it is explained only after the check,
    // and the run's call returned long before.
    m_main->deferCheck = true;
    m_main->rowsAfterParse = 1;
    m_main->control = 1;
    const QString path = saveAs(QStringLiteral("b.py"), "x = 1/0\n");
    Q_UNUSED(path);
    m_run->run(m_editor);
    QVERIFY(m_run->checking());
    QVERIFY(!m_run->timer()); // no poll before the check
    QCOMPARE(m_main->checkingTold.size(), 1);
    // The program runs beside the check once the checker has started: its report waits.
    m_main->started();
    m_main->started = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_run->errorFile()), 60000);
    // Time for the event loop to go wrong: the report is on disk, yet it must not be explained
    // while the check is still open.
    QTest::qWait(50);
    QCOMPARE(m_main->explainedCount, 0);
    // Set up before finishCheck(), since the poll that emits this signal begins there.
    QSignalSpy stopped(m_run.get(), &RunController::pollStopped);
    // The rows become 1 first, then the controller is told; its count below depends on that order.
    m_main->finishCheck();
    QVERIFY(!m_run->checking());
    QVERIFY(m_run->timer() && m_run->timer()->isActive());
    QCOMPARE(m_run->state.activeErrorCount, 1); // the check's row, counted after it
    QVERIFY(m_run->state.styntaxError);
    QVERIFY(stopped.wait(60000));
    QCOMPARE(m_main->explainedCount, 1);
    QCOMPARE(m_main->checkingTold.last(), QStringLiteral("|1")); // the "checking" line goes
}

void tst_RunController::secondRunWhileTheCheckRuns()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    m_main->deferCheck = true;
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    // A copy, because the second run's check replaces the stored callback.
    const auto firstDone = m_main->done;
    QVERIFY(firstDone);
    m_run->run(m_editor); // F12 again while the first check runs
    // The first run adds one although nothing was under way, the second one cancels the open
    // check.
    QCOMPARE(m_main->cancelled, 2); // each run drops what the last one left under way
    QCOMPARE(m_main->saved.size(), 2);
    // The first check's answer comes late: it is not this run's, and starts no poll.
    firstDone(true);
    QVERIFY(!m_run->timer());
    QVERIFY(m_run->checking());
    // Runs the second check's callbacks, which are the ones stored now, and so the poll starts.
    m_main->finishCheck();
    QVERIFY(m_run->timer() && m_run->timer()->isActive());
    QCOMPARE(m_main->parsed, 2);
}

void tst_RunController::tabClosedWhileTheCheckRuns()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    m_main->deferCheck = true;
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    if (m_editor->autocomplete)
        m_editor->autocomplete->cancelPreparation();
    delete m_editor.data();
    m_main->current = nullptr;
    // The controller is still told of the end. It must leave its checking state, but has no editor
    // to start a poll for.
    m_main->finishCheck(false); // the pass drops what it found for an editor that went
    QVERIFY(!m_run->timer());
    QVERIFY(!m_run->checking());
    QVERIFY(!m_run->runEditor());
}

void tst_RunController::checkArrivesWhileAModalBoxIsOpen_data()
{
    QTest::addColumn<bool>("closeTab");
    QTest::newRow("the tab stays") << false;
    QTest::newRow("the tab closed meanwhile") << true;
}

void tst_RunController::checkArrivesWhileAModalBoxIsOpen()
{
    // The check's result comes while a box of the learner's is open (its own event loop): the run
    // finds its editor again and starts its poll there, or nothing when the tab went.
    QFETCH(bool, closeTab);
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    m_main->deferCheck = true;
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    m_run->run(m_editor);
    QDialog box(m_main.get());
    box.setModal(true);
    // Queued now and fired by the event loop of box.exec(), so the result really arrives while the
    // box is open. The captured locals outlive it because exec() returns before they go out of
    // scope.
    QTimer::singleShot(0, &box, [&] {
        if (closeTab) {
            if (m_editor->autocomplete)
                m_editor->autocomplete->cancelPreparation();
            delete m_editor.data();
            m_main->current = nullptr;
        }
        m_main->finishCheck(!closeTab);
        // Queued too, so the box closes after the controller has dealt with the result.
        QTimer::singleShot(0, &box, &QDialog::accept);
    });
    box.exec();
    // There is a poll timer exactly when the tab stayed.
    QCOMPARE(bool(m_run->timer()), !closeTab);
    QCOMPARE(m_run->runEditor(), closeTab ? nullptr : m_editor.data());
}

void tst_RunController::errorCountsAcrossRuns()
{
    m_run->startConsoleForTesting = [](const QString &, QString *) { return true; };
    saveAs(QStringLiteral("a.py"), "x = 1\n");
    // The checker finds one error.
    m_main->control = 1;
    m_main->rowsAfterParse = 1;
    m_run->run(m_editor);
    QVERIFY(m_run->state.styntaxError);
    QCOMPARE(m_run->state.activeErrorCount, 1);
    QVERIFY(m_main->buttonsCleared.isEmpty());
    // The next run finds none: the assistant's earlier conversation is dropped.
    m_main->control = 2;
    m_main->rowsAfterParse = 0;
    m_run->run(m_editor);
    QVERIFY(!m_run->state.styntaxError);
    // The count of the run before moves to previousErrorCount; going from 1 to 0 is what drops the
    // conversation.
    QCOMPARE(m_run->state.previousErrorCount, 1);
    QCOMPARE(m_main->buttonsCleared, QList<bool>{true});
    m_run->run(m_editor);
    // From 0 to 0 nothing was solved, so the list keeps its single entry.
    QCOMPARE(m_main->buttonsCleared, QList<bool>{true});
}

void tst_RunController::consolesOnTheirOwnThreads()
{
    m_run->interpreter();
    m_run->terminal();
    // The commands run on threads of their own; reading earlier could find a missing or empty
    // file.
    RunThread::waitForAll();
    QCOMPARE(read(m_home->file(QStringLiteral("interp.out"))), QByteArray("yorumlayici\n"));
    QCOMPARE(read(m_home->file(QStringLiteral("term.out"))), QByteArray("terminal\n"));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_RunController)
#include "tst_RunController.moc"
