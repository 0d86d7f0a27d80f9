/*
 * Runs the launcher as a console would (directly, through a shell, on a pseudo-terminal, in an
 * xterm) and compares what the console showed with what is left in the error file. Before each
 * test, init makes a fresh home and picks an error file path; writeProgram then stores a program,
 * and environment tells the launcher which interpreter and error file to use. The report is in
 * place only when the launcher ends, so the tests wait for that before reading it. Two small
 * Python wrappers supply a terminal or a session of its own where a test needs one.
 */
#include "configuration.h"
#include "consolecommand.h"
#include "errorfile.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The run launcher of the program folder (Bin/run/python3), run for real with the installed
// Python: the interpreter's error report, and nothing else the program wrote, must reach the
// error file whole, once the program ends; the console shows everything.
class tst_RunLauncher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failingProgramLeavesWholeTraceback();
    void cleanProgramLeavesNothing();
    void runsThroughTemplateAndPath();
    void selfRedirectingTemplateKeepsWorking();
    void largeErrorOutputStaysInTheConsole();
    void onlyTheErrorReportInATerminal_data();
    void onlyTheErrorReportInATerminal();
    void consoleTitleIsTheFileName_data();
    void consoleTitleIsTheFileName();
    void withoutNamedInterpreterFindsTheRealOne();
    void interruptedProgramKeepsItsTraceback();
    void marksStartAndEnd_data();
    void marksStartAndEnd();
    void realTerminalUnderXvfb();
    void terminalShowsTurkishLetters();

private:
    QString writeProgram(const QString &name, const QByteArray &source);
    QProcessEnvironment environment(const QString &interpreter) const;
    QStringList folderEntries() const;
    QByteArray errorFileBytes() const;

    QString m_python; // the real interpreter, not a shim
    // Made anew by init and released by cleanup. The launcher, the programs and the temporary
    // folder are all looked up below it.
    std::unique_ptr<TestHome> m_home;
    // The launcher is called python3 too, so a template that says "python3" reaches it through
    // PATH.
    QString m_launcher;
    // Only a path: the file appears when there is a report, and its absence is the sign of a clean
    // run.
    QString m_errorFile;
    // The value of TMPDIR from before the tests, which cleanup puts back.
    QByteArray m_oldTmp;
};

namespace {
const QByteArray kFailing =
    "import sys\n"
    "print('merhaba')\n"
    "sys.stderr.write('uyar\xc4\xb1\\n')\n"
    "x = 1/0\n";

// Runs argv[1:] on a pseudo-terminal (stdin and stdout a terminal, as in a console, so
// input() writes its prompt to stderr), types what it reads from stdin, and prints what the
// terminal showed.
const char kTerminalWrapper[] =
    "import os, pty, sys\n"
    "pid, fd = pty.fork()\n"
    "if pid == 0:\n"
    "    os.execv(sys.argv[1], sys.argv[1:])\n"
    "os.write(fd, sys.stdin.buffer.read())\n"
    "out = b''\n"
    "while True:\n"
    "    try:\n"
    "        chunk = os.read(fd, 4096)\n"
    "    except OSError:\n"
    "        break\n"
    "    if not chunk:\n"
    "        break\n"
    "    out += chunk\n"
    "_, status = os.waitpid(pid, 0)\n"
    "sys.stdout.buffer.write(out)\n"
    "sys.exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 99)\n";

// Starts a command as leader of a new session. exec keeps the process id and the leader's id is
// also its group's, so kill(-pid) reaches the command and its children but not the test. SIGINT
// goes back to default because an ignored signal stays ignored across exec, and Python would then
// raise no KeyboardInterrupt.
const char kSessionWrapper[] =
    "import os, signal, sys\n"
    "signal.signal(signal.SIGINT, signal.SIG_DFL)\n"
    "os.setsid()\n"
    "os.execvp(sys.argv[1], sys.argv[1:])\n";
}

// Asks python3 for its own path once for all tests, since a python3 on PATH may be a shim.
void tst_RunLauncher::initTestCase()
{
    QProcess probe;
    probe.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    QVERIFY(probe.waitForFinished(30000));
    m_python = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    QVERIFY(QFileInfo(m_python).isExecutable());
    // Must be read here, before the first init points TMPDIR elsewhere.
    m_oldTmp = qgetenv("TMPDIR");
}

