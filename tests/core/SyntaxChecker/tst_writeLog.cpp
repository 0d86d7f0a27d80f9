/*
 * Drives the controller that type-checks a learner's Python file and explains run tracebacks, and
 * asserts what it lists, stores and logs. Each test gets a fresh program folder, a file with
 * matching editor text and a recording window whose callbacks stand in for the GUI. Most tests
 * swap the type checker for a shell script steered through environment variables; the last three
 * run the real one when it is laid out. Window flags, settings and the script have to be in place
 * before the step that reads them, some of them before the controller is built. Synchronous calls
 * are checked at once, while asynchronous ones need the event loop to turn, because their results
 * come back to the test's thread.
 */
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SyntaxCheck.h"
#include "passcancel.h"
#include "syntaxreport.h"
#include "codeproposal.h"
#include "configuration.h"
#include "sqlitedb.h"
#include "logfailure.h"
#include "testhome.h"

namespace {

// Records what the controller asks of the window around it.
struct FakeWindow {
    // Names of the list and mark callbacks in the order they came. Pane sizes, failure boxes,
    // activity records and notes are kept in their own members, so an empty list here says nothing
    // about those.
    QStringList calls;
    // The list handed over by the latest add call. A clear does not reset it, so a test that means
    // the newest listing has to check the recorded calls as well.
    DiagnosticList lastAdd;
    QObject *lastAddEditor = nullptr;
    bool lastSound = false;
    QList<int> sizes;
    QStringList critical;
    QVector<nlohmann::ordered_json> activity;
    // File names and texts are looked up by the editor's pointer. An editor that was never
    // inserted yields an empty string, the same as one inserted with an empty value.
    QHash<QObject *, QString> files;
    QHash<QObject *, QString> texts;
    QStringList notes;
    bool compareBytes = false;           // the pass compares the file with the editor's bytes
    QHash<QObject *, QByteArray> bytes; // those bytes, where a test gives them (else the text's)
    QObject *current = nullptr;         // the tab the list shows; none: every editor
    QList<QObject *> forgotten;

    // Builds the callback set over this object. The lambdas capture this pointer, so the window
    // must stay at its address and outlive every controller built from it. Members such as the
    // shown tab or the texts are read at each call and may change later in a test.
    writeLog::Host host()
    {
        writeLog::Host h;
        h.explainerUnavailable = [this](const QString &note) { notes << note; };
        h.add = [this](const DiagnosticList &m, QObject *tp, bool sound) {
            calls << QStringLiteral("add");
            lastAdd = m;
            lastAddEditor = tp;
            lastSound = sound;
        };
        h.clear = [this] { calls << QStringLiteral("clear"); };
        h.closeTab = [this](QObject *) { calls << QStringLiteral("closeTab"); };
        h.textPadClear = [this](QObject *) { calls << QStringLiteral("textPadClear"); };
        h.setSizes = [this](const QList<int> &s) { sizes = s; };
        h.showCritical = [this](const QString &t) { critical << t; };
        h.errorgridlog = [this](QObject *, const nlohmann::ordered_json &r) { activity << r; };
        h.filename = [this](QObject *tp) { return files.value(tp); };
        h.text = [this](QObject *tp) { return texts.value(tp); };
        h.isShown = [this](QObject *tp) { return !current || tp == current; };
        // Decided once, while the callback set is built: a test that wants the file compared with
        // the editor's bytes sets the flag before it creates the controller. Otherwise the
        // callback stays empty.
        if (compareBytes)
            h.bytes = [this](QObject *tp) { return bytes.contains(tp) ? bytes.value(tp) : texts.value(tp).toUtf8(); };
        h.forget = [this](QObject *tp) { forgotten << tp; };
        return h;
    }
};

// Reads the whole configuration, changes one key and writes everything back, so the other settings
// keep their values. A later call for the same key replaces the earlier value.
void setSetting(const QString &section, const QString &key, const QString &value)
{
    Configuration c;
    IniContent content = c.config;
    // A section that is not there yet is added first, so the key below has a place to go.
    if (!content.hasSection(section))
        content.addSection(section);
    content.set(section, key, value);
    Configuration::writeFile(content);
}

// Number of rows in the error log. It gives 0 both when the database file is absent and when it
// has no error table yet, so a test can ask before anything was logged. The read-only mode keeps
// the counting from changing what it counts.
int rowCount(const QString &home)
{
    const QString path = home + QStringLiteral("/Config/errors.db");
    if (!QFileInfo::exists(path))
        return 0;
    SqliteDb db(path, SqliteDb::Mode::ReadOnly);
    // The table is looked up in SQLite's own catalogue first, since selecting from a table that
    // does not exist is an error rather than an empty result.
    const auto t = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='error'"));
    if (t.first().first().toInt() == 0)
        return 0;
    return db.query(QStringLiteral("SELECT count(*) FROM error")).first().first().toInt();
}

// Gives an empty array for a file that cannot be opened, the same as for an empty file. Where that
// difference matters, a test has to check the file's existence separately.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests and calls init before and cleanup after each of them,
// once per data row where a function with the _data suffix supplies rows. No state of the members
// below is meant to pass from one test to the next; the process environment, however, is shared by
// all of them.
class tst_writeLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void errorsAndWarnings();
    void warningsOnly();
    void secondCleanPassForgets();
    void argumentsAndPassConfig();
    void learnersConfigKept();
    void loggingSwitchReadAtConstruction();
    void checkerFailures_data();
    void checkerFailures();
    void failureMessageText();
    void tabOperations();
    void vanishedEditorCountsAsNone();
    void explainedTraceback();
    void explainedTracebackCarriesItsProposal();
    void runErrorFirstAfterCheckerFindings_data();
    void runErrorFirstAfterCheckerFindings();
    void syntaxSlipListedOnce();
    void asyncPassAppliesToItsEditor();
    void fileWrittenDuringCheck_data();
    void fileWrittenDuringCheck();
    void passOfAnotherTab_data();
    void passOfAnotherTab();
    void asyncPassDropped_data();
    void asyncPassDropped();
    void passesStoppedAtExit();
    void asyncExplanation();
    void explanationStoppedAtExit();
    void compileWaitGivesUpWhenCancelled();
    void errorLogInBackground();
    void fallbackAndTurtle();
    void unwritableErrorLog();
    void missingOrCorruptTable_data();
    void missingOrCorruptTable();
    void tableIsReadAtFirstUse();
    void updateLinesRelistsSilently();
    void compileRunsBesideTheChecker();
    void realChecker_data();
    void realChecker();
    void realCheckerInReadOnlyFolder();
    void realCheckerSpeaksTurkish_data();
    void realCheckerSpeaksTurkish();

private:
    std::unique_ptr<TestHome> m_home;
    FakeWindow m_window;
    // Stands for an editor tab. The controller is handed plain QObject pointers here, so no widget
    // is needed. Resetting it plays the closing of the tab.
    std::unique_ptr<QObject> m_editor;
    QString m_folder; // the learner's folder
    QString m_file;

    void useFake(const QString &mode, const QString &report = QString(), int exitCode = 1);
    std::unique_ptr<writeLog> controller();
};

// Prepares one test: standard settings, an empty recording window, an editor, and a learner's file
// whose content equals the editor's text. Tests that replace the source have to change both, since
// the interpreter's compile reads the file while the controller asks the window for the text.
void tst_writeLog::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    Configuration::writeFile(Configuration().setStandard());
    setSetting(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    // Assigned in place, so the object keeps its address and only its recordings and flags are
    // dropped.
    m_window = FakeWindow();
    m_editor = std::make_unique<QObject>();
    // The folder name holds a space and letters outside ASCII, so the working directory, the
    // checker's arguments and the paths in tracebacks pass through quoting and encoding in every
    // test that uses them.
    m_folder = m_home->file(QStringLiteral("ödev klasörü"));
    QVERIFY(QDir().mkpath(m_folder));
    m_file = m_folder + QStringLiteral("/generalDemo.py");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("import numpyy\nprint(y)\n");
    f.close();
    m_window.files.insert(m_editor.get(), m_file);
    m_window.texts.insert(m_editor.get(), QStringLiteral("import numpyy\nprint(y)\n"));
    // The environment belongs to the process, so a path set by an earlier test would still be
    // inherited by the checker started here.
    qunsetenv("FAKE_CHECKER_SEEN");
}

void tst_writeLog::cleanup()
{
    m_editor.reset();
    m_home.reset();
}

