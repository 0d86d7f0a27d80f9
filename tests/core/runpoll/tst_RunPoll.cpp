/*
 * Drives a run poll by hand: each test calls tick() itself instead of waiting for a timer and then
 * checks the return value, the files on disk and what was recorded. Fake stands in for the main
 * window. Its plain fields set what the poll is told, and its lists and counters keep what the
 * poll asked for. The other input is the files the tests write between ticks: the error text, the
 * start and end marks and the facts of a run. A tick that returns true means polling goes on,
 * false that it has ended. Because one tick consumes what it finds, the order of writes and ticks
 * is part of each test.
 */
#include "codedataset.h"
#include "logfailure.h"
#include "runfacts.h"
#include "runpoll.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// Succeeds only if the whole array was accepted. The file is closed when f goes out of scope, so
// the bytes are on disk before the next tick. Text mode is not used, which keeps "\r\n" and "\n"
// exactly as given.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, just like an empty one. Comparing two reads
// therefore proves something only if one side is known to have content.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first "line " is followed by "4" and a comma, which is why the tests below expect satir "4".
// Line ends are plain "\n"; the test that needs "\r\n" converts a copy.
const QByteArray kTraceback =
    "Traceback (most recent call last):\n"
    "  File \"/ev/a.py\", line 4, in <module>\n"
    "    x = 1/0\n"
    "ZeroDivisionError: division by zero\n";

// The main window's side of a poll, with counters for what the poll asked of it.
class Fake : public RunHost
{
public:
    QString file = QStringLiteral("/ev/a.py");
    // With 2 a tick copies the program into the dataset. Tests that want another checker outcome
    // set 0, 1 or kCheckerDidNotRun before the first tick.
    int control = 2;
    int rows = 0;
    bool messageSet = false;
    // Compared with exactly "True" in chatSwitchOn(), so "False" or other text means off.
    QString chat = QStringLiteral("True");
    bool pending = false;
    // Without a value, explainError() adds no row and passes the empty optional on to its
    // callback.
    std::optional<QString> explanation = QStringLiteral("Sıfıra bölme hatası");
    // Makes logError() throw before it stores the row, so dbRows stays empty in that case.
    bool throwOnLog = false;
    std::function<void()> onLog; // what happens meanwhile in the window

    QStringList dbRows;
    QStringList explained;
    QList<nlohmann::ordered_json> activity;
    int handedOver = 0;
    int cleared = 0;
    // Mutable because the const chatSwitchOn() counts its own calls.
    mutable int chatReads = 0;
    QStringList reports;

    bool saveForReading(CodeEditor *) override { return true; }
    QString runFileName(const QObject *) const override { return file; }
    void clearErrors() override {}
    void clearMarks(CodeEditor *) override {}
    // Neither callback is called, so a poll that waited for a check here would get no answer.
    void check(CodeEditor *, std::function<void()>, std::function<void(bool)>) override {}
    void cancelCheck() override {}
    // The hook runs first, inside the poll's tick and before the row is stored. A test can thus
    // change the world between the poll's decision to log and its next step.
    void logError(const QString &f, const QString &text) override
    {
        if (onLog)
            onLog();
        if (throwOnLog)
            throw std::runtime_error("disk dolu");
        dbRows << f + QLatin1Char('|') + text;
    }
    int checkerState() const override { return control; }
    // The explanation comes at once, or (deferExplanation) when the test delivers it.
    bool deferExplanation = false;
    // Captures this and the poll's callback, so the Fake has to be alive when it is called; the
    // poll need not be.
    std::function<void()> deliver;
    // Stays null when the poll had no facts that belong to its run.
    std::shared_ptr<const RunFacts> factsGiven;
    void explainError(const QString &text, QObject *, const std::shared_ptr<const RunFacts> &facts,
                      std::function<void(std::optional<QString>)> done) override
    {
        explained << text;
        factsGiven = facts;
        // The callback is captured by value because with deferExplanation it is called after
        // explainError() has returned. The row is added before the callback, so errorCount()
        // already includes it when the poll learns of the explanation.
        const auto finish = [this, done] {
            if (explanation) { // the error list gets the explained row
                ++rows;
                messageSet = true;
            }
            done(explanation);
        };
        if (deferExplanation)
            deliver = finish;
        else
            finish();
    }
    void logExplanation(const nlohmann::ordered_json &entry) override { activity << entry; }
    int errorCount() const override { return rows; }
    bool errorsListed() const override { return messageSet; }
    bool chatSwitchOn() const override
    {
        ++chatReads;
        return chat == QLatin1String("True");
    }
    void offerHelp() override { ++handedOver; }
    bool helpPending() const override { return pending; }
    void resetAnswers(bool) override { ++cleared; }
    void tell(const QString &m, int) override { reports << m; }
};

} // namespace