// Runs before each test, so an error file or program from one test is never seen by the next.
void tst_RunLauncher::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    // Set before errorFilePath is called and before a child starts, so whichever of them asks for
    // the temporary folder gets one inside this test's home.
    qputenv("TMPDIR", QFile::encodeName(m_home->file(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("tmp"))));
    m_launcher = m_home->file(QStringLiteral("Bin/run/python3"));
    // Reports a missing or non-executable launcher by its path, which is clearer than a later
    // failure to start.
    QVERIFY2(QFileInfo(m_launcher).isExecutable(), qPrintable(m_launcher));
    QString error;
    // The run id kosu-7 returns in marksStartAndEnd. An empty path means failure, with the reason
    // in error.
    m_errorFile = errorfile::errorFilePath(QStringLiteral("kosu-7"), &error);
    QVERIFY2(!m_errorFile.isEmpty(), qPrintable(error));
}

// Qt Test calls this after a failed test as well, so neither the home nor the changed TMPDIR
// carries over.
void tst_RunLauncher::cleanup()
{
    m_home.reset();
    qputenv("TMPDIR", m_oldTmp);
}

// Stores the source under the given name in the home's "work" folder and returns the path. The
// name is used as it stands, quotes and control characters included. If the file cannot be written
// the path is returned all the same, and the failure shows when the program is run.
QString tst_RunLauncher::writeProgram(const QString &name, const QByteArray &source)
{
    const QString dir = m_home->file(QStringLiteral("work"));
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(source);
    return path;
}

// The system's environment with the launcher's folder first on PATH, the interpreter to start and
// the error file. It names no marks; marksStartAndEnd builds its own for that.
QProcessEnvironment tst_RunLauncher::environment(const QString &interpreter) const
{
    return consolecommand::runEnvironment(QProcessEnvironment::systemEnvironment(), QFileInfo(m_launcher).absolutePath(),
                                          interpreter, m_errorFile);
}