// Puts the scripted checker where the controller looks for the real one and sets how it behaves:
// mode, report file and exit code go through the environment, which the started process inherits.
// It may be called again within a test; the next pass of the same controller then gets the new
// behaviour.
void tst_writeLog::useFake(const QString &mode, const QString &report, int exitCode)
{
    const QString bin = m_home->file(QStringLiteral("Bin/pyright-linux"));
    // QFile::copy refuses to overwrite, so whatever checker stands there goes first. Without this,
    // a second call in one test would fail to copy.
    QFile::remove(bin);
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "diag/fakechecker.sh"), bin));
    // The owner's execute bit is what lets the process start at all; the copied script should not
    // depend on the mode it has among the test data.
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FAKE_CHECKER_MODE", mode.toUtf8());
    // For modes that use no report the name is empty and the variable holds just the data folder.
    qputenv("FAKE_CHECKER_REPORT", QFile::encodeName(QStringLiteral(TEST_DATA_DIR "diag/") + report));
    qputenv("FAKE_CHECKER_EXIT", QByteArray::number(exitCode));
}

// Builds a controller on the test's program folder and the current window. Settings and window
// flags that are read at construction, such as the logging switch and the byte comparison, must be
// set before this call.
std::unique_ptr<writeLog> tst_writeLog::controller()
{
    return std::make_unique<writeLog>(m_home->path(), m_window.host());
}

// The main path of a synchronous pass with errors: cmdControl goes from 0 (undecided) to 1, the
// findings are listed once with the sound, kept for the editor, handed to the activity log and
// written to the error database.
void tst_writeLog::errorsAndWarnings()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    QCOMPARE(log->cmdControl, 0);
    log->parser(m_editor.get());
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QCOMPARE(log->cmdControl, 1);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
    QVERIFY(m_window.lastSound);
    QCOMPARE(m_window.lastAdd->size(), std::size_t(2));
    QCOMPARE(m_window.lastAdd->at(1).severity, QStringLiteral("warning"));
    // The two pane heights add up to 714 in either state: 500 + 214 with the list open, 714 + 0
    // when it is collapsed.
    QCOMPARE(m_window.sizes, (QList<int>{500, 214}));
    // The stored list, the listed one and the result's are one object.
    QCOMPARE(log->storedDiagnostics(m_editor.get()), m_window.lastAdd);
    QCOMPARE(log->parseData->diagnostics, m_window.lastAdd);
    // Only the member is renamed; a "generalD" inside a path stays.
    QCOMPARE(m_window.lastAdd->at(0).file, QStringLiteral("/ödev/generalDemo.py"));
    QCOMPARE(m_window.activity.size(), 1);
    QVERIFY(m_window.activity.first().contains("diagnostics"));
    QVERIFY(!m_window.activity.first().contains("generalDiagnostics"));
    // The record has to keep its member order when one member is renamed. An ordered_json
    // remembers insertion order, so version is still first; the default json type would sort the
    // keys by name.
    QCOMPARE(m_window.activity.first().begin().key(), std::string("version"));
    QCOMPARE(rowCount(m_home->path()), 2);
    SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
    const auto rows = db.query(QStringLiteral("SELECT severity, startLine, rule, IndicatedText FROM error ORDER BY id"));
    QCOMPARE(rows.at(0).at(1).toInt(), 2);
    QCOMPARE(rows.at(0).at(3).toString(), QStringLiteral("print(y)"));
    // A finding without a rule is logged as SQL NULL, not as an empty string.
    QVERIFY(rows.at(1).at(2).isNull());
}

// A report without errors counts as a clean pass: cmdControl becomes 2, the list is emptied and
// collapsed, and nothing is stored, logged or recorded as activity. As no earlier findings were
// stored, the marks in the text are not cleared either.
void tst_writeLog::warningsOnly()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_warnings.json"), 0);
    auto log = controller();
    log->parser(m_editor.get());
    QVERIFY(m_window.critical.isEmpty());
    QCOMPARE(log->cmdControl, 2);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("clear")});
    QCOMPARE(m_window.sizes, (QList<int>{714, 0}));
    QVERIFY(!log->hasStoredDiagnostics(m_editor.get()));
    QVERIFY(m_window.activity.isEmpty());
    QCOMPARE(rowCount(m_home->path()), 0);
}

// A clean pass after one with errors has more to undo than a first clean pass: the marks in the
// text go first, then the list, and the stored findings are forgotten. The same controller is used
// for both, because the earlier findings live in it.
void tst_writeLog::secondCleanPassForgets()
{
    auto log = controller();
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    log->parser(m_editor.get());
    QCOMPARE(log->cmdControl, 1);
    // The first pass's add is dropped, so the comparison below covers the second pass alone.
    m_window.calls.clear();
    useFake(QStringLiteral("report"), QStringLiteral("report_warnings.json"), 0);
    log->parser(m_editor.get());
    QCOMPARE(log->cmdControl, 2);
    QCOMPARE(m_window.calls, (QStringList{QStringLiteral("textPadClear"), QStringLiteral("clear")}));
    QVERIFY(!log->hasStoredDiagnostics(m_editor.get()));
    QCOMPARE(m_window.sizes, (QList<int>{714, 0}));
}

// The script writes down what it was started with, one fact a line. In order: the working
// directory, five arguments, the content of the settings file it was pointed to, and whether one
// stood beside. The indexes used below follow that order, so a new argument shifts them.
void tst_writeLog::argumentsAndPassConfig()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_warnings.json"), 0);
    const QString seen = m_home->file(QStringLiteral("seen.txt"));
    qputenv("FAKE_CHECKER_SEEN", QFile::encodeName(seen));
    auto log = controller();
    log->parser(m_editor.get());
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    // Empty parts are skipped, so the newline at the end of the file adds no ninth line.
    const QStringList lines = QString::fromUtf8(readAll(seen)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("cwd=") + m_folder,
                                           QStringLiteral("arg=--typeshed-path=") + m_home->path() + QStringLiteral("/Bin/typeshed-fallback"),
                                           QStringLiteral("arg=-p")}));
    // The settings file of the pass lives in a private temporary folder, gone after the pass.
    const QString config = lines.at(3).mid(4);
    QVERIFY2(config.startsWith(QDir::tempPath() + QStringLiteral("/talvo-denetim-"))
                 && config.endsWith(QStringLiteral("/pyrightconfig.json")),
             qPrintable(config));
    QVERIFY(!QFileInfo::exists(config));
    QVERIFY(!QFileInfo::exists(QFileInfo(config).absolutePath()));
    QCOMPARE(lines.mid(4, 2), (QStringList{QStringLiteral("arg=--outputjson"), QStringLiteral("arg=") + m_file}));
    // The program folder's settings, with the learner's folder as the root for imports.
    QVERIFY(lines.at(6).startsWith(QStringLiteral("config=")));
    const nlohmann::ordered_json given = nlohmann::ordered_json::parse(lines.at(6).mid(7).toStdString());
    const nlohmann::ordered_json shipped =
        nlohmann::ordered_json::parse(readAll(m_home->file(QStringLiteral("Bin/pyrightconfig.json"))).toStdString());
    // Every member of the shipped settings must arrive with its value unchanged. Additional
    // members are allowed, which is how the import root checked below gets in.
    for (auto it = shipped.begin(); it != shipped.end(); ++it)
        QVERIFY2(given.contains(it.key()) && given.at(it.key()) == it.value(), it.key().c_str());
    QCOMPARE(QString::fromStdString(given.at("executionEnvironments").at(0).at("root").get<std::string>()), m_folder);
    QCOMPARE(lines.at(7), QStringLiteral("beside=no"));
    // Hidden and system entries are listed too, so a dot file or a dangling link left behind by
    // the pass would show up here.
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("generalDemo.py")});
}