// Qt Test uses one object for all the test functions, so the fields below are shared and hold
// whatever the last test left until init() replaces them.
class tst_RunPoll : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void satir_data();
    void satir();

    void cleanRunCopiedOnceAndKeepsPolling();
    void tracebackExplainedLoggedAndHandedToChat();
    void tracebackWithdrawsTheDatasetCopy();
    void checkerErrorsHandOverAtFirstTick();
    void checkerErrorsChatOffStoresRowOnly();
    void checkerErrorsWaitForTheRunsEnd_data();
    void checkerErrorsWaitForTheRunsEnd();
    void explanationOffTheGuiThreadIsWaitedFor();
    void factsOfAnotherRunAreNone();
    void ctrlCIgnoredAndPollGoesOn();
    void emptyFileStays();
    void noExplanationStillStops();
    void unwritableLogCostsNothing();
    void checkerThatDidNotRunStillExplains();
    void chatSwitchReadOncePerRun();
    void pendingAnswerButtonsKept();
    void vanishedEditorStopsThePoll();
    void editorClosedMidTickIsNotExplained();
    void datasetFailureReportedOnce();
    void endMarkEndsThePoll_data();
    void endMarkEndsThePoll();

    void datasetNames();
    void datasetNameClashRedrawn();

private:
    // The poll works on the addresses of fake and m_state, so a test declares its Fake before the
    // poll: locals are destroyed in reverse order and the poll goes first.
    std::unique_ptr<RunPoll> makePoll(Fake &fake, bool styntaxError = false);

    // Deletes its folder with all files when it is replaced or destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QObject> m_editor; // the editor that ran; a test may close it
    QString m_errorFile;
    QString m_saved;
    QString m_dataset;
    RunState m_state;
};

// Qt Test calls this before each test function and again before each data row, so no files or
// state carry over. The error file is only named, not created: at the start the program has
// written no error output.
void tst_RunPoll::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_errorFile = m_dir->filePath(QStringLiteral("hata.txt"));
    m_saved = m_dir->filePath(QStringLiteral("a.py"));
    m_dataset = m_dir->filePath(QStringLiteral("Data/CodeDataset"));
    QVERIFY(QDir().mkpath(m_dataset));
    // The "ü" makes the byte comparison of the dataset copy cover text outside ASCII as well.
    QVERIFY(write(m_saved, "print('merhaba dünya')\nx = 1\n"));
    // Assigned in place, so the address handed to the polls stays the same.
    m_state = RunState();
    m_editor = std::make_unique<QObject>();
}

// The flag is stored in the shared state before the poll is built, so the poll sees it from its
// first tick.
std::unique_ptr<RunPoll> tst_RunPoll::makePoll(Fake &fake, bool styntaxError)
{
    m_state.styntaxError = styntaxError;
    return std::make_unique<RunPoll>(m_errorFile, m_saved, m_dataset, &m_state, &fake, m_editor.get());
}

// The expected values follow one rule: find the first "line ", skip its five characters and take
// the text up to the next comma.
void tst_RunPoll::satir_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("usual traceback") << QString::fromUtf8(kTraceback) << "4";
    QTest::newRow("first line that names a line")
        << "  File \"/a.py\", line 12, in f\n  File \"/b.py\", line 3, in g\n" << "12";
    // The first match is inside the directory name, so the result is the rest of the path up to
    // the comma and not "3".
    QTest::newRow("\"line \" inside a path") << "File \"/home/line x/a.py\", line 3, in m" << "x/a.py\"";
    // A failed search gives -1, and -1 + 5 = 4, so the text is taken from position 4: "ef" up to
    // the comma.
    QTest::newRow("no \"line \": from position 4") << "abcdef,gh" << "ef";
    // Without a closing comma the result is empty, not "7".
    QTest::newRow("no comma after it") << "  File \"/a.py\", line 7" << "";
    QTest::newRow("comma right at the start") << "line ,x" << "";
    // Position 4 lies past the end of a two-character text, which gives an empty result.
    QTest::newRow("short text") << "ab" << "";
    // Each emoji is one code point but two UTF-16 units. Position 4 counted in code points is the
    // "a"; counted in units it would be the third emoji.
    QTest::newRow("code points, not UTF-16 units") << QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600ab,") << "ab";
}

