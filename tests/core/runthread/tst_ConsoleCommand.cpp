/*
 * Puts consolecommand and compilecheck to work against a real /bin/sh and a real Python, then
 * judges them by what happened: the arguments that arrived, the files that appeared, the answer
 * returned. Qt Test calls initTestCase first, which writes a fake python3 for the quoting tests
 * and finds the real interpreter for the compile tests. The functions ending in _data fill the
 * tables that the tests of the same name read row by row. Several names and sources would create a
 * file called PWNED if they were executed, so the tests look for it in their own temporary folder.
 */
#include "compilecheck.h"
#include "consolecommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each run template is put through the real shell with a stand-in python3 that records its
// arguments: the learner's file must arrive as exactly one argument, whatever its name holds,
// and nothing in the name may run.
class tst_ConsoleCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pathArrivesWhole_data();
    void pathArrivesWhole();
    void templateWithoutPlaceholderUnchanged();
    void windowsQuoting_data();
    void windowsQuoting();
    void minimisedAfterFailedCompile_data();
    void minimisedAfterFailedCompile();
    void runEnvironmentPutsLauncherFirst();
    void consoleStartsDetachedInWorkingFolder();
    void compileCheck_data();
    void compileCheck();
    void replacementCheck_data();
    void replacementCheck();

private:
    // Holds the fake interpreter. QTemporaryDir removes its folder when destroyed, so it is a
    // member that outlives initTestCase and not a local there.
    QTemporaryDir m_dir;
    // Goes to the front of PATH in pathArrivesWhole, so that a plain "python3" in a template finds
    // the fake.
    QString m_fakeBin;
    // Full path of the real interpreter. The compile checks need Python itself; the fake only
    // records arguments.
    QString m_python;
};

// Runs once before the tests. A failed check here keeps the tests from running at all, so they use
// m_fakeBin and m_python without testing them again.
void tst_ConsoleCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fakeBin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_fakeBin));
    // The name has to be exactly python3, because the templates call it by that name and the shell
    // finds it through PATH.
    const QString fake = m_fakeBin + QStringLiteral("/python3");
    QFile f(fake);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One argument per line would hide newlines: write them NUL-terminated.
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$ARGV_OUT\"\n");
    // Closing writes out the buffered script and gives up the write handle; a file still open for
    // writing can be refused when it is executed.
    f.close();
    // New files get no execute bit. Without it the PATH search would pass over the fake and could
    // settle on a system python3, and no arguments would be recorded.
    QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The interpreter itself, not a version manager's shim in front of it.
    QProcess probe;
    probe.start(consolecommand::resolveInterpreter(QStringLiteral("python3")),
                {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    QVERIFY(probe.waitForFinished(30000));
    // print() ends the path with a newline; left in place, it would become part of the file name
    // and the next check would fail.
    m_python = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    // Also catches a probe that failed: its output is then empty, and an empty path is not
    // executable.
    QVERIFY(QFileInfo(m_python).isExecutable());
}

// Crosses each template with each name, so every way of quoting meets every awkward character: 6
// templates and 11 names give 66 rows, labelled like "bare / blanks".
void tst_ConsoleCommand::pathArrivesWhole_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("name");

    // The templates differ in how often the path is parsed. In "python3 {}" one shell reads it;
    // inside sh -c the outer shell reads it first and the inner one again, so the quoting has to
    // survive both. In the last template "talvo" becomes $0 of the inner shell and must not show
    // up among python3's arguments.
    const QList<QPair<const char *, QString>> templates = {
        {"bare", QStringLiteral("python3 {}")},
        {"double-quoted alone", QStringLiteral("python3 \"{}\"")},
        {"single-quoted alone", QStringLiteral("python3 '{}'")},
        {"inner shell in double quotes", QStringLiteral("sh -c \"python3 {}; exit 0\"")},
        {"inner shell in single quotes", QStringLiteral("sh -c 'python3 {}'")},
        {"inner shell, more arguments after", QStringLiteral("sh -c \"python3 {}\" talvo")},
    };
    // The $(...) and backtick names leave a PWNED file if a shell evaluates them. The others would
    // be split, expanded or unquoted, which shows up as different recorded arguments.
    const QList<QPair<const char *, QString>> names = {
        {"blanks", QStringLiteral("my program.py")},
        {"single quote", QStringLiteral("it's.py")},
        {"double quote", QStringLiteral("a\"b.py")},
        {"command substitution", QStringLiteral("$(touch PWNED).py")},
        {"backticks", QStringLiteral("`touch PWNED`.py")},
        {"semicolon", QStringLiteral("a; touch PWNED.py")},
        {"newline", QStringLiteral("a\ntouch PWNED.py")},
        {"Turkish letters", QStringLiteral("çalışma ğüşiöç İı.py")},
        {"backslash and dollar", QStringLiteral("a\\b $HOME.py")},
        {"glob and tilde", QStringLiteral("~ *.py")},
        {"quote soup", QStringLiteral("'\"'\\''\".py")},
    };
    for (const auto &t : templates) {
        for (const auto &n : names)
            QTest::addRow("%s / %s", t.first, n.first) << t.second << n.second;
    }
}