// Lists hidden and special entries too, so a leftover temporary file shows whatever its name or
// kind. QDir sorts by name by default, and the comparisons with several entries rely on that
// order.
QStringList tst_RunLauncher::folderEntries() const
{
    return QDir(QFileInfo(m_errorFile).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Gives empty bytes both for a missing file and for an empty one. Tests that must tell them apart
// use QFile::exists or folderEntries.
QByteArray tst_RunLauncher::errorFileBytes() const
{
    QFile f(m_errorFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_RunLauncher::failingProgramLeavesWholeTraceback()
{
    const QString program = writeProgram(QStringLiteral("hatalı program.py"), kFailing);
    QProcess run;
    run.setProcessEnvironment(environment(m_python));
    // Started without a shell, so the blank and the Turkish letter in the name reach the launcher
    // as one plain argument.
    run.start(m_launcher, {program});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 1); // the program's own status
    QCOMPARE(run.readAllStandardOutput(), QByteArray("merhaba\n"));
    const QByteArray shown = run.readAllStandardError(); // what the console showed
    const QByteArray copied = errorFileBytes();
    QCOMPARE(shown, "uyar\xc4\xb1\n" + copied); // the report as Python prints it, the program's own text left out
    QVERIFY(copied.startsWith("Traceback (most recent call last):\n"));
    QVERIFY(copied.contains(QStringLiteral("File \"%1\", line 4").arg(program).toUtf8()));
    QVERIFY(copied.endsWith("ZeroDivisionError: division by zero\n"));
    QCOMPARE(folderEntries(), QStringList{QFileInfo(m_errorFile).fileName()}); // no temporary file left
    // The mask 0x0077 covers Qt's permission bits for group and others. None may be set: only the
    // owner gets into the folder.
    QCOMPARE(QFile::permissions(QFileInfo(m_errorFile).absolutePath()) & 0x0077, QFile::Permissions());
}

void tst_RunLauncher::cleanProgramLeavesNothing()
{
    const QString program = writeProgram(QStringLiteral("temiz.py"), "print('tamam')\n");
    QProcess run;
    run.setProcessEnvironment(environment(m_python));
    run.start(m_launcher, {program});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(run.readAllStandardOutput(), QByteArray("tamam\n"));
    // Not even an empty error file may remain, because the existence of the file already counts as
    // a report.
    QCOMPARE(folderEntries(), QStringList());
}

// Takes the whole path of a run: template to command, shell, PATH lookup, launcher, and at the end
// errorfile::take, which reads the report.
void tst_RunLauncher::runsThroughTemplateAndPath()
{
    // The name holds a blank, both kinds of quote, a command substitution and a semicolon, so a
    // slip in the quoting either runs something or loses the file.
    const QString program = writeProgram(QStringLiteral("a b'$(touch PWNED)\";x.py"), kFailing);
    const QString command = consolecommand::buildRunCommand(QStringLiteral("sh -c \"python3 {}; exit 0\""), program,
                                                            QStringLiteral("mate"));
    QProcess shell;
    // Takes the interpreter from resolveInterpreter instead of m_python, so that lookup is part of
    // the run as well.
    shell.setProcessEnvironment(environment(consolecommand::resolveInterpreter(QStringLiteral("python3"))));
    // A relative "touch PWNED" would land here, where the check below looks for it.
    shell.setWorkingDirectory(m_home->file(QStringLiteral("work")));
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished(60000));
    QVERIFY(!QFile::exists(m_home->file(QStringLiteral("work/PWNED"))));

    // What the poll gets: the whole text once, and the file is gone.
    const errorfile::Taken taken = errorfile::take(m_errorFile);
    QCOMPARE(taken.state, errorfile::State::Text);
    QVERIFY(taken.text.endsWith(QStringLiteral("ZeroDivisionError: division by zero\n")));
    QVERIFY(taken.text.contains(program));
    QVERIFY(!QFile::exists(m_errorFile));
}

// Here the template itself sends stderr to the error file, so the shell's redirection and the
// launcher both aim at the same file. The traceback must still be there, and only once.
void tst_RunLauncher::selfRedirectingTemplateKeepsWorking()
{
    const QString program = writeProgram(QStringLiteral("yönlendir.py"), kFailing);
    const QString command = consolecommand::buildRunCommand(QStringLiteral("python3 {} 2>\"$TALVO_ERROR_FILE\""), program,
                                                            QStringLiteral("xterm"));
    QProcess shell;
    shell.setProcessEnvironment(environment(m_python));
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished(60000));
    const QByteArray copied = errorFileBytes();
    QCOMPARE(copied.count("Traceback (most recent call last):"), 1);
    QVERIFY(copied.endsWith("ZeroDivisionError: division by zero\n"));
}

void tst_RunLauncher::largeErrorOutputStaysInTheConsole()
{
    // 2 MiB of the program's own error output with invalid UTF-8, then a traceback: the console
    // gets all of it, the error file the traceback alone.
    const QString program = writeProgram(QStringLiteral("buyuk.py"),
        "import sys\n"
        "line = b'\\xff\\xfe bozuk \\xc3\\n' * 1\n"
        "for i in range(2 * 1024 * 1024 // len(line)):\n"
        "    sys.stderr.buffer.write(line)\n"
        "sys.stderr.flush()\n"
        "raise ValueError('son')\n");
    QProcess run;
    run.setProcessEnvironment(environment(m_python));
    run.start(m_launcher, {program});
    // waitForFinished keeps reading the pipes while it waits, so the program does not stall on a
    // full pipe despite the amount it writes.
    QVERIFY(run.waitForFinished(120000));
    // The program's line is 11 bytes long and 2097152 / 11 gives 190650 repeats, which makes
    // 2097150 bytes, two short of 2 MiB. The size is therefore exceeded only if the traceback
    // reached the console as well.
    QVERIFY(run.readAllStandardError().size() > 2 * 1024 * 1024);

    const errorfile::Taken taken = errorfile::take(m_errorFile);
    QCOMPARE(taken.state, errorfile::State::Text);
    QVERIFY(taken.text.startsWith(QStringLiteral("Traceback (most recent call last):\n")));
    QVERIFY(taken.text.endsWith(QStringLiteral("ValueError: son\n")));
    // The word stands in each line the program wrote itself, so finding it would mean that its own
    // output had got into the report.
    QVERIFY(!taken.text.contains(QStringLiteral("bozuk")));
    QVERIFY(!QFile::exists(m_errorFile));
}

// Each row gives a program, the keys typed into it, a piece of text the terminal must show, and
// how the report starts and ends.
void tst_RunLauncher::onlyTheErrorReportInATerminal_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("shown");  // the console shows this
    QTest::addColumn<QByteArray>("report"); // the whole error file; empty: no file
    QTest::addColumn<QByteArray>("reportEnd");

    const QByteArray prompts = "ad = input('Ad\xc4\xb1n\xc4\xb1z nedir? ')\n"
                               "yas = input('Ya\xc5\x9f\xc4\xb1n\xc4\xb1z:\\n')\n"
                               "print('Merhaba', ad, yas)\n";
    // Two input() calls, two typed lines. The literal is split after \x9f because the following e
    // would otherwise be read as another hex digit.
    QTest::newRow("prompts, with and without a newline") << prompts << QByteArray("Ay\xc5\x9f" "e\n12\n")
        << QByteArray("Ad\xc4\xb1n\xc4\xb1z nedir? ") << QByteArray() << QByteArray();
    // "on" is not a number for int(), so the program fails right after its prompt. Both prompt and
    // traceback go to stderr, yet the report has to begin with the traceback.
    QTest::newRow("a prompt, then a traceback")
        << QByteArray("sayi = int(input('Bir say\xc4\xb1: '))\n") << QByteArray("on\n")
        << QByteArray("Bir say\xc4\xb1: ") << QByteArray("Traceback (most recent call last):\n")
        << QByteArray("ValueError: invalid literal for int() with base 10: 'on'\n");
    QTest::newRow("the program's own stderr, then a failure in a function")
        << QByteArray("import sys\nsys.stderr.write('kas\xc4\xb1tl\xc4\xb1 uyar\xc4\xb1\\n')\n"
                      "def bol(x):\n    return 1 / x\nbol(0)\n")
        << QByteArray() << QByteArray("kas\xc4\xb1tl\xc4\xb1 uyar\xc4\xb1")
        << QByteArray("Traceback (most recent call last):\n") << QByteArray("ZeroDivisionError: division by zero\n");
    // The source contains '\d', an invalid escape that Python can warn about before it meets the
    // unclosed bracket. The report must start at the "  File" line, behind any such warning; a
    // syntax error of the program itself has no "Traceback" heading.
    QTest::newRow("a syntax error after a compile-time warning")
        << QByteArray("yol = 'C:\\d'\nprint('a'\n") << QByteArray() << QByteArray("SyntaxError")
        << QByteArray("  File \"") << QByteArray("SyntaxError: '(' was never closed\n");
}