void tst_RunPoll::satir()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(satirFromErrorText(text), expected);
}

void tst_RunPoll::cleanRunCopiedOnceAndKeepsPolling()
{
    Fake fake;
    auto poll = makePoll(fake);
    for (int i = 0; i < 5; ++i)
        QVERIFY(poll->tick());
    const QStringList files = QDir(m_dataset).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Eleven digits without a leading zero, the same range that datasetNames() checks for
    // drawNumber().
    QVERIFY(QRegularExpression(QStringLiteral("^[1-9]\\d{10}\\.py$")).match(files.first()).hasMatch());
    QCOMPARE(m_state.falseDataBase, m_dataset + QLatin1Char('/') + files.first());
    QCOMPARE(read(m_state.falseDataBase), read(m_saved)); // the file that ran
    // Reset once while no answer buttons are pending: a reset of a reset area changes nothing.
    QCOMPARE(fake.cleared, 1);
    QVERIFY(fake.dbRows.isEmpty());
    // Buttons come and go (the learner chatted meanwhile): the area is reset again, once.
    fake.pending = true;
    // A tick that sees pending buttons does not reset, but it makes the next tick without them
    // reset again. The count goes 1, 1, 2 and stays at 2 on the tick after that.
    QVERIFY(poll->tick());
    QCOMPARE(fake.cleared, 1);
    fake.pending = false;
    QVERIFY(poll->tick());
    QVERIFY(poll->tick());
    QCOMPARE(fake.cleared, 2);

    // A second run copies again.
    m_state.falseDataBase.clear();
    // A new poll with an empty falseDataBase stands for the next run. The program text is
    // unchanged, so the second file shows that equal content is stored again under another number.
    auto second = makePoll(fake);
    QVERIFY(second->tick());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 2);
}

void tst_RunPoll::tracebackExplainedLoggedAndHandedToChat()
{
    Fake fake;
    auto poll = makePoll(fake);
    // Written with "\r\n", while the log row and the explained text are expected with "\n": the
    // poll has to convert line ends before it passes the text on.
    QVERIFY(write(m_errorFile, QByteArray(kTraceback).replace("\n", "\r\n")));
    QVERIFY(!poll->tick());
    QVERIFY(poll->stopped());
    QVERIFY(!QFile::exists(m_errorFile));
    QCOMPARE(fake.dbRows, QStringList{QStringLiteral("/ev/a.py|") + QString::fromUtf8(kTraceback)});
    QCOMPARE(fake.explained, QStringList{QString::fromUtf8(kTraceback)});
    QCOMPARE(fake.activity.size(), 1);
    // ordered_json keeps the keys in the order they were inserted, so the dumped text can be
    // compared whole. The line number is a string, "4".
    QCOMPARE(QString::fromStdString(fake.activity.first().dump()),
             QStringLiteral(R"({"diagnostics":[{"file":"/ev/a.py","message":"Sıfıra bölme hatası","satir":"4"}]})"));
    // The counts took in the explained row, and the assistant took over.
    QCOMPARE(m_state.activeErrorCount, 1);
    QCOMPARE(fake.handedOver, 1);
    // The error text was there at the first tick, so no copy may be left behind.
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0);
}