void tst_ConsoleCommand::pathArrivesWhole()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, name);
    // A new folder for each row, so an argv.out or PWNED left by an earlier row cannot decide this
    // one.
    QTemporaryDir work;
    // No file of this name is created. The fake never opens its argument, so only the text of the
    // path matters.
    const QString path = work.filePath(name);
    const QString argvOut = work.filePath(QStringLiteral("argv.out"));
    const QString command = consolecommand::buildRunCommand(tmpl, path, QStringLiteral("xterm"));

    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The old PATH stays behind the fake's folder: the inner sh must be found, and so must touch,
    // or an injected command would leave no trace.
    env.insert(QStringLiteral("PATH"), m_fakeBin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("ARGV_OUT"), argvOut);
    shell.setProcessEnvironment(env);
    // A relative "touch PWNED" lands in this folder, which is where the last check looks.
    shell.setWorkingDirectory(work.path());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished(30000));
    // The template ending in "; exit 0" reports success whatever python3 did, so the status alone
    // proves little; the recorded arguments below do.
    QVERIFY2(shell.exitCode() == 0, qPrintable(command + QLatin1Char('\n') + QString::fromLocal8Bit(shell.readAllStandardError())));

    QFile out(argvOut);
    QVERIFY2(out.open(QIODevice::ReadOnly), qPrintable(command));
    // One argument gives the path followed by one NUL. If "my program.py" were split at the blank,
    // the file would hold "my", NUL, "program.py", NUL after the folder part, and the comparison
    // would fail.
    QCOMPARE(out.readAll(), path.toUtf8() + '\0');
    QVERIFY2(!QFile::exists(work.filePath(QStringLiteral("PWNED"))), qPrintable(command));
}

// A template without {} comes back untouched, with neither a path appended nor its own quotes
// changed, for the "windows" kind as well as for "xterm".
void tst_ConsoleCommand::templateWithoutPlaceholderUnchanged()
{
    const QString tmpl = QStringLiteral("xterm -hold -e \"python3 kendi.py\"");
    QCOMPARE(consolecommand::buildRunCommand(tmpl, QStringLiteral("/a b.py"), QStringLiteral("xterm")), tmpl);
    QCOMPARE(consolecommand::buildRunCommand(tmpl, QStringLiteral("/a b.py"), QStringLiteral("windows")), tmpl);
    // Every placeholder gets the path.
    QCOMPARE(consolecommand::buildRunCommand(QStringLiteral("cat {} {}"), QStringLiteral("/x"), QStringLiteral("gnome")),
             QStringLiteral("cat '/x' '/x'"));
}

// The expected texts pin three rules: forward slashes become backslashes, the path gets double
// quotes, and quotes already around {} are not doubled. So python {} and python "{}" both end in
// one quoted path, while the outer quotes after /k stay as they were.
void tst_ConsoleCommand::windowsQuoting_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default template")
        << QStringLiteral("start cmd.exe /k \"TITLE TALVO CALISTIR & color 0F & prompt $G & python {} & echo. &(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\"")
        << QStringLiteral("start cmd.exe /k \"TITLE TALVO CALISTIR & color 0F & prompt $G & python \"C:\\Users\\Ay\u015fe\\a & b.py\" & echo. &(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\"");
    QTest::newRow("already quoted") << QStringLiteral("python \"{}\"") << QStringLiteral("python \"C:\\Users\\Ay\u015fe\\a & b.py\"");
}

// Only text is compared and nothing is executed, so no cmd.exe is needed.
void tst_ConsoleCommand::windowsQuoting()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, expected);
    QCOMPARE(consolecommand::buildRunCommand(tmpl, QStringLiteral("C:/Users/Ay\u015fe/a & b.py"), QStringLiteral("windows")), expected);
}

