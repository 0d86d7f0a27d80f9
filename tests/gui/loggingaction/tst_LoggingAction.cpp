/*
 * Triggers LoggingAction objects and reads the activity log file back to see what was recorded,
 * and when. Each test gets its own temporary home with logging switched on, a reset log and
 * FakeMain as the log's host; the same FakeMain is passed to the actions as their window. The
 * log's path, kept from initialize_log(), is what the tests read or expect to be absent.
 */
#include "activitylog.h"
#include "configuration.h"
#include "loggingaction.h"
#include "testhome.h"

#include <QFile>
#include <QtTest>

namespace {

class FakeMain : public QObject, public activitylog::LogHost
{
public:
    std::optional<activitylog::EditorState> currentEditorState() const override
    {
        return activitylog::EditorState{QStringLiteral("x"), 1};
    }
    QString startedExamLogFile() const override { return QString(); }
};

QByteArray read(const QString &path)
{
    // A missing file reads as empty, so a record that was never written fails the comparison.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_LoggingAction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpActionRecordsBeforeItsOwnSlot();
    void openIsNotRecorded();
    void loggingOffStillRunsTheAction();

private:
    void writeSettings(const QString &logging);
    std::unique_ptr<TestHome> m_home;
    FakeMain m_main;
    QString m_log;
};

void tst_LoggingAction::writeSettings(const QString &logging)
{
    // Both switches get the same value, so neither kind of logging stays on when a test turns
    // logging off.
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("Logging"), QStringLiteral("logging"), logging);
    ini.set(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), logging);
    Configuration::writeFile(ini);
}

void tst_LoggingAction::init()
{
    // The home comes first because the settings are written into it, and the old log state is
    // dropped before the new path is fetched.
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeSettings(QStringLiteral("True"));
    activitylog::resetForTesting();
    m_log = activitylog::initialize_log();
    activitylog::setMainPointer(&m_main);
}

void tst_LoggingAction::cleanup()
{
    activitylog::resetForTesting();
    m_home.reset();
}

void tst_LoggingAction::helpActionRecordsBeforeItsOwnSlot()
{
    // Built from the window alone, as the F1 help action: no text, no Qt parent.
    LoggingAction action(&m_main);
    QCOMPARE(action.parent(), nullptr);
    QCOMPARE(action.text(), QString());
    QByteArray seenBySlot;
    // Reading the file inside the slot proves that the record is already on disk when the slot
    // runs. The second read, after trigger(), proves that nothing was added later.
    connect(&action, &QAction::triggered, this, [&] { seenBySlot = read(m_log); });
    action.trigger();
    QVERIFY(seenBySlot.contains("\"action\": \"Eylem: \",\n"));
    QCOMPARE(read(m_log), seenBySlot);

    LoggingAction named(&m_main, QStringLiteral("Kaydet"));
    QCOMPARE(named.parent(), nullptr);
    named.trigger();
    QVERIFY(read(m_log).contains("\"action\": \"Eylem: Kaydet\",\n"));

    QObject owner;
    auto *withParent = new LoggingAction(&m_main, QStringLiteral("Yazdır"), &owner);
    QCOMPARE(withParent->parent(), &owner);
}

void tst_LoggingAction::openIsNotRecorded()
{
    LoggingAction open(&m_main, QStringLiteral("Aç"));
    open.trigger();
    // No file at all also shows that initialize_log() does not create one by itself.
    QVERIFY(!QFile::exists(m_log));
}

void tst_LoggingAction::loggingOffStillRunsTheAction()
{
    // Logging was on when init() set up the log; the changed settings count without a second
    // initialize_log().
    writeSettings(QStringLiteral("False"));
    LoggingAction action(&m_main);
    int helped = 0;
    connect(&action, &QAction::triggered, this, [&] { ++helped; });
    action.trigger();
    QCOMPARE(helped, 1);
    QVERIFY(!QFile::exists(m_log));
}

QTEST_MAIN(tst_LoggingAction)
#include "tst_LoggingAction.moc"