void tst_RunPoll::tracebackWithdrawsTheDatasetCopy()
{
    Fake fake;
    fake.chat = QStringLiteral("False");
    fake.file.clear(); // an editor without a file gives "file": null
    auto poll = makePoll(fake);
    // With no error text yet, the first tick takes the run for a good one and copies it. The
    // traceback written afterwards has to remove that copy again.
    QVERIFY(poll->tick());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 1);
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QVERIFY(poll->runFailed());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0);
    // value(0) gives a null entry for an empty list, so a missing log entry shows up as a failed
    // comparison and not as an access past the end.
    QCOMPARE(QString::fromStdString(fake.activity.value(0).dump()),
             QStringLiteral(R"({"diagnostics":[{"file":null,"message":"Sıfıra bölme hatası","satir":"4"}]})"));
    QCOMPARE(fake.handedOver, 0);
}

void tst_RunPoll::checkerErrorsHandOverAtFirstTick()
{
    Fake fake;
    fake.control = 1;
    fake.rows = 2;
    fake.messageSet = true;
    m_state.activeErrorCount = 2; // counted by the run action
    auto poll = makePoll(fake, true);
    // No run marks are set here, so the poll has no end to wait for and offers help at once.
    // checkerErrorsWaitForTheRunsEnd() has the same input with marks, and there the offer waits.
    QVERIFY(!poll->tick());
    QCOMPARE(fake.handedOver, 1);
    QCOMPARE(fake.cleared, 0);
    // Error output that arrives later is never read.
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QVERIFY(fake.dbRows.isEmpty());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0);
}

void tst_RunPoll::checkerErrorsChatOffStoresRowOnly()
{
    Fake fake;
    fake.control = 1;
    fake.rows = 1;
    fake.messageSet = true;
    fake.chat = QStringLiteral("False");
    auto poll = makePoll(fake, true);
    // The same checker result with the chat off does not end the poll, which is what lets the
    // traceback below be read.
    QVERIFY(poll->tick());
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.dbRows.size(), 1);
    // The run's error is explained whatever the checker found (it used to be stored only).
    QCOMPARE(fake.explained.size(), 1);
    QCOMPARE(fake.activity.size(), 1);
    QCOMPARE(fake.handedOver, 0);
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0);
}

void tst_RunPoll::checkerErrorsWaitForTheRunsEnd_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("the run fails") << true;
    QTest::newRow("the run ends well") << false;
}