// The rule is textual: "/min " goes in front of each cmd.exe, and a command that does not contain
// it stays as it is.
void tst_ConsoleCommand::minimisedAfterFailedCompile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows template") << "start cmd.exe /k \"python x\"" << "start /min cmd.exe /k \"python x\"";
    QTest::newRow("every occurrence") << "cmd.exe cmd.exe" << "/min cmd.exe /min cmd.exe";
    QTest::newRow("linux template unchanged") << "xterm -hold -e \"python3 x\"" << "xterm -hold -e \"python3 x\"";
}

// Covers just the rewriting of the command; no compile takes place here.
void tst_ConsoleCommand::minimisedAfterFailedCompile()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(consolecommand::minimised(command), expected);
}

// Checks the environment for a run in three parts: the launcher's folder and variables, the marks,
// then the locale. The base is built by hand, so the expected values do not depend on the
// machine's own PATH.
void tst_ConsoleCommand::runEnvironmentPutsLauncherFirst()
{
    QProcessEnvironment base;
    base.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    const QProcessEnvironment env = consolecommand::runEnvironment(base, QStringLiteral("/opt/talvo/Bin/run"),
                                                                   QStringLiteral("/usr/bin/python3"), QStringLiteral("/tmp/t/hata.txt"));
    // The launcher's folder has to come first, otherwise "python3" would find /usr/bin/python3 and
    // bypass the launcher.
    QCOMPARE(env.value(QStringLiteral("PATH")), QStringLiteral("/opt/talvo/Bin/run:/usr/bin:/bin"));
    QCOMPARE(env.value(QStringLiteral("TALVO_PYTHON")), QStringLiteral("/usr/bin/python3"));
    QCOMPARE(env.value(QStringLiteral("TALVO_ERROR_FILE")), QStringLiteral("/tmp/t/hata.txt"));
    // The launcher's marks only when the run names them; marks inherited from outside never.
    QProcessEnvironment outer = base;
    outer.insert(QStringLiteral("TALVO_END_MARK"), QStringLiteral("/elsewhere/x.end"));
    outer.insert(QStringLiteral("TALVO_RUN_ID"), QStringLiteral("eski"));
    const QProcessEnvironment unmarked = consolecommand::runEnvironment(outer, QStringLiteral("/opt/talvo/Bin/run"),
                                                                        QStringLiteral("/usr/bin/python3"), QStringLiteral("/tmp/t/hata.txt"));
    QVERIFY(!unmarked.contains(QStringLiteral("TALVO_END_MARK")));
    QVERIFY(!unmarked.contains(QStringLiteral("TALVO_RUN_ID")));
    // Starts from the same outer environment, so the named values must also replace inherited
    // ones: "kosu-1" has to win over "eski".
    const QProcessEnvironment marked = consolecommand::runEnvironment(
        outer, QStringLiteral("/opt/talvo/Bin/run"), QStringLiteral("/usr/bin/python3"), QStringLiteral("/tmp/t/hata.txt"),
        QStringLiteral("/tmp/t/hata.txt.start"), QStringLiteral("/tmp/t/hata.txt.end"), QStringLiteral("kosu-1"));
    QCOMPARE(marked.value(QStringLiteral("TALVO_START_MARK")), QStringLiteral("/tmp/t/hata.txt.start"));
    QCOMPARE(marked.value(QStringLiteral("TALVO_END_MARK")), QStringLiteral("/tmp/t/hata.txt.end"));
    QCOMPARE(marked.value(QStringLiteral("TALVO_RUN_ID")), QStringLiteral("kosu-1"));

    // The console's character set: a locale without UTF-8, or one that is not installed, gets
    // C.UTF-8; an installed UTF-8 one is kept. (xx_XX is a locale no system has: LANG and LC_ALL
    // naming it become C.UTF-8, another LC_* naming it goes.)
    struct Case {
        QStringList given; // name=value
        // The variable to look up in the resulting environment.
        QString name;
        // The value expected there. An empty string stands for a variable that is absent, since
        // value() returns an empty string for one.
        QString value;
    };
    // The rows follow the usual precedence: LC_ALL beats LC_CTYPE, which beats LANG. LC_ALL=POSIX
    // must therefore change although LANG is UTF-8, while LC_CTYPE=C.utf8 is enough despite
    // LANG=C. In the last row the unknown LC_CTYPE is no use and LANG=C has no UTF-8, so LC_CTYPE
    // becomes C.UTF-8.
    const QVector<Case> cases{
        {{}, QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8")},
        {{QStringLiteral("LANG=C")}, QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8")},
        {{QStringLiteral("LANG=C.UTF-8")}, QStringLiteral("LC_CTYPE"), QString()},
        {{QStringLiteral("LC_CTYPE=C.utf8"), QStringLiteral("LANG=C")}, QStringLiteral("LC_CTYPE"), QStringLiteral("C.utf8")},
        {{QStringLiteral("LC_ALL=POSIX"), QStringLiteral("LANG=C.UTF-8")}, QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
        {{QStringLiteral("LANG=xx_XX.UTF-8")}, QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
        {{QStringLiteral("LANG=xx_XX.UTF-8")}, QStringLiteral("LC_CTYPE"), QString()},
        {{QStringLiteral("LC_ALL=xx_XX.utf8")}, QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
        {{QStringLiteral("LC_MESSAGES=xx_XX.UTF-8"), QStringLiteral("LANG=C.UTF-8")}, QStringLiteral("LC_MESSAGES"), QString()},
        {{QStringLiteral("LC_CTYPE=xx_XX.UTF-8"), QStringLiteral("LANG=C")}, QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8")},
    };
    for (const Case &c : cases) {
        // Starts empty, so the locale of the machine running the test cannot mix with the row's.
        QProcessEnvironment given;
        // Cuts at the first "=": the part before it is the name, and everything after it the
        // value.
        for (const QString &pair : c.given)
            given.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        const QProcessEnvironment out = consolecommand::runEnvironment(given, QStringLiteral("/b"), QString(), QString());
        QVERIFY2(out.value(c.name) == c.value, qPrintable(c.given.join(QLatin1Char(' '))));
    }
}

// Uses files as signals between test and console. The command loops until "go" exists and then
// reports its folder and MARK in "here".
void tst_ConsoleCommand::consoleStartsDetachedInWorkingFolder()
{
    QTemporaryDir work;
    // The console waits for a file that only appears after startConsole has returned.
    const QString command = QStringLiteral("while [ ! -e go ]; do sleep 0.05; done; pwd > here.tmp; echo \"$MARK\" >> here.tmp; mv here.tmp here");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Shows that the given environment reaches the console; the ş also shows that text outside
    // ASCII survives the way there.
    env.insert(QStringLiteral("MARK"), QStringLiteral("işaret"));
    QString error;
    // Must return while the command is still looping. If it waited for the command to end, the two
    // would wait for each other, because "go" is created only further down.
    QVERIFY2(consolecommand::startConsole(command, env, work.path(), &error), qPrintable(error));
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("here"))));
    QFile go(work.filePath(QStringLiteral("go")));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    // The command writes here.tmp and renames it, so once "here" exists its contents are complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work.filePath(QStringLiteral("here"))), 20000);
    QFile here(work.filePath(QStringLiteral("here")));
    QVERIFY(here.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(here.readAll()).split(QLatin1Char('\n'));
    // The temporary folder may be reached through a symbolic link while pwd reports the resolved
    // path, so the canonical form is compared. value() gives an empty string for a missing line,
    // which fails the comparison without an index error.
    QCOMPARE(lines.value(0), QFileInfo(work.path()).canonicalFilePath());
    QCOMPARE(lines.value(1), QStringLiteral("işaret"));
}

// The question is whether Python accepts the source, not whether the program works: 1/0 compiles
// and fails only when run, so its row expects true.
void tst_ConsoleCommand::compileCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("compiles");
    QTest::newRow("plain program") << "ok.py" << QByteArray("print('merhaba')\nx = 1/0\n") << true;
    QTest::newRow("CRLF and Turkish") << "çalış ma.py" << QByteArray("s = 'ğüş'\r\nprint(s)\r\n") << true;
    QTest::newRow("empty file") << "bos.py" << QByteArray() << true;
    QTest::newRow("syntax error") << "bad.py" << QByteArray("print('a'\n") << false;
    QTest::newRow("indentation error") << "ind.py" << QByteArray("if True:\nprint(1)\n") << false;
    // The length is given because a plain C string would end at the null character. The 7 bytes
    // are the five of "x = 1", the null and the newline.
    QTest::newRow("null character") << "nul.py" << QByteArray("x = 1\0\n", 7) << false;
    // Python reads source as UTF-8 unless told otherwise, and the byte e7 followed by a quote is
    // not valid UTF-8.
    QTest::newRow("not UTF-8") << "latin.py" << QByteArray("s = '\xe7'\n") << false;
    QTest::newRow("name with quotes and $()") << "a'$(touch PWNED)\".py" << QByteArray("x = 1\n") << true;
    QTest::newRow("is compiled, not run") << "run.py" << QByteArray("open('PWNED', 'w').write('x')\n") << true;
}

void tst_ConsoleCommand::compileCheck()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, source);
    QFETCH(bool, compiles);
    QTemporaryDir work;
    const QString path = work.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(source);
    f.close();
    // compiles() is given no working folder, so a program run by mistake would write its relative
    // PWNED into the current one. Moving into the test's folder puts it where the check below
    // looks.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(work.path());
    const bool result = compilecheck::compiles(m_python, path);
    // Restored before the comparison: a failed check returns at once and would leave the process
    // in a folder that is about to be deleted.
    QDir::setCurrent(saved);
    QCOMPARE(result, compiles);
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("PWNED"))));

    // An interpreter that cannot start, or a missing file: not compiling.
    QVERIFY(!compilecheck::compiles(work.filePath(QStringLiteral("no-python")), path));
    QVERIFY(!compilecheck::compiles(m_python, work.filePath(QStringLiteral("missing.py"))));
}