void tst_RunLauncher::onlyTheErrorReportInATerminal()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, reportEnd);
    const QString program = writeProgram(QStringLiteral("girdi.py"), source);
    QProcess run;
    run.setProcessEnvironment(environment(m_python));
    // After -c the wrapper sees the launcher as argv[1] and the program behind it, and runs both
    // on the pseudo-terminal.
    run.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kTerminalWrapper), m_launcher, program});
    QVERIFY(run.waitForStarted());
    run.write(typed);
    // The wrapper reads its input to the end before it types anything, so without this the program
    // would wait for its answers until the timeout.
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    // All that the terminal showed, stdout and stderr mixed. A terminal also turns line ends into
    // CR LF, which is why the expected pieces contain no newline.
    const QByteArray console = run.readAllStandardOutput();
    QVERIFY2(console.contains(shown), console.constData());
    // A run without a failure: although its prompts went through stderr, there must be no error
    // file at all.
    if (report.isEmpty()) {
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(!QFile::exists(m_errorFile), errorFileBytes().constData());
        QCOMPARE(folderEntries(), QStringList());
        return;
    }
    // The wrapper passes on the status of its child, and Python ends with 1 after an uncaught
    // error.
    QCOMPARE(run.exitCode(), 1);
    const QByteArray copied = errorFileBytes();
    QVERIFY2(copied.startsWith(report), copied.constData());
    QVERIFY2(copied.endsWith(reportEnd), copied.constData());
    QVERIFY(copied.contains(program.toUtf8()));
    QCOMPARE(folderEntries(), QStringList{QFileInfo(m_errorFile).fileName()});
}