void tst_RunPoll::checkerErrorsWaitForTheRunsEnd()
{
    // The checker found errors and the chat is on: the offer waits for the program's outcome, so
    // that a run's error is explained and offered first.
    QFETCH(bool, fails);
    Fake fake;
    fake.control = 1;
    fake.rows = 2;
    fake.messageSet = true;
    m_state.activeErrorCount = 2;
    auto poll = makePoll(fake, true);
    const QString start = m_errorFile + QStringLiteral(".start");
    const QString end = m_errorFile + QStringLiteral(".end");
    // Names the two mark files and the id that has to stand in them. The id also decides whether a
    // facts file belongs to this run.
    poll->setRunMarks(start, end, QStringLiteral("run-1"));
    QVERIFY(write(start, "run-1\n"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(poll->tick());
    QCOMPARE(fake.handedOver, 0);
    if (fails) {
        // "run" matches the id given to setRunMarks(), so these facts are accepted;
        // factsOfAnotherRunAreNone() covers the mismatch.
        QVERIFY(write(runfacts::factsPath(m_errorFile),
                      R"({"format": 1, "run": "run-1", "file": "/ev/a.py", "line": 4, "exception": "ZeroDivisionError",)"
                      R"( "values": [{"expr": "x", "type": "int", "repr": "1"}]})"));
        QVERIFY(write(m_errorFile, kTraceback));
    }
    // Written last, because the tick that sees the end mark is the final one: the traceback and
    // the facts must already be in place.
    QVERIFY(write(end, "run-1\n"));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.handedOver, 1);
    QCOMPARE(fake.explained.size(), fails ? 1 : 0);
    if (fails) {
        // The facts of this run reach the explanation, and their file goes.
        QVERIFY(fake.factsGiven);
        QCOMPARE(fake.factsGiven->typeOf(QStringLiteral("x")), QStringLiteral("int"));
        QVERIFY(!QFile::exists(runfacts::factsPath(m_errorFile)));
        // 2 rows from the checker plus the 1 that explainError() added.
        QCOMPARE(m_state.activeErrorCount, 3); // the run's row counted with the checker's
    }
}

void tst_RunPoll::explanationOffTheGuiThreadIsWaitedFor()
{
    // The explanation comes later: nothing is routed before it, then the poll stops and offers.
    Fake fake;
    fake.deferExplanation = true;
    auto poll = makePoll(fake);
    QVERIFY(write(m_errorFile, kTraceback));
    // The text has been taken, but the poll has to go on ticking until the explanation is there.
    QVERIFY(poll->tick());
    QVERIFY(poll->explaining());
    for (int i = 0; i < 5; ++i)
        QVERIFY(poll->tick());
    QCOMPARE(fake.handedOver, 0);
    QVERIFY(fake.activity.isEmpty());
    QVERIFY(fake.deliver);
    // Delivered between two ticks: the activity entry is written at once, while the stop and the
    // offer of help follow at the next tick.
    fake.deliver();
    QCOMPARE(fake.activity.size(), 1);
    QVERIFY(!poll->tick());
    QCOMPARE(fake.handedOver, 1);
    QCOMPARE(fake.explained.size(), 1); // the text was taken once
    // An explanation for a poll that was replaced meanwhile is dropped.
    Fake other;
    other.deferExplanation = true;
    auto replaced = makePoll(other);
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(replaced->tick());
    // Destroys the poll while its callback is still held in other.deliver. Calling it afterwards
    // must not touch the dead poll or log anything.
    replaced.reset();
    other.deliver();
    QVERIFY(other.activity.isEmpty());
}

void tst_RunPoll::factsOfAnotherRunAreNone()
{
    Fake fake;
    auto poll = makePoll(fake);
    poll->setRunMarks(m_errorFile + QStringLiteral(".start"), m_errorFile + QStringLiteral(".end"), QStringLiteral("run-2"));
    QVERIFY(write(runfacts::factsPath(m_errorFile),
                  R"({"format": 1, "run": "run-1", "file": "/ev/a.py", "line": 4, "exception": "E", "values": []})"));
    QVERIFY(write(m_errorFile, kTraceback));
    // The mismatch costs only the facts: the error is still explained. The error text alone ends
    // the poll, without an end mark.
    QVERIFY(!poll->tick());
    QCOMPARE(fake.explained.size(), 1);
    QVERIFY(!fake.factsGiven);
}

void tst_RunPoll::ctrlCIgnoredAndPollGoesOn()
{
    Fake fake;
    fake.control = 0; // no copy either: the checker could not run
    auto poll = makePoll(fake);
    // The text ends with "^C", so it counts as an interruption by the user: the file is removed,
    // but nothing is logged or explained.
    QVERIFY(write(m_errorFile, "Traceback ...\r\nKeyboardInterrupt\r\n^C"));
    QVERIFY(poll->tick());
    QVERIFY(!QFile::exists(m_errorFile));
    QVERIFY(fake.dbRows.isEmpty());
    QVERIFY(fake.explained.isEmpty());
    QVERIFY(!poll->runFailed());
    // "^C" not at the very end is a real error text.
    QVERIFY(write(m_errorFile, "^C\nValueError: x\n"));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.dbRows.size(), 1);
}

void tst_RunPoll::emptyFileStays()
{
    Fake fake;
    auto poll = makePoll(fake);
    // An empty file counts as no error text yet, so it is neither taken nor deleted.
    QVERIFY(write(m_errorFile, QByteArray()));
    QVERIFY(poll->tick());
    QVERIFY(poll->tick());
    QVERIFY(QFile::exists(m_errorFile));
    QVERIFY(fake.dbRows.isEmpty());
}

void tst_RunPoll::noExplanationStillStops()
{
    Fake fake;
    // The error is still logged and sent for explanation, but with no message to record the
    // activity log stays empty.
    fake.explanation.reset();
    auto poll = makePoll(fake);
    QVERIFY(write(m_errorFile, "bilinmeyen bir şey\n"));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.dbRows.size(), 1);
    QCOMPARE(fake.explained.size(), 1);
    QVERIFY(fake.activity.isEmpty());
}