// A settings file of the learner's own is neither used nor touched. It asks for the strict mode
// while the program's settings say basic, so the two can be told apart in what the checker
// received. Both a successful and a failing pass are tried, as either could leave the file
// changed.
void tst_writeLog::learnersConfigKept()
{
    const QByteArray own = "{ \"typeCheckingMode\": \"strict\" }\n";
    QFile f(m_folder + QStringLiteral("/pyrightconfig.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(own);
    f.close();
    const QString seen = m_home->file(QStringLiteral("seen.txt"));
    qputenv("FAKE_CHECKER_SEEN", QFile::encodeName(seen));
    auto log = controller();
    for (const char *mode : {"report", "nonjson"}) {
        useFake(QString::fromLatin1(mode), QStringLiteral("report_errors.json"));
        log->parser(m_editor.get());
        QCOMPARE(readAll(m_folder + QStringLiteral("/pyrightconfig.json")), own);
        // The checker runs with the program folder's settings all the same.
        const QString text = QString::fromUtf8(readAll(seen));
        QVERIFY2(text.contains(QStringLiteral("\"typeCheckingMode\": \"basic\"")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("strict")));
    }
}

// The switch is off when the controller is built and turned on before the pass. No activity is
// recorded, so the value from construction counts for the controller's whole life; the pass itself
// still lists its errors.
void tst_writeLog::loggingSwitchReadAtConstruction()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    setSetting(QStringLiteral("Logging"), QStringLiteral("logging"), QStringLiteral("False"));
    auto log = controller();
    setSetting(QStringLiteral("Logging"), QStringLiteral("logging"), QStringLiteral("True"));
    log->parser(m_editor.get());
    QCOMPARE(log->cmdControl, 1);
    QVERIFY(m_window.activity.isEmpty());
}

void tst_writeLog::checkerFailures_data()
{
    // Each row gives a way to fail, a piece of the reason the learner must read, and whether the
    // folder holds a pyrightconfig.json of the learner's own, which has to survive the failure.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("ownConfig");
    QTest::newRow("not JSON") << "nonjson" << "JSON değil" << false;
    QTest::newRow("exit 3 with its error text") << "exit3" << "3 çıkış koduyla bitti" << true;
    QTest::newRow("exit 3 text shown") << "exit3" << "kötü yapılandırma dosyası" << false;
    QTest::newRow("hangs: stopped by the time limit") << "hang" << "içinde bitmedi ve durduruldu" << true;
    QTest::newRow("output not UTF-8") << "badutf8" << "UTF-8 değil" << false;
    QTest::newRow("no summary") << "nosummary" << "summary.errorCount" << false;
    QTest::newRow("missing checker") << "missing" << "başlatılamadı" << true;
    QTest::newRow("no file name") << "nofile" << "adı yok" << false;
}

// However the checker fails, the outcome is the same: cmdControl tells that it did not run,
// exactly one message box names the reason, and the list and marks are left alone.
void tst_writeLog::checkerFailures()
{
    QFETCH(QString, mode);
    QFETCH(QString, detail);
    QFETCH(bool, ownConfig);
    // The modes missing and nofile are made by the test rather than by the script: the first
    // removes the checker just installed, the second empties the editor's file name.
    useFake(mode);
    if (mode == QLatin1String("missing"))
        QVERIFY(QFile::remove(m_home->file(QStringLiteral("Bin/pyright-linux"))));
    if (mode == QLatin1String("nofile"))
        m_window.files.insert(m_editor.get(), QString());
    const QString config = m_folder + QStringLiteral("/pyrightconfig.json");
    if (ownConfig) {
        // The end of this block closes the file and so writes out its buffered bytes before the
        // pass begins.
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    auto log = controller();
    // Brings the hanging checker to its end after 1.5 seconds. It has to be set before the pass
    // starts.
    log->checkerTimeoutMs = 1500;
    log->parser(m_editor.get());
    QCOMPARE(log->cmdControl, kCheckerDidNotRun); // the run's traceback is still explained
    QCOMPARE(m_window.critical.size(), 1);
    const QString text = m_window.critical.first();
    // The real reason comes first, the download advice after it.
    QVERIFY2(text.startsWith(QStringLiteral("<b>Tip denetleyicisi çalışmadı, kod denetlenemedi.</b><br>Neden: ")),
             qPrintable(text));
    // The reason is searched in its HTML-escaped form, the way it stands in the message. Its
    // position must lie after the heading and before the download advice.
    const int reason = text.indexOf(detail.toHtmlEscaped());
    QVERIFY2(reason > 0, qPrintable(text));
    QVERIFY(reason < text.indexOf(QStringLiteral("Hata mesajlarını görüntüleyebilmeniz için lütfen pyright programının")));
    QVERIFY(text.contains(QStringLiteral("<b>") + m_home->path() + QStringLiteral("/Bin</b>")));
    QVERIFY(m_window.calls.isEmpty());
    QCOMPARE(QFileInfo::exists(config), ownConfig);
    if (ownConfig)
        QCOMPARE(readAll(config), QByteArray("{}"));
}

// Pins the whole text, markup and line breaks included. The reason is escaped and its newlines
// become breaks: a <b>, a newline and c turn into a &lt;b&gt;<br>c. With an empty reason the part
// that names it disappears and the advice follows the heading directly.
void tst_writeLog::failureMessageText()
{
    const QString text = writeLog::checkerFailureMessage(QStringLiteral("https://talvo.example"),
                                                         QStringLiteral("/opt/talvo"), QStringLiteral("a <b>\nc"));
    // The newline and twelve spaces belong to the expected string; in rich text such a run shows
    // as a single space.
    const QString gap = QLatin1Char('\n') + QString(12, QLatin1Char(' '));
    const QString advice = QStringLiteral("<br>Hata mesajlarını görüntüleyebilmeniz için lütfen pyright programının son <br>sürümünü ")
        + gap + QStringLiteral("<a href='https://talvo.example/releases/pyright/'> <b>buraya_tıklayarak</b></a> "
                               "indiriniz ve zip dosyayı <br>")
        + gap + QStringLiteral("<b>/opt/talvo/Bin</b> klasörü içine açınız.");
    QCOMPARE(text, QStringLiteral("<b>Tip denetleyicisi çalışmadı, kod denetlenemedi.</b><br>Neden: a &lt;b&gt;<br>c<br>") + advice);
    QCOMPARE(writeLog::checkerFailureMessage(QStringLiteral("https://talvo.example"), QStringLiteral("/opt/talvo"), QString()),
             QStringLiteral("<b>Tip denetleyicisi çalışmadı, kod denetlenemedi.</b><br>") + advice);
}

// Walks through what the window asks for when the learner switches tabs, closes the list or closes
// a tab. The steps build on each other: the editor's findings must still be stored when its list
// is closed, and a new pass fills them again for the last step.
void tst_writeLog::tabOperations()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    // An editor that was never checked, for the cases where nothing is stored.
    QObject other;
    log->parser(m_editor.get());
    m_window.calls.clear();

    log->newErrorConsole(m_editor.get()); // a tab with diagnostics: listed again with the sound
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
    QVERIFY(m_window.lastSound);
    QCOMPARE(m_window.sizes, (QList<int>{500, 214}));
    log->newErrorConsole(&other); // without: emptied and collapsed
    QCOMPARE(m_window.calls.last(), QStringLiteral("clear"));
    QCOMPARE(m_window.sizes, (QList<int>{714, 0}));

    m_window.calls.clear();
    log->closePressed(&other); // nothing stored: list emptied, marks left alone
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("clear")});
    // Takes the marks out of the text but keeps the stored findings, so the tab's rows can still
    // be listed again. The dotless letter is part of the method's name and has to be spelled that
    // way.
    log->clearIndıcator(m_editor.get());
    QCOMPARE(m_window.calls.last(), QStringLiteral("closeTab"));
    QVERIFY(log->hasStoredDiagnostics(m_editor.get()));
    log->closePressed(m_editor.get());
    // Since the last reset the calls are clear, closeTab, textPadClear, clear. Skipping two leaves
    // those of the final closePressed, which removes the marks because this editor had findings.
    QCOMPARE(m_window.calls.mid(2), (QStringList{QStringLiteral("textPadClear"), QStringLiteral("clear")}));
    QVERIFY(!log->hasStoredDiagnostics(m_editor.get()));

    log->parser(m_editor.get());
    log->removeError(m_editor.get());
    QVERIFY(!log->hasStoredDiagnostics(m_editor.get()));
}

void tst_writeLog::vanishedEditorCountsAsNone()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    // Allocated on the heap so that it can be deleted in the middle of the test. The allocator may
    // then hand the same address to the next object, but need not; the checks below hold either
    // way.
    auto *editor = new QObject;
    m_window.files.insert(editor, m_file);
    log->parser(editor);
    QVERIFY(log->hasStoredDiagnostics(editor));
    delete editor;
    // Whatever object takes the address next starts with nothing.
    auto *next = new QObject;
    QVERIFY(!log->hasStoredDiagnostics(next));
    m_window.calls.clear();
    log->newErrorConsole(next);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("clear")});
    delete next;
}