void tst_RunLauncher::consoleTitleIsTheFileName_data()
{
    // In a terminal the launcher names the console after the program's file (OSC 0), with the
    // control characters of the name dropped; a file name cannot send the terminal commands.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<QByteArray>("title"); // empty: none set
    // In UTF-8 the letters beyond ASCII take bytes of 0x80 and above; they must not be dropped
    // along with the control characters.
    QTest::newRow("blanks and Turkish letters") << QStringLiteral("ilk programım örnek.py") << QByteArray("xterm")
                                               << QByteArray("ilk program\xc4\xb1m \xc3\xb6rnek.py");
    QTest::newRow("quotes stay") << QStringLiteral("a'b\"c.py") << QByteArray("xterm-256color") << QByteArray("a'b\"c.py");
    // Escape, bell and newline go and the printable rest stays: k, ESC, ]2;x, BEL, newline, t.py
    // becomes "k]2;xt.py", which a terminal shows as plain text.
    QTest::newRow("escape and bell dropped") << QStringLiteral("k\x1b]2;x\x07\nt.py") << QByteArray("xterm")
                                            << QByteArray("k]2;xt.py");
    // U+009B and U+009C are single-character forms of the escape sequences that begin and end a
    // command. With them gone, "2J" is just two letters in the title.
    QTest::newRow("C1 controls dropped") << QStringLiteral("a\u009b2Jb\u009c.py") << QByteArray("xterm") << QByteArray("a2Jb.py");
    QTest::newRow("a dumb terminal gets none") << QStringLiteral("d.py") << QByteArray("dumb") << QByteArray();
}

void tst_RunLauncher::consoleTitleIsTheFileName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, term);
    QFETCH(QByteArray, title);
    const QString program = writeProgram(name, "print('tamam')\n");
    QProcessEnvironment env = environment(m_python);
    // Set after environment(), so it replaces the TERM of the shell that started the tests.
    env.insert(QStringLiteral("TERM"), QString::fromLatin1(term));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kTerminalWrapper), m_launcher, program});
    QVERIFY(run.waitForStarted());
    // Nothing is typed here, but the wrapper waits for the end of its input before it goes on.
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    const QByteArray console = run.readAllStandardOutput();
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(console.contains("tamam"), console.constData());
    // Everything the terminal got before the program's first output. The check above has made sure
    // that "tamam" is there, so indexOf finds it.
    const QByteArray before = console.left(console.indexOf("tamam"));
    // The whole prefix is compared, so a single stray byte fails the test. For d.py on a dumb
    // terminal it must be empty; otherwise it is ESC ]0; then the title and BEL.
    QCOMPARE(before, title.isEmpty() ? QByteArray() : "\x1b]0;" + title + "\x07");
}

