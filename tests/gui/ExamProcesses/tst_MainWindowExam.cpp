// The main window's side of an exam: what it gives the exam window, and its activity logger
// appending to the started exam's log.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "activitylog.h"
#include "codeeditor.h"
#include "tabwidget.h"
#include "diskstate.h"
#include "hoverbutton.h"
#include "userlabel.h"
#include "startpagefixture.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

class tst_MainWindowExam : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    void initTestCase() { talvoInitResources(); }
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void hostGivesTheEditor()
    {
        writeStartSettings();
        MainWindow w;
        ExamHost &host = w;
        QCOMPARE(host.currentEditorIndex(), -1);
        QCOMPARE(host.currentEditorText(), std::optional<QString>());
        w.newFile();
        QCOMPARE(host.editorTabCount(), 1);
        QCOMPARE(host.currentEditorIndex(), 0);
        QCOMPARE(host.currentEditorText(), std::optional<QString>(QString()));
        w.textPad()->setText(QStringLiteral("print(1)"));
        QCOMPARE(host.currentEditorText().value_or(QString()), QStringLiteral("print(1)"));
        QObject *first = host.currentEditor();
        QCOMPARE(first, static_cast<QObject *>(w.textPad()));
        QCOMPARE(host.editorFileName(first), QString());
        const QString answer = m_home->path() + QStringLiteral("/a.py");
        QFile written(answer);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("print(1)");
        written.close();
        host.examWroteEditorFile(first, answer, documentio::diskStateOf(answer, "print(1)"));
        QCOMPARE(w.textPad()->filename(), answer);
        QCOMPARE(w.documentTabs()->tabToolTip(0), answer);
        // The tab names the answer file, which holds its text: it is saved, and closing it would
        // ask nothing.
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py"));
        QVERIFY(!w.textPad()->isModified());
        // Edited after the exam wrote it: marked again.
        w.textPad()->setText(QStringLiteral("print(2)"));
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
        // A file that does not hold the tab's text leaves the mark.
        host.examWroteEditorFile(first, answer, documentio::diskStateOf(answer, "print(1)"));
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
        w.textPad()->setText(QStringLiteral("print(1)"));
        QVERIFY(w.textPad()->disk().known);
        QCOMPARE(w.textPad()->disk().path, answer);
        // What the exam wrote is no change by another program.
        QCOMPARE(documentio::diskChange(w.textPad()->disk(), answer), documentio::DiskChange::Same);
        w.newFile();
        QCOMPARE(host.editorTabCount(), 2);
        // The exam's editor is read whichever tab is current.
        QVERIFY(host.currentEditor() != first);
        QCOMPARE(host.editorText(first).value_or(QString()), QStringLiteral("print(1)"));
        QCOMPARE(host.editorFileName(first), answer);
        QObject stranger;
        QCOMPARE(host.editorText(&stranger), std::optional<QString>());

        QWidget exam;
        windowPart<ExamBadge>(w)->examWindowOpened(&exam, nlohmann::ordered_json::object({{"exam_id", 7}}));
        host.examWindowClosed(&exam, true);
        QVERIFY(!MainWindowProbe::activeExam(w));
        QVERIFY(!MainWindowProbe::openExamName(w).is_null());
        host.clearOpenExam();
        QVERIFY(MainWindowProbe::openExamName(w).is_null());
    }

    // The floating countdown learns where the Run button, the exam icon with its badge and the
    // avatar stand on the screen, while the main window shows them.
    void keepClearAreasAreTheHeaderButtons()
    {
        writeStartSettings();
        MainWindow w;
        const ExamHost &host = w;
        QVERIFY(host.keepClearAreas().isEmpty()); // not shown
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto global = [](const QWidget *x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        const QList<QRect> areas = host.keepClearAreas();
        QCOMPARE(areas, QList<QRect>({global(MainWindowProbe::runButton(w)), global(MainWindowProbe::examLabel(w)), global(MainWindowProbe::userLabel(w))}));
        for (const QRect &r : areas)
            QVERIFY(!r.isEmpty());
        QVERIFY(global(MainWindowProbe::examLabel(w)).contains(global(MainWindowProbe::examBadge(w))));
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());
        QVERIFY(host.keepClearAreas().isEmpty());
    }

    // While a started exam window is open and the exam-data switch is "True", every recorded
    // action is appended to its exam log by the exam log's own rule.
    void actionsReachTheExamLog_data()
    {
        QTest::addColumn<QString>("examLogging");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("appended");
        QTest::newRow("started") << "True" << true << true;
        QTest::newRow("not started") << "True" << false << false;
        QTest::newRow("switch off") << "False" << true << false;
    }
    void actionsReachTheExamLog()
    {
        QFETCH(QString, examLogging);
        QFETCH(bool, started);
        QFETCH(bool, appended);
        writeStartSettings({{QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), examLogging}});
        MainWindow w;
        w.newFile();
        const QString log = m_home->file(QStringLiteral("Log/ExamLogs/Döngüler-2024_03_05-14_07_09.123.json"));
        QVERIFY(QDir().mkpath(QFileInfo(log).absolutePath()));
        QVERIFY(putFile(log, "[\n]"));
        QWidget exam;
        exam.setProperty("isStarted", started);
        exam.setProperty("exam_file_to_write", log);
        windowPart<ExamBadge>(w)->examWindowOpened(&exam, "Döngüler");
        QCOMPARE(w.startedExamLogFile(), started ? log : QString());

        w.log_messenger(QStringLiteral("Eylem: Çalıştır"));
        w.log_messenger(QStringLiteral("Eylem: Kaydet"));
        const QByteArray bytes = fileBytes(log);
        if (!appended) {
            QCOMPARE(bytes, QByteArray("[\n]"));
            return;
        }
        QVERIFY(bytes.startsWith("[\n{\n    \"MachineId\""));
        QVERIFY(bytes.contains("\"action\": \"Eylem: Çalıştır\""));
        QVERIFY(bytes.contains("},\n{\n"));
        QVERIFY(bytes.endsWith("}]"));
        QJsonParseError error;
        QCOMPARE(QJsonDocument::fromJson(bytes, &error).array().size(), 2);
        QCOMPARE(error.error, QJsonParseError::NoError);
        w.examWindowClosed(&exam, false);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_MainWindowExam tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_MainWindowExam.moc"