// An explained traceback without any checker pass. The returned text is the failing source line
// followed by the explanation; the same text heads the list as a runtime error, and cmdControl
// stays 0, since only a pass decides it.
void tst_writeLog::explainedTraceback()
{
    auto log = controller();
    QVERIFY(log->runtimeErrors().size() >= 40);
    QVERIFY(log->runtimeErrorListError.isEmpty());
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 7, in <module>\n"
                                      "    print(notlar[\"ayşe\"])\nKeyError: 'ayşe'\n").arg(m_file);
    const std::optional<QString> shown = log->showCmdMessage(tb, m_editor.get());
    QVERIFY(shown);
    QVERIFY(shown->startsWith(QStringLiteral("print(notlar[\"ayşe\"])\nSözlükte 'ayşe' anahtarı yok.")));
    QCOMPARE(log->cmdControl, 0);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
    QVERIFY(m_window.lastSound);
    QCOMPARE(m_window.sizes, (QList<int>{500, 214}));
    const Diagnostic &d = m_window.lastAdd->front();
    QCOMPARE(d.severity, QStringLiteral("runtime error"));
    QCOMPARE(d.file, m_file);
    QCOMPARE(d.message, *shown);
    QCOMPARE(d.start.line, 6); // the line Python names, 0-based
    QCOMPARE(d.end.line, 6);
    // This traceback names no column. The list carries -1 for it, and the database gets NULL, as
    // the last check shows.
    QCOMPARE(d.start.character, -1);
    QCOMPARE(log->storedDiagnostics(m_editor.get()), m_window.lastAdd);
    QCOMPARE(log->parseData->diagnostics, m_window.lastAdd);
    SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
    const auto rows = db.query(QStringLiteral("SELECT file, severity, message, startLine, rule, IndicatedText, startChar FROM error"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), m_file);
    QCOMPARE(rows[0][1].toString(), QStringLiteral("runtime error"));
    // The logged message begins with the explanation itself, while the shown one begins with the
    // source line. In the database that line has a column of its own, the indicated text.
    QVERIFY(rows[0][2].toString().startsWith(QStringLiteral("Sözlükte 'ayşe'")));
    QCOMPARE(rows[0][3].toInt(), 7);
    QCOMPARE(rows[0][4].toString(), QStringLiteral("KeyError"));
    QCOMPARE(rows[0][5].toString(), QStringLiteral("print(notlar[\"ayşe\"])"));
    QVERIFY(rows[0][6].isNull());
}

// The code the explanation tells the learner to write reaches the error list's row as its record's
// "proposal", the line as it should read.
void tst_writeLog::explainedTracebackCarriesItsProposal()
{
    auto log = controller();
    m_window.texts.insert(m_editor.get(), QStringLiteral("notlar = [72, 85]\nprint(notlar(0))\n"));
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 2, in <module>\n"
                                      "    print(notlar(0))\nTypeError: 'list' object is not callable\n").arg(m_file);
    QVERIFY(log->showCmdMessage(tb, m_editor.get()));
    const Diagnostic &d = m_window.lastAdd->front();
    QVERIFY2(d.message.contains(QStringLiteral("print(notlar[0])")), qPrintable(d.message));
    const auto record = d.toJson();
    QVERIFY(record.contains("proposal"));
    QCOMPARE(record["proposal"]["line"].get<int>(), 1);
    QCOMPARE(QString::fromStdString(record["proposal"]["text"].get<std::string>()), QStringLiteral("print(notlar[0])"));
    // Read back from the diagnostic, the proposal is a single edit. Applied to the full program it
    // changes the second line and leaves the first as it was.
    const CodeProposal read = proposalOf(d);
    QCOMPARE(read.edits.size(), size_t(1));
    QCOMPARE(read.appliedTo(QStringLiteral("notlar = [72, 85]\nprint(notlar(0))\n")),
             QStringLiteral("notlar = [72, 85]\nprint(notlar[0])\n"));
}

void tst_writeLog::runErrorFirstAfterCheckerFindings_data()
{
    // The checker found "y" undefined on line 2 and a warning on line 1; then the run failed.
    QTest::addColumn<QString>("errorLine");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("rows"); // severity@line (1-based), in list order
    QTest::newRow("the same name on the same line: the checker's finding dropped")
        << "NameError: name 'y' is not defined" << 2
        << QStringList{QStringLiteral("runtime error@2"), QStringLiteral("warning@1")};
    QTest::newRow("another slip on the same line: both kept, the run's first")
        << "ZeroDivisionError: division by zero" << 2
        << QStringList{QStringLiteral("runtime error@2"), QStringLiteral("error@2"), QStringLiteral("warning@1")};
    QTest::newRow("the checker's finding on another line, then the run failed")
        << "ModuleNotFoundError: No module named 'numpyy'" << 1
        << QStringList{QStringLiteral("runtime error@1"), QStringLiteral("error@2"), QStringLiteral("warning@1")};
}

// The checker's two findings are listed first, then a failing run adds its own error on top. Each
// row gives the order expected afterwards; a checker finding is dropped only where it tells of the
// same slip as the run.
void tst_writeLog::runErrorFirstAfterCheckerFindings()
{
    QFETCH(QString, errorLine);
    QFETCH(int, line);
    QFETCH(QStringList, rows);
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    log->parser(m_editor.get());
    QCOMPARE(log->cmdControl, 1);
    // Before the run's error, the checker's rows stand.
    QCOMPARE(m_window.lastAdd->size(), std::size_t(2));
    const QString source = line == 2 ? QStringLiteral("print(y)") : QStringLiteral("import numpyy");
    // The file and line fill the first two places one at a time; the source line and the error
    // then go in together, so a percent sign in one of them could not be taken for a place to
    // fill.
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line %2, in <module>\n"
                                      "    %3\n%4\n").arg(m_file).arg(line).arg(source, errorLine);
    // The run's error is explained though the checker found errors.
    const std::optional<QString> shown = log->showCmdMessage(tb, m_editor.get());
    QVERIFY(shown);
    QStringList seen;
    for (const Diagnostic &d : *m_window.lastAdd)
        seen << QStringLiteral("%1@%2").arg(d.severity).arg(d.start.line + 1);
    QCOMPARE(seen, rows);
    // The returned text belongs to the row at the top, and the merged list, not the run's error
    // alone, is what stays stored for the editor.
    QCOMPARE(m_window.lastAdd->front().message, *shown);
    QCOMPARE(log->storedDiagnostics(m_editor.get()), m_window.lastAdd);
}

// A bracket left open: the pass lists the interpreter's compile report in place of the checker's
// parse finding; the run then stops on the same report. The slip is one row, the run's, and the
// checker's finding on another line follows it.
void tst_writeLog::syntaxSlipListedOnce()
{
    const QByteArray source("print(\"Merhaba\"\nprint(y)\n");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(source);
    f.close();
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(source));
    // The parse finding of the open bracket and an undefined name on the next line.
    useFake(QStringLiteral("report"), QStringLiteral("report_syntax.json"));
    auto log = controller();
    log->parser(m_editor.get());
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QCOMPARE(log->cmdControl, 1);
    QStringList before;
    for (const Diagnostic &d : *m_window.lastAdd)
        before << QStringLiteral("%1@%2").arg(d.rule.value_or(QString())).arg(d.start.line + 1);
    QCOMPARE(before, (QStringList{QStringLiteral("SyntaxError@1"), QStringLiteral("reportUndefinedVariable@2")}));

    // The run's report, as the launcher leaves it for a file that does not compile.
    const QString tb = QStringLiteral("  File \"%1\", line 1\n    print(\"Merhaba\"\n         ^\n"
                                      "SyntaxError: '(' was never closed\n").arg(m_file);
    const std::optional<QString> shown = log->showCmdMessage(tb, m_editor.get());
    QVERIFY(shown);
    QStringList rows;
    for (const Diagnostic &d : *m_window.lastAdd)
        rows << QStringLiteral("%1@%2").arg(d.severity).arg(d.start.line + 1);
    QCOMPARE(rows, (QStringList{QStringLiteral("runtime error@1"), QStringLiteral("error@2")}));
    QCOMPARE(m_window.lastAdd->front().message, *shown);
    QCOMPARE(log->storedDiagnostics(m_editor.get()), m_window.lastAdd);
}