void tst_RunLauncher::withoutNamedInterpreterFindsTheRealOne()
{
    const QString program = writeProgram(QStringLiteral("p.py"), kFailing);
    QProcessEnvironment env = environment(QString());
    // Removed, not merely left empty, so the launcher has to look for a python3 by itself.
    env.remove(QStringLiteral("TALVO_PYTHON"));
    // The first python3 on this PATH is the launcher itself and the next is the real one, so the
    // search has to recognise and skip its own file.
    env.insert(QStringLiteral("PATH"), QFileInfo(m_launcher).absolutePath() + QLatin1Char(':')
                                           + QFileInfo(m_python).absolutePath() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(m_launcher, {program});
    QVERIFY(run.waitForFinished(60000)); // would never end if it ran itself
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(errorFileBytes().endsWith("ZeroDivisionError: division by zero\n"));
}

void tst_RunLauncher::interruptedProgramKeepsItsTraceback()
{
    const QString program = writeProgram(QStringLiteral("uzun.py"),
        "import time\nprint('basla', flush=True)\ntime.sleep(60)\n");
    QProcess run;
    run.setProcessEnvironment(environment(m_python));
    // Its own session with SIGINT at default, as in a terminal where the learner presses Ctrl+C.
    run.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kSessionWrapper), m_launcher, program});
    QVERIFY(run.waitForStarted());
    // Waits until the program is known to run. A signal sent earlier could hit Python during its
    // start and leave a different report.
    while (!run.readAllStandardOutput().contains("basla"))
        QVERIFY(run.waitForReadyRead(30000));
    // The negative id addresses the whole group, so launcher and interpreter both get SIGINT, as
    // they do when Ctrl+C is pressed in a terminal.
    QCOMPARE(::kill(-pid_t(run.processId()), SIGINT), 0);
    QVERIFY(run.waitForFinished(30000));
    // The launcher was interrupted too and must still have put the report in place before it
    // ended.
    const QByteArray copied = errorFileBytes();
    QVERIFY2(copied.startsWith("Traceback (most recent call last):\n"), copied.constData());
    QVERIFY(copied.endsWith("KeyboardInterrupt\n"));
    QCOMPARE(folderEntries(), QStringList{QFileInfo(m_errorFile).fileName()});
}

void tst_RunLauncher::marksStartAndEnd_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("signal"); // sent to the program's session once it has started; 0: none
    QTest::addColumn<QByteArray>("reportEnd"); // how the error report ends; empty: no report
    // Sleeps long enough for the signal to arrive while the program is running.
    const QByteArray waits = "import time\nprint('basla', flush=True)\ntime.sleep(60)\n";
    QTest::newRow("clean") << QByteArray("print('basla', flush=True)\n") << 0 << QByteArray();
    QTest::newRow("traceback") << QByteArray("print('basla', flush=True)\nx = 1/0\n") << 0
                               << QByteArray("ZeroDivisionError: division by zero\n");
    QTest::newRow("Ctrl+C") << waits << int(SIGINT) << QByteArray("KeyboardInterrupt\n");
    // SIGHUP ends Python without a traceback, so this row expects an end mark but no report.
    QTest::newRow("console closed") << waits << int(SIGHUP) << QByteArray();
}

// With the marks named, the launcher marks the program's start and, once its report is in
// place, its end, each with the run's id; however the program ends.
void tst_RunLauncher::marksStartAndEnd()
{
    QFETCH(QByteArray, source);
    QFETCH(int, signal);
    QFETCH(QByteArray, reportEnd);
    const QString program = writeProgram(QStringLiteral("işaret.py"), source);
    // Both mark paths are derived from the error file's path, and the marks lie beside it as
    // .start and .end.
    const QString start = errorfile::startMarkPath(m_errorFile);
    const QString end = errorfile::endMarkPath(m_errorFile);
    QProcess run;
    run.setProcessEnvironment(consolecommand::runEnvironment(QProcessEnvironment::systemEnvironment(),
                                                             QFileInfo(m_launcher).absolutePath(), m_python,
                                                             m_errorFile, start, end, QStringLiteral("kosu-7")));
    run.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kSessionWrapper), m_launcher, program});
    QVERIFY(run.waitForStarted());
    // Collected over several reads, because "basla" may arrive in pieces.
    QByteArray out;
    while (!out.contains("basla")) {
        QVERIFY(run.waitForReadyRead(30000));
        out += run.readAllStandardOutput();
    }
    // The program has only just printed its first word, so the start mark must be written before
    // the program gets going.
    QVERIFY(errorfile::markSeen(start, QStringLiteral("kosu-7")));
    // A mark counts only for the run whose id it holds: one left by another run must not pass for
    // this one.
    QVERIFY(!errorfile::markSeen(start, QStringLiteral("kosu-6")));
    if (signal) {
        QVERIFY(!QFile::exists(end)); // still running
        QCOMPARE(::kill(-pid_t(run.processId()), signal), 0);
    }
    QVERIFY(run.waitForFinished(30000));
    // Expected after a clean end, a traceback and both signals alike.
    QVERIFY(errorfile::markSeen(end, QStringLiteral("kosu-7")));
    const QByteArray copied = errorFileBytes();
    // An empty reportEnd stands for a clean end or a closed console; both must leave the error
    // file empty or absent.
    if (reportEnd.isEmpty()) {
        QVERIFY2(copied.isEmpty(), copied.constData());
    } else {
        QVERIFY2(copied.startsWith("Traceback (most recent call last):\n"), copied.constData());
        QVERIFY(copied.endsWith(reportEnd));
    }
    const QString name = QFileInfo(m_errorFile).fileName();
    // Follows the sorted order of folderEntries. For the 1/0 row it grows to the report, .end,
    // .facts and .start; for a clean run just these two remain.
    QStringList expected{name + QStringLiteral(".end"), name + QStringLiteral(".start")};
    // A failure with a frame of the program leaves its facts beside the report (Ctrl+C none).
    if (reportEnd.startsWith("ZeroDivisionError"))
        expected.insert(1, name + QStringLiteral(".facts"));
    // Comes after the insertion above, whose index 1 counts on .end being first in the list.
    if (!reportEnd.isEmpty())
        expected.prepend(name);
    QCOMPARE(folderEntries(), expected); // no half-written mark left
}