void tst_RunPoll::unwritableLogCostsNothing()
{
    // A read-only program folder: the error log cannot be written, the learner still gets the
    // explanation, its row and the assistant, and is told once.
    logfailure::resetForTesting();
    // Each run has its own Fake and poll, so the memory of having told the learner lies in
    // logfailure. That is why the second run expects 0 reports, and why the state is reset before
    // and after the loop.
    for (int run = 0; run < 2; ++run) {
        Fake fake;
        fake.throwOnLog = true;
        auto poll = makePoll(fake);
        QVERIFY(write(m_errorFile, kTraceback));
        QVERIFY(!poll->tick());
        QVERIFY(!QFile::exists(m_errorFile));
        QCOMPARE(fake.explained.size(), 1);
        QCOMPARE(fake.activity.size(), 1);
        QCOMPARE(fake.handedOver, 1);
        QCOMPARE(fake.reports.size(), run == 0 ? 1 : 0);
        if (run == 0)
            QVERIFY2(fake.reports.first().contains(QStringLiteral("disk dolu")), qPrintable(fake.reports.first()));
    }
    logfailure::resetForTesting();
}

void tst_RunPoll::checkerThatDidNotRunStillExplains()
{
    Fake fake;
    fake.control = kCheckerDidNotRun;
    auto poll = makePoll(fake);
    QVERIFY(poll->tick());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0); // unchecked code is no example
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.explained.size(), 1);
    QCOMPARE(fake.handedOver, 1);
}

void tst_RunPoll::chatSwitchReadOncePerRun()
{
    // Checker errors listed, the chat switch off: the poll keeps ticking, the settings are read once.
    Fake fake;
    fake.control = 1;
    fake.rows = 1;
    fake.messageSet = true;
    fake.chat = QStringLiteral("False");
    // Built without makePoll(), so styntaxError keeps the value that init() gave it.
    RunPoll poll(m_errorFile, m_saved, m_dataset, &m_state, &fake, m_editor.get());
    for (int i = 0; i < 50; ++i)
        QVERIFY(poll.tick());
    QCOMPARE(fake.chatReads, 1);
    QCOMPARE(fake.handedOver, 0);
}

void tst_RunPoll::pendingAnswerButtonsKept()
{
    Fake fake;
    // Set before the first tick, so even the first reset of a run must leave the buttons alone.
    fake.pending = true;
    auto poll = makePoll(fake);
    QVERIFY(poll->tick());
    QCOMPARE(fake.cleared, 0);
}

void tst_RunPoll::vanishedEditorStopsThePoll()
{
    Fake fake;
    auto poll = makePoll(fake);
    // The poll was given a plain pointer and gets no call about the loss; it has to notice by
    // itself at the next tick, before it reads the error file or copies the program.
    m_editor.reset(); // its tab was closed
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QVERIFY(QFile::exists(m_errorFile)); // left for nobody; the next run deletes it
    QVERIFY(fake.dbRows.isEmpty());
    QCOMPARE(fake.cleared, 0);
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 0);
}

void tst_RunPoll::editorClosedMidTickIsNotExplained()
{
    // The editor goes while its traceback is logged: nothing is explained in an editor that is
    // gone, and the poll ends.
    Fake fake;
    auto poll = makePoll(fake);
    // Destroys the editor inside logError(), after the tick has begun and before the explanation.
    // The row is still stored, since the hook returns first.
    fake.onLog = [this] { m_editor.reset(); };
    QVERIFY(write(m_errorFile, kTraceback));
    QVERIFY(!poll->tick());
    QCOMPARE(fake.dbRows.size(), 1);
    QVERIFY(fake.explained.isEmpty());
    QVERIFY(fake.activity.isEmpty());
    QCOMPARE(fake.handedOver, 0);
    QVERIFY(!poll->tick());
}

void tst_RunPoll::datasetFailureReportedOnce()
{
    Fake fake;
    // With the saved program gone the copy fails at the first tick. The poll goes on, and the
    // second tick must not report it again.
    QVERIFY(QFile::remove(m_saved));
    auto poll = makePoll(fake);
    QVERIFY(poll->tick());
    QVERIFY(poll->tick());
    QCOMPARE(fake.reports.size(), 1);
    QVERIFY(m_state.falseDataBase.isEmpty());

    // A missing dataset folder is created.
    QVERIFY(write(m_saved, "x = 1\n"));
    // Removes the folder itself, not just its files, so the next copy has to create it.
    QVERIFY(QDir(m_dataset).removeRecursively());
    auto again = makePoll(fake);
    QVERIFY(again->tick());
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 1);
}