// The pass returns at once and reports through two callbacks: one when it has started, one at the
// end with true if its result was applied. In between, nothing is listed and cmdControl is
// undecided.
void tst_writeLog::asyncPassAppliesToItsEditor()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    QStringList order;
    log->parserAsync(m_editor.get(), [&] { order << QStringLiteral("started"); },
                     [&](bool applied) { order << (applied ? QStringLiteral("applied") : QStringLiteral("dropped")); });
    QVERIFY(log->passRunning());
    QCOMPARE(log->cmdControl, 0); // undecided until the result comes
    QVERIFY(m_window.calls.isEmpty());
    // Waiting this way keeps the event loop turning, without which the result could not be
    // delivered. The 30 seconds are an upper bound for slow machines, not a delay.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 30000);
    QCOMPARE(order, (QStringList{QStringLiteral("started"), QStringLiteral("applied")}));
    QVERIFY(!log->passRunning());
    QCOMPARE(log->cmdControl, 1);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
    QCOMPARE(m_window.lastAddEditor, m_editor.get());
    QCOMPARE(m_window.lastAdd->size(), std::size_t(2));
}

void tst_writeLog::asyncPassDropped_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the text changed during the check") << "edit";
    QTest::newRow("the tab closed during the check") << "close";
    QTest::newRow("a second pass began") << "second";
    QTest::newRow("cancelled") << "cancel";
}

// A result is thrown away when what it was computed for no longer holds. The script is held back
// by a file it waits for, so the change surely falls within the check and not before or after it.
void tst_writeLog::asyncPassDropped()
{
    QFETCH(QString, what);
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    const QString go = m_home->file(QStringLiteral("devam"));
    qputenv("FAKE_CHECKER_WAIT_FOR", QFile::encodeName(go));
    qputenv("FAKE_CHECKER_WAITED", QFile::encodeName(m_home->file(QStringLiteral("beklendi"))));
    auto log = controller();
    // Empty until the callback comes, which tells a dropped pass (false) from one that has not
    // answered yet.
    std::optional<bool> first;
    log->parserAsync(m_editor.get(), {}, [&](bool applied) { first = applied; });
    std::optional<bool> second;
    if (what == QLatin1String("edit")) {
        m_window.texts.insert(m_editor.get(), QStringLiteral("import numpyy\nprint(y)\nz = 1\n"));
    } else if (what == QLatin1String("close")) {
        // The text goes before the editor, since the pointer that serves as its key is null after
        // the reset.
        m_window.texts.remove(m_editor.get());
        m_editor.reset();
    } else if (what == QLatin1String("second")) {
        log->parserAsync(m_editor.get(), {}, [&](bool applied) { second = applied; });
    } else {
        log->cancelPasses();
    }
    // Opening for writing creates the empty file the script waits for, and so lets the checker go
    // on.
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 30000);
    QVERIFY(!*first);
    if (what == QLatin1String("second")) {
        QTRY_VERIFY_WITH_TIMEOUT(second.has_value(), 30000);
        QVERIFY(*second);
        QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")}); // the second's rows only
        QCOMPARE(log->cmdControl, 1);
    } else {
        QVERIFY(m_window.calls.isEmpty());
        if (what != QLatin1String("cancel"))
            QCOMPARE(log->cmdControl, kCheckerDidNotRun); // the run's error is still explained
    }
    // A pass that was overtaken or cancelled may still be winding down after its callback. It is
    // waited for here, before the folders it works in are removed by cleanup.
    QTRY_VERIFY_WITH_TIMEOUT(!log->passRunning(), 30000);
    qunsetenv("FAKE_CHECKER_WAIT_FOR");
    qunsetenv("FAKE_CHECKER_WAITED");
}

void tst_writeLog::fileWrittenDuringCheck_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("another program rewrote the file") << "rewrite";
    QTest::newRow("a line put in and saved, then undone") << "undo";
    QTest::newRow("another program wrote it between the save and the check") << "before";
}

// The findings are of the bytes the run saved: a file that does not hold them all through the
// check gets none, whatever its editor shows when the result comes.
void tst_writeLog::fileWrittenDuringCheck()
{
    QFETCH(QString, what);
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    const QString go = m_home->file(QStringLiteral("devam"));
    qputenv("FAKE_CHECKER_WAIT_FOR", QFile::encodeName(go));
    qputenv("FAKE_CHECKER_WAITED", QFile::encodeName(m_home->file(QStringLiteral("beklendi"))));
    const QString text = m_window.texts.value(m_editor.get());
    // Writes to a temporary file and renames it over the target at commit, so the learner's file
    // is replaced as a whole and never seen half written. The result is false if opening, writing
    // or committing fails.
    const auto writeFile = [this](const QByteArray &bytes) {
        QSaveFile out(m_file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    };
    // Must come before the controller is built, as the byte callback is left out otherwise.
    m_window.compareBytes = true;
    if (what == QLatin1String("before"))
        QVERIFY(writeFile("print('başkası')\n"));
    auto log = controller();
    std::optional<bool> applied;
    log->parserAsync(m_editor.get(), {}, [&](bool a) { applied = a; });
    if (what == QLatin1String("rewrite")) {
        QVERIFY(writeFile("x = 1\n"));
    } else if (what == QLatin1String("undo")) {
        // The undo case: the file is saved with an added line while the editor returns to the
        // checked text. Comparing the editor's text before and after would find no change; only
        // the file's bytes differ.
        m_window.texts.insert(m_editor.get(), text + QStringLiteral("z = 1\n"));
        QVERIFY(writeFile((text + QStringLiteral("z = 1\n")).toUtf8()));
        m_window.texts.insert(m_editor.get(), text); // Ctrl+Z: the editor shows the checked text again
    }
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 30000);
    QVERIFY(!*applied);
    QVERIFY2(m_window.calls.isEmpty(), qPrintable(m_window.calls.join(',')));
    QVERIFY(!log->hasStoredDiagnostics(m_editor.get()));
    QCOMPARE(log->cmdControl, kCheckerDidNotRun); // the run's error is still explained
    qunsetenv("FAKE_CHECKER_WAIT_FOR");
    qunsetenv("FAKE_CHECKER_WAITED");

    // The file as it is now, checked again: its rows come.
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(readAll(m_file)));
    // Without the reset, the wait below would be satisfied by the answer of the first pass.
    applied.reset();
    log->parserAsync(m_editor.get(), {}, [&](bool a) { applied = a; });
    QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 30000);
    QVERIFY(*applied);
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
}

void tst_writeLog::passOfAnotherTab_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("errors");
    QTest::newRow("findings") << "report_errors.json" << true;
    QTest::newRow("none") << "report_warnings.json" << false;
}

// The learner switched tabs while the pass ran: its result is the checked tab's, and the list,
// which shows the current tab's rows, stays as it is.
void tst_writeLog::passOfAnotherTab()
{
    QFETCH(QString, report);
    QFETCH(bool, errors);
    // The row's flag picks the exit code that goes with its report: 1 with errors, 0 without.
    useFake(QStringLiteral("report"), report, errors ? 1 : 0);
    auto log = controller();
    // The checked tab had rows of an earlier pass.
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    log->parser(m_editor.get());
    QVERIFY(log->hasStoredDiagnostics(m_editor.get()));
    useFake(QStringLiteral("report"), report, errors ? 1 : 0);
    QObject other;
    // From here on the checked editor is not the shown one, so its result must be stored without
    // touching the list.
    m_window.current = &other;
    m_window.calls.clear();
    m_window.sizes.clear();
    std::optional<bool> applied;
    log->parserAsync(m_editor.get(), {}, [&](bool a) { applied = a; });
    QTRY_VERIFY_WITH_TIMEOUT(applied.has_value(), 30000);
    // Applied means that the result was taken over for its own editor; it does not say that
    // anything was listed.
    QVERIFY(*applied);
    QVERIFY2(m_window.calls.isEmpty(), qPrintable(m_window.calls.join(',')));
    QVERIFY(m_window.sizes.isEmpty());
    // Where the new report has no errors, the rows of the earlier pass must be gone, even though
    // the tab is hidden.
    QCOMPARE(log->hasStoredDiagnostics(m_editor.get()), errors);
    // Back on the checked tab, its rows are listed.
    m_window.current = m_editor.get();
    log->newErrorConsole(m_editor.get());
    if (errors) {
        QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
        QCOMPARE(m_window.lastAdd, log->storedDiagnostics(m_editor.get()));
    } else {
        QCOMPARE(m_window.calls, QStringList{QStringLiteral("clear")});
    }
}