// The standard xterm template in a real xterm, on a virtual X server. The program's name again
// holds a quote and a command substitution.
void tst_RunLauncher::realTerminalUnderXvfb()
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty())
        QSKIP("xvfb-run or xterm is not installed");
    const QString program = writeProgram(QStringLiteral("terminal 'de $(touch PWNED).py"), kFailing);
    const QString tmpl = Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("xterm"));
    // Pins the standard template, so a change to it is noticed here and not as an odd failure
    // further down.
    QCOMPARE(tmpl, QStringLiteral("xterm -hold -e \"python3 {}\""));
    const QString command = consolecommand::buildRunCommand(tmpl, program, QStringLiteral("xterm"));

    QProcess session;
    session.setProcessEnvironment(environment(consolecommand::resolveInterpreter(QStringLiteral("python3"))));
    session.setWorkingDirectory(m_home->file(QStringLiteral("work")));
    // One merged stream, so the failure message below can show what the X server and the terminal
    // had to say.
    session.setProcessChannelMode(QProcess::MergedChannels);
    // "-a" lets xvfb-run choose a free display number. The session wrapper gathers server, shell
    // and terminal in one session that can be ended together.
    session.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kSessionWrapper), xvfbRun, QStringLiteral("-a"),
                             QStringLiteral("/bin/sh"), QStringLiteral("-c"), command});
    // The wait that follows also stops when the session ends by itself, so a terminal that failed
    // to start does not use up the whole minute.
    QVERIFY(session.waitForStarted());
    // "-hold" keeps the terminal open after the program; the error file comes when it ends.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_errorFile) || session.state() == QProcess::NotRunning, 60000);
    ::kill(-pid_t(session.processId()), SIGTERM);
    // Gives the signalled session time to end, so that its remaining output can be read for the
    // message below.
    session.waitForFinished(30000);
    const QByteArray copied = errorFileBytes();
    QVERIFY2(copied.endsWith("ZeroDivisionError: division by zero\n"), session.readAll().constData());
    QVERIFY(copied.contains(program.toUtf8()));
    QVERIFY(!QFile::exists(m_home->file(QStringLiteral("work/PWNED"))));
}