void tst_RunPoll::endMarkEndsThePoll_data()
{
    QTest::addColumn<QByteArray>("errorText"); // what the program left before its end mark
    QTest::addColumn<QByteArray>("markId");    // the id in the end mark
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("dbRows");
    QTest::newRow("clean end") << QByteArray() << QByteArray("run-1\n") << true << 0;
    QTest::newRow("traceback and end at one tick") << kTraceback << QByteArray("run-1\n") << true << 1;
    // The id differs from "run-1", so the mark is ignored: the poll goes on and both mark files
    // stay on disk.
    QTest::newRow("end of an earlier run's program") << QByteArray() << QByteArray("run-0\n") << false << 0;
    // The interruption text alone would let the poll go on; the end mark of this run stops it, and
    // no row is logged.
    QTest::newRow("Ctrl+C text, then the end") << QByteArray("^C") << QByteArray("run-1\n") << true << 0;
}

void tst_RunPoll::endMarkEndsThePoll()
{
    QFETCH(QByteArray, errorText);
    QFETCH(QByteArray, markId);
    QFETCH(bool, stops);
    QFETCH(int, dbRows);
    Fake fake;
    fake.chat = QStringLiteral("False");
    auto poll = makePoll(fake);
    const QString start = m_errorFile + QStringLiteral(".start");
    const QString end = m_errorFile + QStringLiteral(".end");
    poll->setRunMarks(start, end, QStringLiteral("run-1"));
    // While the program runs, the poll goes on as ever.
    QVERIFY(poll->tick());
    QVERIFY(!poll->launcherSeen());
    // The start mark with the right id is what turns launcherSeen() on; it says nothing yet about
    // the end.
    QVERIFY(write(start, "run-1\n"));
    QVERIFY(poll->tick());
    QVERIFY(poll->launcherSeen());
    QVERIFY(!poll->programEnded());
    QCOMPARE(fake.cleared, 1);
    QCOMPARE(QDir(m_dataset).entryList(QDir::Files).size(), 1); // copied at the first tick

    if (!errorText.isEmpty())
        QVERIFY(write(m_errorFile, errorText));
    // The error text is already written, so a single tick finds both and has to take the text
    // before it stops.
    QVERIFY(write(end, markId));
    QCOMPARE(poll->tick(), !stops);
    QCOMPARE(poll->programEnded(), stops);
    QCOMPARE(fake.dbRows.size(), dbRows);
    QVERIFY(!QFile::exists(m_errorFile)); // what the program left was taken at that last tick
    // The marks of this run go with its poll; another run's stay for that run.
    QCOMPARE(QFile::exists(start), !stops);
    QCOMPARE(QFile::exists(end), !stops);
    if (stops)
        QVERIFY(!poll->tick());
}

void tst_RunPoll::datasetNames()
{
    // The numbers are random, so many draws are checked against the bounds: the smallest and the
    // largest number with eleven digits.
    for (int i = 0; i < 20000; ++i) {
        const qint64 n = codedataset::drawNumber();
        QVERIFY(n >= 10000000000LL && n <= 99999999999LL);
    }
    QCOMPARE(codedataset::folder().endsWith(QStringLiteral("/Data/CodeDataset")), true);
}

void tst_RunPoll::datasetNameClashRedrawn()
{
    QVERIFY(write(m_dataset + QStringLiteral("/12345678901.py"), "eski"));
    // The first two draws hit the existing file and are thrown away; the third is free and names
    // the new file. A fourth draw would find the list empty.
    QList<qint64> draws = {12345678901LL, 12345678901LL, 55555555555LL};
    QString error;
    const QString path = codedataset::addCodeData(m_dataset, QStringLiteral("yeni = 'ş'\n"), &error,
                                                  [&draws] { return draws.takeFirst(); });
    QCOMPARE(path, m_dataset + QStringLiteral("/55555555555.py"));
    // "ş" is stored as the two UTF-8 bytes C5 9F.
    QCOMPARE(read(path), QByteArray("yeni = '\xc5\x9f'\n"));
    QCOMPARE(read(m_dataset + QStringLiteral("/12345678901.py")), QByteArray("eski"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RunPoll)
#include "tst_RunPoll.moc"