void tst_writeLog::passesStoppedAtExit()
{
    // A checker that hangs: the program's end stops it and waits for its thread, quickly.
    useFake(QStringLiteral("hang"));
    auto log = controller();
    bool told = false;
    log->parserAsync(m_editor.get(), {}, [&](bool) { told = true; });
    // Gives the pass time to start its checker, so that the stop meets a running process.
    QTest::qWait(200);
    QElapsedTimer t;
    t.start();
    QVERIFY(writeLog::waitForPasses(10000));
    // The wait was allowed 10 seconds. Asking for less than 8 shows that the hanging checker was
    // really stopped and the wait did not merely come close to its bound.
    QVERIFY(t.elapsed() < 8000);
    log.reset(); // nothing it delivers reaches a controller that went
    QCoreApplication::processEvents();
    QVERIFY(!told);
}

void tst_writeLog::asyncExplanation()
{
    auto log = controller();
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 2, in <module>\n"
                                      "    print(y)\nNameError: name 'y' is not defined\n").arg(m_file);
    // Two levels: the outer one tells whether the callback has come, the inner one whether it
    // brought a text.
    std::optional<std::optional<QString>> got;
    log->showCmdMessageAsync(tb, m_editor.get(), {}, [&](std::optional<QString> shown) { got = shown; });
    QVERIFY(m_window.calls.isEmpty()); // nothing listed on the way
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 30000);
    QVERIFY(got->has_value());
    QCOMPARE(m_window.calls, QStringList{QStringLiteral("add")});
    QCOMPARE(m_window.lastAdd->front().message, **got);
    // The tab closed before the explanation came: none, nothing listed.
    m_window.calls.clear();
    got.reset();
    log->showCmdMessageAsync(tb, m_editor.get(), {}, [&](std::optional<QString> shown) { got = shown; });
    // The editor goes before the event loop has turned, so the explanation comes back to a tab
    // that no longer exists. The callback is still made, with no text.
    m_editor.reset();
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 30000);
    QVERIFY(!got->has_value());
    QVERIFY(m_window.calls.isEmpty());
}

// The program ends while a run's syntax slip is explained and its repair search waits for a slow
// interpreter: the search is stopped and its thread joined at once, and nothing it found reaches
// the controller that goes.
void tst_writeLog::explanationStoppedAtExit()
{
    // This file is created by the slow interpreter as its first act and so tells the test that it
    // is running.
    const QString started = m_home->file(QStringLiteral("derleme-basladi"));
    const QString python = m_home->file(QStringLiteral("yavas-python"));
    {
        // The block closes the script before it is run: its text has to be written out, and Linux
        // refuses to execute a file that is still open for writing.
        QFile f(python);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // With exec the sleep takes over the shell's own process, so stopping the process that was
        // started also ends the sleep and leaves no child behind.
        f.write(QStringLiteral("#!/bin/sh\n: > '%1'\nexec sleep 600\n").arg(started).toUtf8());
    }
    QVERIFY(QFile::setPermissions(python, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    setSetting(QStringLiteral("Python"), QStringLiteral("interpreter"), python);
    const QByteArray source("if puan > 50\n    print(puan)\n");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(source);
    f.close();
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(source));
    auto log = controller();
    const QString tb = QStringLiteral("  File \"%1\", line 1\n    if puan > 50\n                ^\n"
                                      "SyntaxError: expected ':'\n").arg(m_file);
    std::optional<std::optional<QString>> got;
    log->showCmdMessageAsync(tb, m_editor.get(), {}, [&](std::optional<QString> shown) { got = shown; });
    // Only once the interpreter runs is the search really waiting for it; a stop before that would
    // test something else.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 30000);
    // Well within the repair search's own bound (3 s).
    QElapsedTimer t;
    t.start();
    QVERIFY(writeLog::waitForPasses(1500));
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
    // The controller goes first and the queued events are handled after it, so a late delivery
    // would show up in the checks below.
    log.reset();
    QCoreApplication::processEvents();
    QVERIFY(!got.has_value());
    QVERIFY(m_window.calls.isEmpty());
}

// The pass's wait for the interpreter's compile of the file ends as soon as its pass is cancelled
// (a new run, the program's end), not at the compile's own bound (10 s).
void tst_writeLog::compileWaitGivesUpWhenCancelled()
{
    const QString started = m_home->file(QStringLiteral("derleme-basladi"));
    const QString python = m_home->file(QStringLiteral("yavas-python"));
    {
        QFile f(python);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\n: > '%1'\nexec sleep 600\n").arg(started).toUtf8());
    }
    QVERIFY(QFile::setPermissions(python, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Both flags are shared by two threads, hence atomic: the test sets the first to stop the
    // wait, the pass's thread sets the second when the wait is over.
    std::atomic<bool> cancel{false};
    std::atomic<bool> ended{false};
    // Starts with a value, so an empty result at the end can only have come from the wait itself.
    std::optional<QString> report = QStringLiteral("unread");
    QElapsedTimer t;
    std::thread pass([&] {
        // Ties the flag to the work of this thread for as long as the scope lives. It stands
        // before the compile is started, so the wait below notices when the flag is set.
        const passcancel::Scope scope(&cancel);
        PendingCompileReport compile(python, m_file);
        report = compile.result(10000);
        ended = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 30000);
    t.start();
    cancel = true;
    QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 9000);
    const qint64 took = t.elapsed();
    // The report is read only after the join, when the other thread can no longer write it. The
    // time was taken before, so the join does not count.
    pass.join();
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QVERIFY(!report); // given up, as after a timeout
}

void tst_writeLog::errorLogInBackground()
{
    // The window's host writes the error log on a thread of its own: the rows still come in the
    // order they were handed over (the checker's, the run's raw text, its explanation), and an
    // unwritable log is told once, on this thread.
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    writeLog::Host h = m_window.host();
    // Set on the callback set before the controller is built from it, as is the callback for a
    // failed write.
    h.logInBackground = true;
    QStringList told;
    h.logWriteFailed = [&told](const QString &m) { told << m; };
    {
        writeLog log(m_home->path(), h);
        log.parser(m_editor.get());
        const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 2, in <module>\n"
                                          "    print(y)\nNameError: name 'y' is not defined\n").arg(m_file);
        log.logRunError(m_file, tb);
        QVERIFY(log.showCmdMessage(tb, m_editor.get()));
        // Waits for the writes handed to the other thread; reading the database earlier could miss
        // rows.
        QVERIFY(writeLog::waitForLogWrites(20000));
    }
    SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
    const auto rows = db.query(QStringLiteral("SELECT severity, message FROM error ORDER BY id"));
    // Two rows from the checker, one with the run's raw text and one with its explanation. Showing
    // the explanation does not log the checker's rows a second time.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("error"));
    QCOMPARE(rows.at(1).at(0).toString(), QStringLiteral("warning"));
    QVERIFY(rows.at(2).at(1).toString().startsWith(QStringLiteral("Traceback")));
    QVERIFY(rows.at(3).at(1).toString().startsWith(QStringLiteral("Programın hiçbir yerinde")));
    QVERIFY(told.isEmpty());

    const QString file = m_home->file(QStringLiteral("Config/errors.db"));
    QFile::remove(file);
    // A folder under the database's name makes opening it fail on any system and for any user.
    QVERIFY(QDir().mkpath(file));
    // That the learner was already told is remembered outside the controller. It is reset here so
    // an earlier test cannot swallow the message, and again at the end for the tests that follow.
    logfailure::resetForTesting();
    writeLog log(m_home->path(), h);
    log.logRunError(m_file, QStringLiteral("x"));
    log.logRunError(m_file, QStringLiteral("y"));
    QVERIFY(writeLog::waitForLogWrites(20000));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
    // Two writes fail but one message is due. The short wait gives a second one the time to arrive
    // before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(told.size(), 1);
    logfailure::resetForTesting();
}

void tst_writeLog::fallbackAndTurtle()
{
    auto log = controller();
    // An exception type of the program's own, for which there is no text: the traceback comes back
    // unchanged, emoji included, and is still listed and logged.
    const QString raw = QStringLiteral("Traceback (most recent call last):\n  File \"a.py\", line 3, in <module>\n"
                                       "    x()\nBenimHatam: 🙂 olmadı\n");
    std::optional<QString> shown = log->showCmdMessage(raw, m_editor.get());
    QCOMPARE(shown, std::optional<QString>(raw));
    QCOMPARE(m_window.lastAdd->front().message, raw);
    QCOMPARE(m_window.lastAdd->front().start.line, 2); // the line the traceback names, not line 0
    QCOMPARE(rowCount(m_home->path()), 1);
    QVERIFY(m_window.notes.isEmpty()); // the texts loaded; this error simply has none

    m_window.calls.clear();
    // Turtle raises Terminator when its window was closed during drawing. No text is returned and
    // nothing is listed or logged, so the row count stays 1, but the traceback is kept for the
    // editor.
    const QString turtle = QStringLiteral("Traceback (most recent call last):\n  File \"t.py\", line 3, in <module>\n"
                                          "    t.forward(10)\nturtle.Terminator\n");
    QVERIFY(!log->showCmdMessage(turtle, m_editor.get()));
    QVERIFY(m_window.calls.isEmpty());
    QCOMPARE(rowCount(m_home->path()), 1);
    const DiagnosticList kept = log->storedDiagnostics(m_editor.get());
    QVERIFY(kept);
    QCOMPARE(kept->front().message, turtle);
    QCOMPARE(kept->front().start.line, 2);

    // A text that names no line stays at -1.
    log->showCmdMessage(QStringLiteral("KeyboardInterrupt\n"), m_editor.get());
    QCOMPARE(m_window.lastAdd->front().start.line, -1);
}

void tst_writeLog::unwritableErrorLog()
{
    // errors.db cannot be opened for writing (a folder in its place, as good as a read-only
    // program folder even for root): nothing of the explanation is lost, the learner is told once.
    const QString db = m_home->file(QStringLiteral("Config/errors.db"));
    QFile::remove(db);
    QVERIFY(QDir().mkpath(db));
    logfailure::resetForTesting();
    QStringList told;
    writeLog::Host h = m_window.host();
    h.logWriteFailed = [&told](const QString &m) { told << m; };
    writeLog log(m_home->path(), h);

    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 2, in <module>\n"
                                      "    print(y)\nNameError: name 'y' is not defined\n").arg(m_file);
    std::optional<QString> shown;
    // An exception that escapes is turned into a test failure with its own text. The point is that
    // a log which cannot be written never stops the explanation.
    try {
        shown = log.showCmdMessage(tb, m_editor.get());
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QVERIFY(shown);
    // The program never gives y a value, so the text says so.
    QVERIFY2(shown->startsWith(QStringLiteral("print(y)\nProgramın hiçbir yerinde 'y' adına")), qPrintable(*shown));
    QCOMPARE(m_window.lastAdd->front().start.line, 1);
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains(QStringLiteral("errors.db")));

    const QString raw = QStringLiteral("Traceback (most recent call last):\n  File \"%1\", line 1, in <module>\n"
                                       "    x()\nBenimHatam: olmadı\n").arg(m_file);
    try {
        // The second failed write brings no second message; the count is checked after the
        // checker's pass, the third attempt.
        QCOMPARE(log.showCmdMessage(raw, m_editor.get()), std::optional<QString>(raw));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(m_window.lastAdd->front().message, raw);

    // The checker's errors are listed and the pass counts as done, without a failure box.
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    log.parser(m_editor.get());
    QCOMPARE(log.cmdControl, 1);
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join(QLatin1Char('\n'))));
    QCOMPARE(told.size(), 1); // said once
    logfailure::resetForTesting();
}