void tst_RunLauncher::terminalShowsTurkishLetters()
{
    // The console of the default template loads its font without a warning, and Turkish
    // letters typed into it reach the program and come back to the screen.
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xvfb-run, xterm or xdotool is not installed");
    const QString work = m_home->file(QStringLiteral("work"));
    // Creates "hazir" just before input(), which tells the driver that typing can begin. The
    // answer is written to gelen.tmp and then renamed, so the driver never sees "gelen" half
    // written.
    const QString program = writeProgram(QStringLiteral("türkçe.py"),
        "open('hazir', 'w').close()\n"
        "s = input('Ad\xc4\xb1n\xc4\xb1z: ')\n"
        "print(s)\n"
        "open('gelen.tmp', 'w', encoding='utf-8').write(s)\n"
        "import os\nos.rename('gelen.tmp', 'gelen')\n");
    const QString tmpl = Configuration().setStandard().get(QStringLiteral("Run"), QStringLiteral("xterm"));
    const QString command = consolecommand::buildRunCommand(tmpl, program, QStringLiteral("xterm"));
    // The driver: start the console as the run action does, wait for the program's input(),
    // give the console the keyboard (and check it has it), type, wait for the answer.
    const QString driver = QStringLiteral(
        "(%1) 2>konsol.err &\n"
        "while [ ! -e hazir ]; do sleep 0.1; done\n"
        "w=$(xdotool search --sync --class xterm | head -n 1)\n"
        "xdotool windowfocus --sync \"$w\"\n"
        "[ \"$(xdotool getwindowfocus)\" = \"$w\" ] || { echo odak-yok >&2; exit 3; }\n"
        "LC_ALL=C.UTF-8 xdotool type --delay 60 'ığüşöçİ'\n"
        "xdotool key Return\n"
        "while [ ! -e gelen ]; do sleep 0.1; done\n"
        "sleep 0.5\n"
        "import -window \"$w\" ekran.png\n").arg(command);
    QProcessEnvironment env = environment(consolecommand::resolveInterpreter(QStringLiteral("python3")));
    // LC_ALL overrides every other locale variable, so it has to go for the LANG set next to have
    // a say.
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C")); // the locale of a bare session
    // Applied again now that LANG is C: this call must give the console a UTF-8 character set, or
    // the typed letters would not come through.
    env = consolecommand::runEnvironment(env, QFileInfo(m_launcher).absolutePath(), m_python, m_errorFile);
    QProcess session;
    session.setProcessEnvironment(env);
    session.setWorkingDirectory(work);
    session.setProcessChannelMode(QProcess::MergedChannels);
    // Runs the driver script inside the virtual X server, all in one session, so the kill below
    // also reaches the terminal held open by "-hold".
    session.start(m_python, {QStringLiteral("-c"), QString::fromLatin1(kSessionWrapper), xvfbRun, QStringLiteral("-a"),
                             QStringLiteral("/bin/sh"), QStringLiteral("-c"), driver});
    QVERIFY(session.waitForStarted());
    const pid_t group = pid_t(session.processId()); // 0 once it has ended: never kill(0)
    QVERIFY(group > 0);
    // Remembered and not checked at once: a failed check would return here and leave the terminal
    // and X server running.
    const bool ended = session.waitForFinished(90000);
    ::kill(-group, SIGTERM); // what is left of the session (the console stays open)
    session.waitForFinished(30000);
    const QByteArray said = session.readAll();
    // Fails on a timeout as well as on an error of the driver, which for example exits with 3 when
    // the console window did not get the keyboard.
    QVERIFY2(ended && session.exitCode() == 0, said.constData());

    QFile got(work + QStringLiteral("/gelen"));
    QVERIFY(got.open(QIODevice::ReadOnly));
    // What the program read from its terminal, in UTF-8, so this covers the way from the keyboard
    // to input().
    QCOMPARE(QString::fromUtf8(got.readAll()), QStringLiteral("ığüşöçİ"));
    // Only the stderr of the console command; the driver redirects it here, apart from the
    // messages of the other tools.
    QFile err(work + QStringLiteral("/konsol.err"));
    QVERIFY(err.open(QIODevice::ReadOnly));
    const QByteArray warnings = err.readAll();
    QVERIFY2(!warnings.contains("Warning") && !warnings.contains("Cannot convert"), warnings.constData());
    // Size is 0 for a missing file too, so this asks for a screenshot that was really written. The
    // picture itself is not examined.
    QVERIFY(QFileInfo(work + QStringLiteral("/ekran.png")).size() > 0);
    QVERIFY(!QFile::exists(m_errorFile)); // the prompt is no error
}

// No GUI application is needed here: the windows belong to child processes on their own virtual
// display.
QTEST_GUILESS_MAIN(tst_RunLauncher)
#include "tst_RunLauncher.moc"
