/*
 * Checks how pip is called, how its output is read and how its failures are explained.
 * runStreaming hands standard output to a callback line by line, runCollect returns it whole, and
 * both give a RunResult that says how the process ended. describeFailure and failureReason turn
 * such a result into a message. The process tests run short Python snippets in place of pip, so
 * they need an interpreter at kPython but no network. QtTest runs slots in the order they are
 * declared, which matters here because stopAll has a lasting effect and must come last.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include "configuration.h"
#include "pipcommand.h"

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// Runs a Python snippet as the "installer" and gathers the lines it streams.
struct Streamed {
    // Error output is found in the result, never among the lines, which hold standard output only.
    pip::RunResult result;
    QStringList lines;
};

// Blocks until the child has ended, so the callback's reference to the local s stays valid for the
// whole run. -I isolates Python from the PYTHON* variables and the user's own packages, so the
// machine's setup cannot change what a snippet does.
Streamed stream(const QString &code)
{
    Streamed s;
    s.result = pip::runStreaming(kPython, {QStringLiteral("-I"), QStringLiteral("-c"), code},
                                 [&s](const QString &line) { s.lines.append(line); });
    return s;
}

} // namespace

// The installer's command lines, its listing and the streaming of its output, against real
// child processes.
class tst_PipCommand : public QObject
{
    Q_OBJECT
private slots:
    void commandLines();
    void parseList_data();
    void parseList();
    void outputLine_data();
    void outputLine();
    void streamsEveryLineInOrder();
    void lastLinesAreNeverLost();
    void undecodableOutput();
    void exitStatuses_data();
    void exitStatuses();
    void interpreterMissing();
    void crash();
    void collect();
    void externallyManagedSaysWhatToDo();
    void failureReason_data();
    void failureReason();
    void indexEnvironment_data();
    void indexEnvironment();
    void programEndStopsTheInstaller(); // last: every later run is stopped too
};

void tst_PipCommand::commandLines()
{
    // The arguments form a list with one element per word, so no shell quoting is involved.
    // Running pip with -m ties it to the chosen interpreter.
    QCOMPARE(pip::listArguments(),
             (QStringList{"-m", "pip", "list", "--format", "json", "--disable-pip-version-check"}));
    // The name is passed as spelled, not normalized, and == pins the exact version.
    QCOMPARE(pip::installArguments(QStringLiteral("Tiny_Demo"), QStringLiteral("1.0")),
             (QStringList{"-m", "pip", "install", "Tiny_Demo==1.0", "--disable-pip-version-check"}));
    // -y is needed because pip would otherwise ask for confirmation, and the child gets no input
    // to answer with.
    QCOMPARE(pip::uninstallArguments(QStringLiteral("tiny-demo")),
             (QStringList{"-m", "pip", "uninstall", "-y", "tiny-demo", "--disable-pip-version-check"}));
}

void tst_PipCommand::parseList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    // Expected entries are written as name=version so that one string list covers both fields.
    QTest::newRow("installer order kept, other fields ignored")
        << QByteArray(R"([{"name": "pip", "version": "23.0.1"}, {"name": "Tiny_Demo", "version": "1.0",
                        "editable_project_location": "/x"}])")
        << true << QStringList{"pip=23.0.1", "Tiny_Demo=1.0"};
    // An empty list is a success and must stay distinct from a listing that could not be read.
    QTest::newRow("empty list") << QByteArray("[]") << true << QStringList{};
    QTest::newRow("not JSON") << QByteArray("ERROR: no pip") << false << QStringList{};
    QTest::newRow("not an array") << QByteArray(R"({"name": "x", "version": "1"})") << false << QStringList{};
    // One bad entry makes the whole listing fail instead of being skipped, so a partial list is
    // never taken for the full one.
    QTest::newRow("version missing") << QByteArray(R"([{"name": "x"}])") << false << QStringList{};
    QTest::newRow("name not text") << QByteArray(R"([{"name": 1, "version": "1"}])") << false << QStringList{};
}

void tst_PipCommand::parseList()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    QString error;
    const auto list = pip::parseList(output, &error);
    // This asks whether the optional holds a value, not whether the list has entries.
    QCOMPARE(bool(list), ok);
    if (!ok) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QStringList got;
    for (const pip::InstalledPackage &p : *list)
        got << p.name + QLatin1Char('=') + p.version;
    QCOMPARE(got, names);
}

void tst_PipCommand::outputLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    // Whitespace is stripped from both ends and exactly one line feed is put back, whatever the
    // line ended with.
    QTest::newRow("line end") << QByteArray("Collecting x\n") << "Collecting x\n";
    QTest::newRow("indented") << QByteArray("  Downloading x\r\n") << "Downloading x\n";
    // A blank line survives as a lone line feed, so the spacing of pip's output is kept.
    QTest::newRow("blank line") << QByteArray("\n") << "\n";
    QTest::newRow("vertical tab and form feed") << QByteArray("\v\fx\f") << "x\n";
    // QString::trimmed would remove this character as well, so the stripping has to be limited to
    // ASCII whitespace.
    QTest::newRow("no-break space is not stripped") << QByteArray("\xc2\xa0x") << QStringLiteral("\u00a0x\n");
    QTest::newRow("Turkish") << QByteArray("Kuruldu: çalış\n") << QStringLiteral("Kuruldu: çalış\n");
    // The one invalid byte becomes one U+FFFD and the rest of the line is kept. The literal is
    // split because b would be read as part of the \xff escape.
    QTest::newRow("invalid UTF-8 replaced") << QByteArray("a\xff" "b\n") << QStringLiteral("a\ufffdb\n");
}

void tst_PipCommand::outputLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QCOMPARE(pip::outputLine(line), shown);
}

void tst_PipCommand::streamsEveryLineInOrder()
{
    // The flushes and the pause make the output arrive in pieces, so the reader has to cope with
    // partial data. The last line has no line end of its own, yet it must be delivered, with a
    // line feed added.
    const Streamed s = stream(QStringLiteral(
        "import sys, time\n"
        "print('one', flush=True)\n"
        "time.sleep(0.2)\n"
        "print('', flush=True)\n"
        "print('    indented', flush=True)\n"
        "sys.stderr.write('to stderr\\n')\n"
        "sys.stdout.write('no line end')\n"));
    QVERIFY(s.result.succeeded());
    QCOMPARE(s.lines, (QStringList{"one\n", "\n", "indented\n", "no line end\n"}));
    QCOMPARE(s.result.errorOutput, QByteArray("to stderr\n"));
}

// The installer's last lines ("Successfully installed ...") come just before it exits.
void tst_PipCommand::lastLinesAreNeverLost()
{
    // The lines add up to about 200 KB, more than a Linux pipe holds by default (64 KiB). The
    // output must therefore be drained while the child runs, and whatever is left must be read
    // after it exits. 20000 numbered lines and the final one make 20001.
    const Streamed s = stream(QStringLiteral(
        "import sys\n"
        "for i in range(20000): sys.stdout.write('line %d\\n' % i)\n"
        "sys.stdout.write('Successfully installed x-1.0\\n')\n"
        "sys.exit(0)\n"));
    QVERIFY(s.result.succeeded());
    QCOMPARE(s.lines.size(), 20001);
    QCOMPARE(s.lines.first(), QStringLiteral("line 0\n"));
    QCOMPARE(s.lines.last(), QStringLiteral("Successfully installed x-1.0\n"));
}

void tst_PipCommand::undecodableOutput()
{
    // The snippet writes to the byte buffer because Python's text layer would encode the
    // characters properly. 0xe9 announces a longer UTF-8 sequence that the line feed cuts short:
    // it becomes one replacement character and must not swallow the line end. 0xff and 0xfe become
    // one each.
    const Streamed s = stream(QStringLiteral("import sys\nsys.stdout.buffer.write(b'caf\\xe9\\n\\xff\\xfe\\n')\n"));
    QVERIFY(s.result.succeeded());
    QCOMPARE(s.lines, (QStringList{QStringLiteral("caf\ufffd\n"), QStringLiteral("\ufffd\ufffd\n")}));
}

void tst_PipCommand::exitStatuses_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("success") << 0;
    QTest::newRow("error") << 1;
    QTest::newRow("unknown error") << 2;
    QTest::newRow("no matches") << 23;
}

void tst_PipCommand::exitStatuses()
{
    QFETCH(int, code);
    const Streamed s = stream(QStringLiteral("import sys\nprint('x')\nsys.exit(%1)\n").arg(code));
    // A non-zero code is still a normal end: End::Exited says only that the process finished by
    // itself, and succeeded() also requires code 0. The lines arrive either way.
    QCOMPARE(s.result.end, pip::RunResult::End::Exited);
    QCOMPARE(s.result.exitCode, code);
    QCOMPARE(s.result.succeeded(), code == 0);
    QCOMPARE(s.lines, QStringList{"x\n"});
    if (code != 0)
        QVERIFY(pip::describeFailure(s.result).contains(QString::number(code)));
}

void tst_PipCommand::interpreterMissing()
{
    QStringList lines;
    // The callback must not be called when the program cannot start.
    const pip::RunResult r = pip::runStreaming(QStringLiteral("/nonexistent/python3"), pip::listArguments(),
                                               [&lines](const QString &l) { lines << l; });
    QCOMPARE(r.end, pip::RunResult::End::FailedToStart);
    QVERIFY(!r.succeeded());
    QVERIFY(lines.isEmpty());
    // describeFailure receives only the result, so the result has to carry the path that was
    // tried.
    QVERIFY(pip::describeFailure(r).contains(QStringLiteral("/nonexistent/python3")));
}

void tst_PipCommand::crash()
{
    // The flush is essential: SIGKILL leaves Python no chance to write out its buffer, and
    // "before" would be lost.
    const Streamed s = stream(QStringLiteral("import os, signal\nprint('before', flush=True)\nos.kill(os.getpid(), signal.SIGKILL)\n"));
    QCOMPARE(s.result.end, pip::RunResult::End::Crashed);
    QVERIFY(!s.result.succeeded());
    QCOMPARE(s.lines, QStringList{"before\n"});
    QVERIFY(!pip::describeFailure(s.result).isEmpty());
}

void tst_PipCommand::collect()
{
    const pip::RunResult r = pip::runCollect(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                                                       QStringLiteral("import sys\nsys.stdout.write('[]' * 1)\nsys.stderr.write('w')")});
    QVERIFY(r.succeeded());
    // Collected output stays raw, with no trimming and no added line feed, because parseList needs
    // the exact JSON. Error text is kept apart so that a warning cannot spoil it.
    QCOMPARE(r.output, QByteArray("[]"));
    QCOMPARE(r.errorOutput, QByteArray("w"));
    // The installer is never left waiting on its input.
    const pip::RunResult ask = pip::runCollect(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                                                         QStringLiteral("import sys\nprint(repr(sys.stdin.read()))")});
    // read() returns only at end of input, so getting the empty string shows that standard input
    // was already closed to the child.
    QCOMPARE(ask.output.trimmed(), QByteArray("''"));
}

// The system's own interpreter refuses packages: the learner is told what to do, with the folder
// of a virtual environment, the settings file and the line that names its python.
void tst_PipCommand::externallyManagedSaysWhatToDo()
{
    const QString advice = pip::externallyManagedAdvice();
    const QString venv = QDir::homePath() + QStringLiteral("/talvo-venv");
    QVERIFY2(advice.startsWith(QStringLiteral("Bu Python kurulumu paket kurmaya izin vermiyor (externally managed)")),
             qPrintable(advice));
    // The settings lines are checked as one piece with their line breaks, so the section header
    // and its key each stand on a line of their own, ready to copy.
    for (const QString &part : {QStringLiteral("python3 -m venv ") + venv, Configuration::getDir(),
                                QStringLiteral("\n[Python]\ninterpreter = ") + venv + QStringLiteral("/bin/python\n"),
                                QStringLiteral("README")})
        QVERIFY2(advice.contains(part), qPrintable(part));
}

// The one line of the result box, from what pip said (captured from pip 23 runs).
void tst_PipCommand::failureReason_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::addColumn<QString>("reason");
    QTest::newRow("externally managed")
        << 1 << QByteArray("error: externally-managed-environment\n\n× This environment is externally managed\n")
        << pip::externallyManagedAdvice();
    // The versions in brackets show that the index knows the package, so only the requested
    // release is missing.
    QTest::newRow("version not there")
        << 1
        << QByteArray("ERROR: Could not find a version that satisfies the requirement tiny_demo==0.9 (from versions: "
                      "1.0, 1.2)\nERROR: No matching distribution found for tiny_demo==0.9\n")
        << "Bu sürüm bulunamadı.";
    // pip ends this output with the same "No matching distribution" line as in the row above. The
    // connection error has to be looked for first, or an unreachable index would be reported as a
    // missing version. The part in brackets is taken from the text after "Failed to establish a
    // new connection:" up to the closing quote.
    QTest::newRow("index refused the connection")
        << 1
        << QByteArray("WARNING: Retrying (Retry(total=0, connect=None, read=None, redirect=None, status=None)) after "
                      "connection broken by 'NewConnectionError('<pip._vendor.urllib3.connection.HTTPConnection object "
                      "at 0x7f3>: Failed to establish a new connection: [Errno 111] Connection refused')': "
                      "/simple/tiny-dep/\nERROR: Could not find a version that satisfies the requirement tiny_dep==0.1 "
                      "(from versions: none)\nERROR: No matching distribution found for tiny_dep==0.1\n")
        << "Paket dizinine bağlanılamadı: http://127.0.0.1:9/simple ([Errno 111] Connection refused)";
    // "from versions: none" without a connection error means that the index answered but offered
    // nothing, so the message differs from that for a single missing version.
    QTest::newRow("no release at all, nothing said of the connection")
        << 1
        << QByteArray("ERROR: Could not find a version that satisfies the requirement tiny_dep==0.1 (from versions: "
                      "none)\nERROR: No matching distribution found for tiny_dep==0.1\n")
        << "Paket dizininde bu paketin hiçbir sürümü bulunamadı (http://127.0.0.1:9/simple).";
    QTest::newRow("name not resolved")
        << 1
        << QByteArray("WARNING: Retrying ... 'NewConnectionError('<...>: Failed to establish a new connection: "
                      "[Errno -2] Name or service not known')': /simple/x/\n")
        << "Paket dizinine bağlanılamadı: http://127.0.0.1:9/simple ([Errno -2] Name or service not known)";
    // Output that fits no known case falls back to the exit code, here 2.
    QTest::newRow("anything else: the exit code") << 2 << QByteArray("ERROR: Exception:\nTraceback ...\n")
                                                  << "pip 2 çıkış koduyla bitti.";
}

void tst_PipCommand::failureReason()
{
    QFETCH(int, code);
    QFETCH(QByteArray, errorOutput);
    QFETCH(QString, reason);
    // The result is filled in by hand, so no process runs. The index address is passed separately
    // because the messages name it and the captured output does not contain it in full.
    pip::RunResult r;
    r.end = pip::RunResult::End::Exited;
    r.exitCode = code;
    r.errorOutput = errorOutput;
    QCOMPARE(pip::failureReason(r, QStringLiteral("http://127.0.0.1:9/simple")), reason);
}

void tst_PipCommand::indexEnvironment_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("index"); // empty: pip's own default is left alone
    // The public index yields no address, with or without a trailing slash. Any other base loses a
    // trailing slash and gets /simple appended, below its path if it has one.
    QTest::newRow("pip's default") << "https://pypi.org" << "";
    QTest::newRow("pip's default, trailing slash") << "https://pypi.org/" << "";
    QTest::newRow("a school's mirror") << "https://paket.okul.example" << "https://paket.okul.example/simple";
    QTest::newRow("mirror below a path") << "https://okul.example/pypi-ayna/" << "https://okul.example/pypi-ayna/simple";
    QTest::newRow("test index") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/simple";
}

void tst_PipCommand::indexEnvironment()
{
    QFETCH(QString, base);
    QFETCH(QString, index);
    // value_or turns "no address" into the empty string that the table uses for it.
    QCOMPARE(pip::simpleIndexUrl(base).value_or(QString()), index);
    // What pip really sees, through the environment; the command line is unchanged.
    qputenv("PIP_INDEX_URL", "https://learner.example/simple");
    const pip::RunResult r = pip::runCollect(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                                                       QStringLiteral("import os\nprint(os.environ.get('PIP_INDEX_URL', ''))")},
                                             pip::environment(base));
    // Removed before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave the variable set for later rows.
    qunsetenv("PIP_INDEX_URL");
    QVERIFY(r.succeeded());
    QCOMPARE(QString::fromUtf8(r.output.trimmed()), index.isEmpty() ? QStringLiteral("https://learner.example/simple") : index);
}

// The program's end stops a running installer (one that ignores SIGTERM is killed after the
// grace); the run returns at once with the reason.
void tst_PipCommand::programEndStopsTheInstaller()
{
    Streamed s;
    // stream() blocks until its child ends, so it runs on a second thread while this one calls
    // stopAll. The worker alone writes s until wait() has returned; only then is it read here.
    QThread *worker = QThread::create([&s] {
        s = stream(QStringLiteral("import signal, time\nsignal.signal(signal.SIGTERM, signal.SIG_IGN)\n"
                                  "print('basladi', flush=True)\ntime.sleep(60)\n"));
    });
    worker->start();
    // Gives the child time to start and to set its handler; stopped earlier, it would end on
    // SIGTERM and the forced kill would go untested.
    QTest::qWait(500);
    QElapsedTimer clock;
    clock.start();
    pip::stopAll();
    // This limit is wider than the one checked next, so a stop that is merely slow is reported
    // with its measured time. Both are far below the child's 60 seconds of sleep when the grace is
    // short.
    QVERIFY(worker->wait(3 * pip::kStopGraceMs + 5000));
    QVERIFY2(clock.elapsed() < 2 * pip::kStopGraceMs + 3000, qPrintable(QString::number(clock.elapsed())));
    delete worker;
    // Ending by a signal counts as a crash, so the error text is what tells a deliberate stop from
    // a real one.
    QCOMPARE(s.result.end, pip::RunResult::End::Crashed);
    QCOMPARE(s.result.error, QStringLiteral("Program kapanırken paket yükleyici durduruldu."));
}

// The file has its own main and so is a separate program, which keeps the lasting effect of
// stopAll away from the other test files.
QTEST_GUILESS_MAIN(tst_PipCommand)
#include "tst_PipCommand.moc"