void tst_writeLog::missingOrCorruptTable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a database") << QByteArray("bu bir veritabanı değil, yalnızca metin");
}

// Without usable error texts the controller goes on with the raw traceback, whether the table is
// absent or is no database at all.
void tst_writeLog::missingOrCorruptTable()
{
    QFETCH(QByteArray, content);
    const QString path = m_home->file(QStringLiteral("Config/error_texts.db"));
    QVERIFY(QFile::remove(path));
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    auto log = controller();
    // This call has to come before the next one: it reads the table, and the error text is filled
    // in only then.
    QVERIFY(log->runtimeErrors().isEmpty());
    QVERIFY(!log->runtimeErrorListError.isEmpty());
    // A database opened in SQLite's creating mode would leave an empty file where there was none;
    // the missing table has to stay missing.
    QCOMPARE(QFileInfo::exists(path), !content.isEmpty()); // no stray empty file
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"a.py\", line 3, in <module>\n"
                                      "    1/0\nZeroDivisionError: division by zero\n");
    QCOMPARE(log->showCmdMessage(tb, m_editor.get()), std::optional<QString>(tb));
    // The learner is told once why the traceback stays English.
    QCOMPARE(m_window.notes, QStringList{writeLog::noErrorTextsNote});
    QVERIFY(writeLog::noErrorTextsNote.contains(QStringLiteral("Config/error_texts.db")));
    QCOMPARE(log->showCmdMessage(tb, m_editor.get()), std::optional<QString>(tb));
    QCOMPARE(m_window.notes.size(), 1);
}

// The start opens no error texts: the table is read at the first traceback, from the file
// as it is then.
void tst_writeLog::tableIsReadAtFirstUse()
{
    const QString path = m_home->file(QStringLiteral("Config/error_texts.db"));
    // The table is away only while the controller is built. Had the constructor looked for it, the
    // error text checked below would not be empty.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".sonra")));
    auto log = controller();
    QVERIFY(log->runtimeErrorListError.isEmpty());
    QVERIFY(QFile::rename(path + QStringLiteral(".sonra"), path));
    const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"a.py\", line 3, in <module>\n"
                                      "    1/0\nZeroDivisionError: division by zero\n");
    const std::optional<QString> shown = log->showCmdMessage(tb, m_editor.get());
    QVERIFY(shown && *shown != tb); // explained
    QVERIFY(log->runtimeErrors().size() >= 40);
    QVERIFY(log->runtimeErrorListError.isEmpty());
    QVERIFY(m_window.notes.isEmpty());
}

void tst_writeLog::updateLinesRelistsSilently()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    auto log = controller();
    log->parser(m_editor.get());
    m_window.calls.clear();
    log->updateLines(m_editor.get(), {0, 0}, {1, 0}); // Enter at the start of line 0
    QCOMPARE(m_window.calls, (QStringList{QStringLiteral("add"), QStringLiteral("add")}));
    QVERIFY(!m_window.lastSound);
    QCOMPARE(log->storedDiagnostics(m_editor.get())->at(0).start.line, 2);
    QObject other;
    m_window.calls.clear();
    // An editor with nothing stored causes no call at all, not even a clear.
    log->updateLines(&other, {0, 0}, {1, 0});
    QVERIFY(m_window.calls.isEmpty());
}