// The line number counts from 0, so 1 in "x = 1\nprint(x" means "print(x". A true result does not
// mean that the whole text compiles: errors of other lines may remain, as long as the new line is
// not broken itself.
void tst_ConsoleCommand::replacementCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("newLine");
    QTest::addColumn<bool>("fits");
    QTest::newRow("the fix makes it compile") << "x = 1\nprint(x" << 1 << "print(x)" << true;
    QTest::newRow("a line that does not compile") << "x = 1\ntopla(1, 5\n" << 1 << "topla(, 5)" << false;
    QTest::newRow("an error of another line, before") << "x = foo(\nprint(y\n" << 1 << "print(y)" << true;
    // Same text as the row above, but with a broken new line: the error that was already there
    // must not hide it.
    QTest::newRow("another line's error, and a broken line")
        << "x = foo(\nprint(y\n" << 1 << "= . alan_hesapla(4 , 6)" << false;
    // Closing foo( lets Python get as far as the unclosed print(y. That later error was there
    // before and does not count against the new line.
    QTest::newRow("fixed, a later error shows") << "if a:\n    x = foo(\nprint(y\n" << 1 << "    x = foo()" << true;
    // The text compiles before the change; dropping the colon breaks it, so the line must be
    // turned down.
    QTest::newRow("a block head without its colon") << "for i in range(3):\n    print(i)\n" << 0
                                                   << "for i in range(3)" << false;
    // Taken alone the new line would not compile, being indented and returning outside a function.
    // It fits because of the def above it.
    QTest::newRow("indented in a function") << "def f():\n    retrun 1\n" << 1 << "    return 1" << true;
    QTest::newRow("Turkish letters") << "yaş = 1\nprint(yaş" << 1 << "print(yaş)" << true;
    QTest::newRow("compiled, never run") << "x = 1\n" << 0 << "open('PWNED', 'w').write('x')" << true;
    // The text splits into two entries, "x = 1" and an empty one, so index 5 does not exist. The
    // answer has to be false, not an access past the end.
    QTest::newRow("a line outside the text") << "x = 1\n" << 5 << "x = 2" << false;
}

void tst_ConsoleCommand::replacementCheck()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, newLine);
    QFETCH(bool, fits);
    QTemporaryDir work;
    const QString saved = QDir::currentPath();
    // As in compileCheck, a new line that was run by mistake would leave its PWNED in this folder.
    QDir::setCurrent(work.path());
    const bool result = compilecheck::replacementCompiles(m_python, text.split(QLatin1Char('\n')), line, newLine);
    QDir::setCurrent(saved);
    QCOMPARE(result, fits);
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("PWNED"))));
    // A line that cannot be tried counts as not fitting, even in the rows where it would.
    QVERIFY(!compilecheck::replacementCompiles(work.filePath(QStringLiteral("no-python")),
                                               text.split(QLatin1Char('\n')), line, newLine));
}

// Creates an application object without a GUI, so these tests run where there is no display.
QTEST_GUILESS_MAIN(tst_ConsoleCommand)
#include "tst_ConsoleCommand.moc"