// The interpreter's compile of the file starts with the checker, not after its end: its start-up
// is not added to the wait for the rows. The fake checker waits for the compile to have started.
void tst_writeLog::compileRunsBesideTheChecker()
{
    useFake(QStringLiteral("report"), QStringLiteral("report_errors.json"));
    const QString mark = m_home->file(QStringLiteral("compile-started"));
    const QString waited = m_home->file(QStringLiteral("checker-waited"));
    const QString python = m_home->file(QStringLiteral("python-wrapper"));
    {
        QFile f(python);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A wrapper around the real interpreter: it leaves its mark, then hands over with all
        // arguments intact, so the compile gives its usual result.
        f.write(QStringLiteral("#!/bin/sh\n: > '%1'\nexec /usr/bin/python3 \"$@\"\n").arg(mark).toUtf8());
    }
    QVERIFY(QFile::setPermissions(python, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    setSetting(QStringLiteral("Python"), QStringLiteral("interpreter"), python);
    qputenv("FAKE_CHECKER_WAIT_FOR", QFile::encodeName(mark));
    qputenv("FAKE_CHECKER_WAITED", QFile::encodeName(waited));
    auto log = controller();
    log->parser(m_editor.get());
    qunsetenv("FAKE_CHECKER_WAIT_FOR");
    qunsetenv("FAKE_CHECKER_WAITED");
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QCOMPARE(log->cmdControl, 1);
    // The script found the mark while it was waiting. If the compile began only after the checker
    // had ended, the mark could not be there yet.
    QCOMPARE(readAll(waited).trimmed(), QByteArray("seen"));
    QCOMPARE(m_window.lastAdd->size(), std::size_t(2)); // the compile's "compiles" read as before
}

void tst_writeLog::realChecker_data()
{
    // Each row gives a source, the expected cmdControl (2 for clean, 1 for errors) and the rule of
    // the first finding, empty where none is expected.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("cmdControl");
    QTest::addColumn<QString>("rule");
    QTest::newRow("clean") << QByteArray("sayi = int(\"5\")\nprint(sayi + 1)\n") << 2 << QString();
    QTest::newRow("type error") << QByteArray("x: int = \"a\"\nprint(x)\n") << 1 << QStringLiteral("reportAssignmentType");
    // The interpreter's own report, explained, in place of the checker's parse findings.
    QTest::newRow("syntax error: the interpreter's report") << QByteArray("print(\"a\"\n") << 1 << QStringLiteral("SyntaxError");
}

// The checker the build lays out, on real files.
void tst_writeLog::realChecker()
{
    QFETCH(QByteArray, source);
    QFETCH(int, cmdControl);
    QFETCH(QString, rule);
    // The program folder copy keeps the stubs folder as a link to the installed checker's.
    const QString stubs = m_home->file(QStringLiteral("Bin/typeshed-fallback"));
    if (!QFileInfo::exists(TestHome::buildHome() + QStringLiteral("Bin/pyright-linux")))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    // QFileInfo follows links, so a link whose target is gone fails here with its path, instead of
    // as puzzling findings later.
    QVERIFY2(QFileInfo(stubs + QStringLiteral("/stdlib")).isDir(), qPrintable(stubs));
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(source);
    f.close();
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(source));
    auto log = controller();
    log->parser(m_editor.get());
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QCOMPARE(log->cmdControl, cmdControl);
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/pyrightconfig.json")));
    if (cmdControl == 1) {
        const Diagnostic &d = m_window.lastAdd->front();
        QCOMPARE(d.file, m_file);
        QCOMPARE(d.severity, QStringLiteral("error"));
        QCOMPARE(d.start.line, 0);
        QCOMPARE(d.rule.value_or(QString()), rule);
        QCOMPARE(d.rule.has_value(), !rule.isEmpty());
        SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
        const auto rows = db.query(QStringLiteral("SELECT rule FROM error ORDER BY id LIMIT 1"));
        // The log has to agree with the list: a rule where the finding has one, NULL where it has
        // none.
        QCOMPARE(rows.first().first().isNull(), rule.isEmpty());
        if (rule == QLatin1String("SyntaxError")) {
            // One row: the explanation, in Turkish, of the bracket left open.
            QCOMPARE(m_window.lastAdd->size(), std::size_t(1));
            QVERIFY2(d.message.contains(QStringLiteral("kapatılmamış")),
                     qPrintable(d.message));
            QVERIFY2(!d.message.contains(QStringLiteral("never closed")), qPrintable(d.message));
            QCOMPARE(rows.first().first().toString(), rule);
        }
    }
}

// A file in a folder the learner may not write to, beside a module and a package of its own:
// the real findings come back, its imports resolve, and nothing is written in that folder
// (watched while the pass runs: as root the folder's mode alone would not stop a write).
void tst_writeLog::realCheckerInReadOnlyFolder()
{
    if (!QFileInfo::exists(TestHome::buildHome() + QStringLiteral("Bin/pyright-linux")))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const QByteArray source("import yardimci\nfrom paket import alt\n"
                            "print(yardimci.topla(1, 2) + tanimsiz)\nalt.selam()\nyardimci.yok()\n");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(source);
    f.close();
    QFile helper(m_folder + QStringLiteral("/yardimci.py"));
    QVERIFY(helper.open(QIODevice::WriteOnly));
    helper.write("def topla(a, b):\n    return a + b\n");
    helper.close();
    // The folder has no __init__.py, so its module is found as part of a namespace package.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/paket")));
    QFile sub(m_folder + QStringLiteral("/paket/alt.py"));
    QVERIFY(sub.open(QIODevice::WriteOnly));
    sub.write("def selam():\n    print('selam')\n");
    sub.close();
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(source));
    const QByteArray native = QFile::encodeName(m_folder);
    // Read and search rights only. All files have to be in place by now, and the watch is added
    // after this line so that the change of mode is not itself reported as an event.
    QCOMPARE(::chmod(native.constData(), 0555), 0);
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Non-blocking, so the read after the pass returns at once with -1 when nothing happened
    // instead of waiting for an event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, native.constData(),
                              IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE | IN_ATTRIB | IN_CLOSE_WRITE) >= 0);

    auto log = controller();
    log->parser(m_editor.get());

    char events[4096];
    // Read before the mode is restored, which would raise an attribute event of its own. The mode
    // goes back before the checks, because a failing check leaves the function and the folder
    // could not be emptied then.
    const ssize_t got = ::read(watch, events, sizeof events);
    ::close(watch);
    ::chmod(native.constData(), 0755);
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QVERIFY2(got <= 0, "the checker pass wrote into the learner's folder");
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
    QCOMPARE(log->cmdControl, 1);
    QStringList found;
    for (const Diagnostic &d : *m_window.lastAdd)
        found << QStringLiteral("%1:%2").arg(d.start.line).arg(d.rule.value_or(QString()));
    // The undefined name and the module's missing attribute; no import goes unresolved.
    QCOMPARE(found, (QStringList{QStringLiteral("2:reportUndefinedVariable"), QStringLiteral("4:reportAttributeAccessIssue")}));
}

void tst_writeLog::realCheckerSpeaksTurkish_data()
{
    // The variable to set and its value; each row is a language setting the checker's process
    // would inherit.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("English system") << QStringLiteral("LC_ALL") << QStringLiteral("en_US.UTF-8");
    // The checker itself would pick German from this, and Turkish only from a bare "tr".
    QTest::newRow("another language asked") << QStringLiteral("VSCODE_NLS_CONFIG") << QStringLiteral("{\"locale\":\"de\"}");
    QTest::newRow("Turkish system locale") << QStringLiteral("LANG") << QStringLiteral("tr_TR.UTF-8");
}

// Whatever the system's language, the checker's findings reach the learner in Turkish.
void tst_writeLog::realCheckerSpeaksTurkish()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    if (!QFileInfo::exists(TestHome::buildHome() + QStringLiteral("Bin/pyright-linux")))
        QSKIP("the type checker is not laid out (run npm ci in tools/typecheck)");
    const QByteArray name = variable.toUtf8();
    const QByteArray old = qgetenv(name.constData());
    // An unset variable and an empty one both read as empty, so whether it existed is remembered
    // separately and restored below.
    const bool had = qEnvironmentVariableIsSet(name.constData());
    qputenv(name.constData(), value.toUtf8());
    // The first line spells print with a dotless letter, which Python accepts as a name but nobody
    // defines; the second adds a number to a string. That gives one finding a line.
    const QByteArray source("prınt(\"Merhaba\")\nprint(\"Toplam: \" + 5)\n");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(source);
    f.close();
    m_window.texts.insert(m_editor.get(), QString::fromUtf8(source));
    auto log = controller();
    log->parser(m_editor.get());
    // Restored before the first check, since a failing check returns from the function and the
    // setting would then reach the tests after it.
    if (had)
        qputenv(name.constData(), old);
    else
        qunsetenv(name.constData());
    QVERIFY2(m_window.critical.isEmpty(), qPrintable(m_window.critical.join('\n')));
    QCOMPARE(log->cmdControl, 1);
    QStringList messages;
    for (const Diagnostic &d : *m_window.lastAdd)
        messages << QStringLiteral("%1: %2").arg(d.start.line).arg(d.message);
    // Findings the run would also hit reach the learner as the explainer says them: Turkish, the
    // learner's names, none of the checker's type notation.
    QCOMPARE(messages.size(), 2);
    // Each message has to contain the explainer's advice and must not contain a piece of the
    // checker's own wording, so a merely translated finding would fail.
    QVERIFY2(messages[0].startsWith(QLatin1String("0: ")) && messages[0].contains(QStringLiteral("«print» yazmak mı istediniz?"))
                 && !messages[0].contains(QStringLiteral("tanımlanmadı")),
             qPrintable(messages[0]));
    QVERIFY2(messages[1].startsWith(QLatin1String("1: ")) && messages[1].contains(QStringLiteral("str(5)"))
                 && !messages[1].contains(QStringLiteral("Literal[")) && !messages[1].contains(QStringLiteral("desteklenmiyor")),
             qPrintable(messages[1]));
    // The error log keeps the text the learner saw.
    SqliteDb db(m_home->file(QStringLiteral("Config/errors.db")), SqliteDb::Mode::ReadOnly);
    const auto rows = db.query(QStringLiteral("SELECT Message FROM error ORDER BY id"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().first().toString(), messages[0].mid(3));
}

// Starts a QCoreApplication without a GUI, so the tests need no display; everything that would
// open a window goes through the recorded callbacks. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_writeLog)
#include "tst_writeLog.moc"
