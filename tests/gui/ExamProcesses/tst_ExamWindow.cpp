#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWebEngineView>
#include <QTextDocument>
#include <QtTest>

#include <stdexcept>

#include <sqlite3.h>

#include "backend.h"
#include "examcore.h"
#include "examlist.h"
#include "productservice.h"
#include "webfailure.h"
#include "webrequest.h"
#include "examfixture.h"
#include "failure.h"
#include "dropserver.h"
#include "scriptedgateway.h"
#include "filesizelimit.h"
#include "diskstate.h"
#include "pendingsubmissions.h"
#include "screenfit.h"
#include "imageviewer.h"
#include "talvoresources.h"
#include "timerwindow.h"

using json = nlohmann::ordered_json;

namespace {
const QString kFirstTab = QStringLiteral("Sınava başlamadan önce sadece 1 adet boş kod editörü açmış olmanız ve "
                                         "sınavınız bitene kadar kapatmamanız gerekmektedir.");
const QString kOneTab = QStringLiteral("Sadece 1 adet boş kod editörü açmış olmanız ve sınavınız bitene kadar "
                                       "kapatmamanız gerekmektedir.");
const QString kEmpty = QStringLiteral("Kod editörünüz boş olmalıdır ve sınavınız bitene kadar kapatmamanız "
                                      "gerekmektedir.");
const QString kFailure = QStringLiteral("Bir Hata ile karşılaşıldı. Öğretmeniniz ile iletişime geçiniz");
const QString kSuccess = QStringLiteral("Sınavınız başarıyla tamamlanmıştır.");
// The offers to send again while time is left, by what is known of the answer: it did not
// leave, the service refused it, or it went and no word of the service's came back.
const QString kSendAgain = QStringLiteral("Sınavınız gönderilemedi. Süreniz devam ediyor");
const QString kSendAgainRefused = QStringLiteral("Sunucu sınavınızı kabul etmedi (nedeni aşağıda). Süreniz devam ediyor");
const QString kSendAgainUnknown = QStringLiteral("Sınavınız gönderildi, ancak sunucunun yanıtı alınamadı: sınavınızın "
                                                 "sunucuya ulaşıp ulaşmadığı öğrenilemedi");
const QString kKept = QStringLiteral("sınav listesinden (sınav simgesi) yeniden gönderebilirsiniz");
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

// The bundled service's refusal of a connection past its bounds.
const QByteArray kBusy = R"({"ok":false,"description":"Sunucu şu anda çok fazla bağlantıya yanıt veriyor. Lütfen biraz sonra yeniden deneyiniz."})";
const QString kRetryNotice = QStringLiteral("Sunucu şu anda yoğun olduğu için sınavınız alınamadı");

// The answers the service stored, in the order they came (of one exam, when given).
QByteArrayList storedAnswers(const QString &database, const json &examId = json())
{
    QByteArrayList out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = examId.is_number_integer()
            ? "SELECT code FROM exam_submissions WHERE exam_id = " + QByteArray::number(examId.get<qint64>()) + " ORDER BY id"
            : QByteArray("SELECT code FROM exam_submissions ORDER BY id");
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out << QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// A statement on the service's database; false when it failed.
bool execOn(const QString &database, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    bool ok = false;
    if (sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

// The exam window with a stand-in main window and scripted questions, against the bundled
// service in its test mode; ticks are called directly, the time is given.
class TestExamWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExamFixture> fx;
    FakeHost host;
    ScriptedDialogs dialogs;
    qint64 uptime = 0; // the exam clock's milliseconds; stands still unless a test moves it

    // A new window for the record, with the host and the scripted dialogs.
    QPointer<ExamWindow> open(const json &record, const QString &token = QStringLiteral("tok"))
    {
        auto *w = new ExamWindow(&host, token, record);
        host.activeExamWindow = w;
        dialogs.install(w);
        w->now = [] { return kNow; };
        w->uptime = [this] { return uptime; };
        w->pendingExamsFile = pendingFile();
        return w;
    }
    QString pendingFile() const { return fx->home.file(QStringLiteral("Config/pending_exams.json")); }
    // The sending a step began has its reply (the window sends off the GUI thread). A guarded
    // pointer: the window may close and go while the reply is awaited.
    static void settle(const QPointer<ExamWindow> &w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->sending(), 60000);
    }
    // The exam's time runs out (a 40-minute exam) and the countdown ticks.
    void expire(const QPointer<ExamWindow> &w)
    {
        uptime += 41 * 60 * 1000;
        w->timerTimeout();
        settle(w);
    }
    // Started with the start's confirmation answered "Evet".
    QPointer<ExamWindow> started(const json &record, int images = 0)
    {
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(images));
        fx->service.script(QStringLiteral("student/media/"), 200, pngDataUrl(), 0, images);
        QPointer<ExamWindow> w = open(record);
        dialogs.answer(true);
        w->startExamClick();
        if (!QTest::qWaitFor([&w] { return !w || !w->starting(); }, 30000))
            return nullptr;
        return w;
    }
    void finishReply(const QByteArray &body) { fx->service.script(QStringLiteral("student/exams"), 200, body); }
    // A new open exam of the demo learner at the bundled service, with its question; its record
    // as the list gives it and the learner's token.
    bool freshExam(json &record, QString &learnerToken)
    {
        static int made = 0;
        ++made;
        const QByteArray sql =
            "INSERT INTO exams (user_id, name, exam_time, start_date, due_date, start_epoch, due_epoch) SELECT id, "
            "'Yeni Sınav " + QByteArray::number(made) + "', 40, strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-1 hour'), "
            "'2099-01-01T00:00:00', strftime('%s', 'now') - 3600, 4070908800 FROM users WHERE email = 'ali.veli@ornek.okul';"
            "INSERT INTO exam_questions (exam_id, question) VALUES (last_insert_rowid(), 'Bir döngü yazınız.');";
        if (!execOn(fx->service.databasePath(), sql))
            return false;
        const productservice::Client client(fx->service.baseUrl(), 10000);
        const productservice::Result in = client.signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        if (!in.succeeded())
            return false;
        const productservice::Result list = client.examList(in.token);
        if (!list.succeeded())
            return false;
        const std::string name = "Yeni Sınav " + std::to_string(made);
        for (const json &e : list.data)
            if (e.value("exam_name", std::string()) == name)
                record = e;
        learnerToken = in.token;
        return record.is_object();
    }
    // A window on that exam whose requests go to base, started.
    QPointer<ExamWindow> startedThrough(const QUrl &base, const json &record, const QString &learnerToken)
    {
        QPointer<ExamWindow> w = open(record, learnerToken);
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        dialogs.answer(true);
        w->startExamClick();
        if (!QTest::qWaitFor([&w] { return !w || !w->starting(); }, 30000))
            return nullptr;
        return w;
    }
    QByteArrayList finishKeys(const QList<ScriptedGateway::Seen> &seen)
    {
        QByteArrayList keys;
        for (const ScriptedGateway::Seen &r : seen)
            if (r.body.contains("finish_exam_id"))
                keys << r.header("Idempotency-Key");
        return keys;
    }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<ExamFixture>();
        QVERIFY(fx->setUp());
    }
    void init()
    {
        QVERIFY(fx->service.reset());
        host = FakeHost();
        dialogs = ScriptedDialogs();
        uptime = 7000000;
        if (QFileInfo(fx->logFolder()).isFile())
            QFile::remove(fx->logFolder());
        QDir(fx->logFolder()).removeRecursively();
        QDir(fx->boxFolder()).removeRecursively();
        QFile::remove(pendingFile());
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void layoutBeforeTheStart()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), "40"));
        QCOMPARE(w->DURATION_INT, 2400);
        QCOMPARE(w->timerLabel->text(), QStringLiteral("00:40:00"));
        QCOMPARE(w->title_label->text(), QStringLiteral("Döngüler"));
        QVERIFY(w->startExamBtn->isEnabled());
        QVERIFY(!w->sendExamBtn->isEnabled());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->property("isStarted").toBool(), false);
        const QSize screen = screenfit::availableArea().size();
        QCOMPARE(w->size(), QSize(850, 850).boundedTo(screen)); // never taller than the screen
        w->show();
        w->resize(850, 850); // the offscreen screen may give the shown window another size
        QTRY_COMPARE(w->timerLabel->geometry(), QRect(550, 3, 260, 70));
        QCOMPARE(w->textQuestionHtmlView->geometry(), QRect(27, 150, 770, 630));
        QCOMPARE(w->initHtmlExamPath(), Configuration::getHomeDir() + QStringLiteral("Data/HtmlExam/"));
    }

    void declinedStartChangesNothing()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(false);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(dialogs.asked.size(), 1);
        QVERIFY(dialogs.asked.first().startsWith(QStringLiteral("<b>Döngüler</b> adlı sınavınızı")));
        QVERIFY(!w->isStarted);
        QVERIFY(fx->logFiles().isEmpty());
        QVERIFY(fx->service.requests().isEmpty());
    }

    // A start that fails on its way (here the confirmation itself) leaves the exam unstarted and
    // says why in the status bar.
    void failedStartIsTold()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answers << []() -> bool { throw std::runtime_error("kutu açılamadı"); };
        QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Sınav başlatılamadı: kutu açılamadı"));
        QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell::StatusBar);
        QVERIFY(!w->isStarted);
        QVERIFY(fx->service.requests().isEmpty());
    }

    void preChecks_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no tab") << 0 << -1 << "" << kFirstTab;
        QTest::newRow("no tab, whatever else") << 3 << -1 << "x" << kFirstTab;
        QTest::newRow("two tabs") << 2 << 0 << "" << kOneTab;
        QTest::newRow("a line break") << 1 << 0 << "\n" << kEmpty;
    }
    void preChecks()
    {
        QFETCH(int, tabs);
        QFETCH(int, current);
        QFETCH(QString, text);
        QFETCH(QString, message);
        host.tabs = tabs;
        host.current = current;
        host.text = text;
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, message);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QVERIFY(!w->isStarted);
        QVERIFY(fx->logFiles().isEmpty());
        QVERIFY(fx->service.requests().isEmpty());
    }

    // A length under a second, or not a number: a message, no exam log, no request.
    void refusedRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("minutes");
        QTest::newRow("zero") << "Döngüler" << QByteArray("0");
        QTest::newRow("negative") << "Döngüler" << QByteArray("-5");
        QTest::newRow("not a number") << "Döngüler" << QByteArray("\"kırk\"");
        QTest::newRow("null") << "Döngüler" << QByteArray("null");
        QTest::newRow("under a second") << "Döngüler" << QByteArray("0.001");
    }
    void refusedRecords()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, minutes);
        QPointer<ExamWindow> w = open(examRecord(name, json::parse(minutes.toStdString())));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QVERIFY(!w->isStarted);
        QVERIFY(!w->timerWindow);
        QVERIFY(!QFileInfo::exists(fx->logFolder()) || fx->logFiles().isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x-2024_03_05-14_07_09.123.json")));
        QVERIFY(fx->service.requests().isEmpty());
        w->timerTimeout(); // a tick that cannot come: nothing counts
        settle(w);
        QCOMPARE(w->time_left_int, w->DURATION_INT);
    }

    // A name that is no plain file name starts all the same: its exam log is named by the answer
    // file's rule and lies in the exam log folder, never outside it.
    void oddNamesStartWithTheirLogInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("log");
        QTest::newRow("slash in the name") << "a/b" << "a_b-2024_03_05-14_07_09.123.json";
        QTest::newRow("leading slash") << "/tmp/x" << "_tmp_x-2024_03_05-14_07_09.123.json";
        QTest::newRow("dot dot") << ".." << "..-2024_03_05-14_07_09.123.json";
        QTest::newRow("colon") << "a:b" << "a-b-2024_03_05-14_07_09.123.json";
    }
    void oddNamesStartWithTheirLogInside()
    {
        QFETCH(QString, name);
        QFETCH(QString, log);
        QPointer<ExamWindow> w = started(examRecord(name, 40));
        QVERIFY(w->isStarted);
        QCOMPARE(QFileInfo(w->exam_file_to_write).fileName(), log);
        QCOMPARE(QFileInfo(w->exam_file_to_write).absolutePath(), QDir(fx->logFolder()).absolutePath());
        QCOMPARE(QDir(fx->logFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{log});
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x-2024_03_05-14_07_09.123.json")));
    }

    void closingBeforeTheStart()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        w->closeBtn->click();
        QVERIFY(!host.openExamSet);
        QVERIFY(!host.activeExamWindow);
        QVERIFY(w.isNull() || !w->isVisible());
        QVERIFY(fx->logFiles().isEmpty());
        QVERIFY(fx->service.requests().isEmpty());
    }

    // The whole road: start, the exam log created, both clocks at the real time, the question
    // requests, exactly one submission at the time-out, the outcome after the list refresh.
    void startAndTimeOut()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), "1"), 2);
        QVERIFY(w->isStarted);
        QCOMPARE(w->property("isStarted").toBool(), true);
        QCOMPARE(fx->logFiles(), QStringList{QStringLiteral("Döngüler-2024_03_05-14_07_09.123.json")});
        const QString log = w->exam_file_to_write;
        QCOMPARE(w->property("exam_file_to_write").toString(), log);
        QCOMPARE(readAll(log), QByteArray("[\n]"));
        QVERIFY(!w->startExamBtn->isEnabled());
        QVERIFY(w->sendExamBtn->isEnabled());
        QVERIFY(w->timer->isActive());
        QVERIFY(w->timerWindow);
        QCOMPARE(w->timerWindow->timerWidget->timerLabel->text(), QStringLiteral("00:01:00"));
        QVERIFY(w->timerWindow->timerWidget->timer->isActive());
        QCOMPARE(w->lesson, QStringLiteral("Döngüler"));
        QCOMPARE(w->images.size(), 2);
        QVERIFY(w->html.contains(QStringLiteral("<img id=\"img1\" src=\"") + QString::fromLatin1(pngDataUrl())));
        QVERIFY(w->html.contains(QStringLiteral("<b style=\"color:red\">Soru: </b>Bir <i>döngü</i> yazınız.")));
        QVERIFY(dialogs.told.isEmpty());
        const QList<ServiceProcess::Recorded> starts = fx->requestsTo("student/exams");
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().body, QByteArray("start_exam_id=7"));
        const QList<ServiceProcess::Recorded> media = fx->requestsTo("student/media/");
        QCOMPARE(media.size(), 2);
        QCOMPARE(media.at(1).target, QByteArray("/api/v1/user/student/media/s1.png"));
        QCOMPARE(media.at(1).body, QByteArray("exam_id=7&question_id=5"));

        host.text = QStringLiteral("print(1)\r\n");
        finishReply(R"({"ok":true,"result":{}})");
        QPointer<TimerWindow> floating = w->timerWindow;
        for (int i = 0; i < 59; ++i)
            w->timerTimeout();
        QCOMPARE(w->timerLabel->text(), QStringLiteral("00:00:01"));
        QCOMPARE(fx->finishRequests(), 0);
        // The window as it stands when the outcome is told (it is deleted once it has closed).
        bool hidden = false;
        QString clockAtTheEnd;
        bool timerStopped = false;
        dialogs.onTell = [&] {
            hidden = !w->isVisible();
            clockAtTheEnd = w->timerLabel->text();
            timerStopped = !w->timer->isActive();
        };
        w->timerTimeout();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(hidden);
        QVERIFY(dialogs.asked.size() == 1); // only the start was asked
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, kSuccess);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Information);
        QCOMPARE(host.events, (QStringList{QStringLiteral("clearOpenExam"), QStringLiteral("closed"),
                                           QStringLiteral("refresh")}));
        QVERIFY(!host.openExamSet);
        QVERIFY(!host.activeExamWindow);
        QVERIFY(w.isNull() || !w->isVisible());
        QVERIFY(floating.isNull() || !floating->isVisible());
        QCOMPARE(clockAtTheEnd, QStringLiteral("00:00:00"));
        QVERIFY(timerStopped); // stopped after the time-out close
        for (int i = 0; i < 3 && w; ++i)
            w->timerTimeout();
        QCOMPARE(fx->finishRequests(), 1);

        // The answer file in the box folder, named by the start data's exam name, and uploaded.
        const QString answer = fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09.py");
        QCOMPARE(host.fileName, answer);
        QCOMPARE(readAll(answer), QByteArray("print(1)\r\n"));
        QByteArray finish;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            if (r.body.contains("finish_exam_id"))
                finish = r.body;
        QVERIFY(finish.contains("name=\"finish_exam_id\"\r\n\r\n7\r\n"));
        QVERIFY(finish.contains("filename=\"Döngüler_2024-03-05 14-07-09.py\"\r\nContent-Type: text/x-python\r\n\r\n"
                                "print(1)\n\r\n"));
        QVERIFY(finish.contains("filename=\"Döngüler-2024_03_05-14_07_09.123.json\"\r\n"
                                "Content-Type: application/json\r\n\r\n[\n]\r\n"));
    }

    // The clock reaches 0 while the close or the send question is open: the question does not
    // pause the clock, the time-out submits, and the late "Evet" on the question sends nothing
    // more.
    // The window goes inside its own question (the time-out sends the exam and closes it): the
    // road that asked touches nothing of it after (the sanitizer read a freed window there).
    void timeOutDuringTheQuestion_data()
    {
        QTest::addColumn<QString>("asker");
        QTest::newRow("close button") << QStringLiteral("close");
        QTest::newRow("send button") << QStringLiteral("send");
        QTest::newRow("the window system's close") << QStringLiteral("system");
    }
    void timeOutDuringTheQuestion()
    {
        QFETCH(QString, asker);
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 1));
        finishReply(R"({"ok":true,"result":{}})");
        for (int i = 0; i < 58; ++i)
            w->timerTimeout();
        dialogs.answers << [&] {
            [&] {
                QVERIFY(w->timer->isActive());
                QVERIFY(w->timerWindow->timerWidget->timer->isActive());
            }();
            w->timerTimeout();
            settle(w);
            w->timerTimeout(); // 0: the time-out sends the exam from inside the question
            settle(w);
            return true;       // and this late answer is ignored
        };
        if (asker == QLatin1String("system"))
            w->close();
        else
            (asker == QLatin1String("send") ? w->sendExamBtn : w->closeBtn)->click();
        QTRY_VERIFY(!w);
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, kSuccess);
        QVERIFY(!host.openExamSet);
        QVERIFY(!host.activeExamWindow);
    }

    // Both clocks follow the time that passed since the start, not the ticks that came: a
    // sleeping machine or a busy program takes the time it held off, also while the send
    // question is open, and an exam slept through is sent at the first tick after.
    void clocksFollowTheTimeThatPassed()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        QPointer<TimerWindow> floating = w->timerWindow;
        uptime += 1000;
        w->timerTimeout();
        settle(w);
        floating->timerWidget->timerTimeout();
        QCOMPARE(w->time_left_int, 2399);
        dialogs.answers << [&] {
            uptime += 20 * 60 * 1000; // the machine slept with the question open
            w->timerTimeout();
            settle(w);
            return false;
        };
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(w->time_left_int, 1199);
        QVERIFY(w->timer->isActive());
        floating->timerWidget->timerTimeout();
        QCOMPARE(floating->timerWidget->timerLabel->text(), QStringLiteral("00:19:59"));
        QCOMPARE(fx->finishRequests(), 0);

        finishReply(R"({"ok":true,"result":{}})");
        uptime += 30 * 60 * 1000;
        floating->timerWidget->timerTimeout();
        QVERIFY(!floating->timerWidget->isVisible()); // its 0, though no tick brought it there
        w->timerTimeout();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.asked.size(), 2); // sent without a question
        QVERIFY(!host.activeExamWindow);
    }

    // A close from the window system asks like the close button; "Hayır" keeps the exam and
    // its window, and a later send still submits once.
    void windowSystemCloseDeclined()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(false);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(dialogs.asked.size(), 2);
        QVERIFY(w->timer->isActive());
        QVERIFY(host.openExamSet);
        QCOMPARE(host.activeExamWindow, w.data());
        QCOMPARE(fx->finishRequests(), 0);

        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(!host.activeExamWindow);
    }

    // Both clocks run while the send button asks; after "Hayır" the exam goes on and the exam
    // clock still loses one second per tick.
    void sendDeclinedResumes()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        for (int round = 0; round < 2; ++round) {
            dialogs.answers << [&] {
                [&] {
                    QVERIFY(w->timer->isActive());
                    QVERIFY(w->timerWindow->timerWidget->timer->isActive());
                }();
                return false;
            };
            w->sendExamBtn->click();
            settle(w);
        }
        QCOMPARE(dialogs.asked.size(), 3);
        QVERIFY(w->timer->isActive());
        QCOMPARE(w->timer->interval(), 1000);
        w->timerTimeout();
        settle(w);
        QCOMPARE(w->time_left_int, 2399);
        QCOMPARE(fx->finishRequests(), 0);
        QVERIFY(w->isStarted);
    }

    // A failed submission while the exam's time lasts: the window stays, says why and where the
    // answer and the exam log are, and offers to send again. When the time then runs out and the
    // sending fails once more: the fixed failure text and under it, as plain text, why, where
    // the files are and that they are kept for the exam list; no list refresh, both files stay.
    void failedSubmissionKeepsTheFiles_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the service is down
        QTest::addColumn<QString>("reason");   // the start of the reason
        QTest::addColumn<QString>("headline");
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"description":"<b>kapalı</b>"})")
                                 << QStringLiteral("<b>kapalı</b>") << kSendAgainRefused;
        QTest::newRow("text ok") << QByteArray(R"({"ok":"true"})") << QStringLiteral("Sunucu isteği reddetti")
                                 << kSendAgainRefused;
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringLiteral("Sunucudan anlaşılamayan bir yanıt")
                                  << kSendAgainRefused;
        QTest::newRow("service down") << QByteArray() << QStringLiteral("Sunucuya bağlanılamadı") << kSendAgain;
    }
    void failedSubmissionKeepsTheFiles()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        QFETCH(QString, headline);
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString log = w->exam_file_to_write;
        host.text = QStringLiteral("x = 1\n");
        if (reply.isEmpty())
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"),
                             QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort()));
        else
            fx->service.script(QStringLiteral("student/exams"), 200, reply, 0, 2);
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), reply.isEmpty() ? 0 : 1);
        QCOMPARE(dialogs.told.size(), 1);
        const QString offer = dialogs.told.first().text;
        QVERIFY2(offer.startsWith(headline), qPrintable(offer));
        QVERIFY2(offer.contains(QStringLiteral("<br/><br/>Neden: ") + reason.toHtmlEscaped()), qPrintable(offer));
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Warning);
        QVERIFY(w && host.activeExamWindow == w.data());
        QVERIFY(host.openExamSet);
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        QVERIFY(w->sendExamBtn->isEnabled());
        // The time runs out: sent once more by itself, and failed again.
        expire(w);
        QCOMPARE(fx->finishRequests(), reply.isEmpty() ? 0 : 2);
        QCOMPARE(dialogs.told.size(), 2);
        const QString text = dialogs.told.last().text;
        QVERIFY2(text.startsWith(kFailure + QStringLiteral("<br/><br/>Neden: ") + reason.toHtmlEscaped()), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("<br/>Cevap dosyanız: ") + host.fileName.toHtmlEscaped()
                               + QStringLiteral("<br/>Sınav kaydınız: ") + log.toHtmlEscaped() + QStringLiteral("<br/>")
                               + QStringLiteral("Cevabınız ve sınav kaydınız saklandı: ") + kKept + QStringLiteral(".")),
                 qPrintable(text));
        QCOMPARE(dialogs.told.last().icon, QMessageBox::Critical);
        const auto kept = PendingSubmissions(pendingFile()).entries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().answerPath, host.fileName);
        QCOMPARE(kept.first().logPath, log);
        QCOMPARE(kept.first().examId, json(7));
        QCOMPARE(host.refreshes, 0);
        QVERIFY(!host.openExamSet);
        QVERIFY(QFileInfo::exists(log));
        QVERIFY(QFileInfo::exists(host.fileName));
        QCOMPARE(readAll(host.fileName), QByteArray("x = 1\n"));
    }

    // The finish's reply does not come within the wait (1 s here): the same answer is sent once
    // more and the learner is told what that second reply says. "Already submitted" to it means
    // the first sending arrived: a success that says where the local copy is. A service that
    // answers neither holds the window no longer than the timeout and a few seconds, and the
    // busy cursor stays on over both sendings.
    void slowSubmissionIsReportedAsTheServiceSaysIt_data()
    {
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<int>("secondStatus");
        QTest::addColumn<QByteArray>("second"); // the reply to the second sending
        QTest::addColumn<int>("secondDelayMs");
        QTest::addColumn<QString>("outcome");   // "success", "stored first", or the failure's reason
        QTest::newRow("stored") << 2500 << 200 << QByteArray(R"({"ok":true,"result":{}})") << 0 << "success";
        QTest::newRow("not taken") << 2500 << 200 << QByteArray(R"({"ok":false,"description":"kapalı"})") << 0
                                   << "kapalı";
        QTest::newRow("said already submitted")
            << 2500 << 200 << QByteArray(R"({"ok":false,"description":"Bu sınav zaten teslim edildi."})") << 0
            << "stored first";
        QTest::newRow("said completed before")
            << 2500 << 409 << QByteArray(R"({"ok":false,"description":"Bu sınav daha önce tamamlandı."})") << 0
            << "stored first";
        QTest::newRow("no reply to either")
            << 12000 << 200 << QByteArray(R"({"ok":true,"result":{}})") << 12000
            << "Sınavınızın sunucuya ulaşıp ulaşmadığı öğrenilemedi.";
    }
    void slowSubmissionIsReportedAsTheServiceSaysIt()
    {
        QFETCH(int, firstDelayMs);
        QFETCH(int, secondStatus);
        QFETCH(QByteArray, second);
        QFETCH(int, secondDelayMs);
        QFETCH(QString, outcome);
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("1"));
        host.text = QStringLiteral("x = 1\n");
        fx->service.script(QStringLiteral("student/exams"), 200, R"({"ok":true,"result":{}})", firstDelayMs);
        fx->service.script(QStringLiteral("student/exams"), secondStatus, second, secondDelayMs);
        dialogs.answer(true);
        QElapsedTimer held;
        held.start();
        w->sendExamBtn->click();
        // The sendings go off the GUI thread: the window answers meanwhile, says that it sends,
        // and no second sending can begin.
        QVERIFY(w->sending());
        QVERIFY2(w->ipInfo->text().startsWith(QStringLiteral("Sınavınız gönderiliyor")), qPrintable(w->ipInfo->text()));
        QVERIFY(!w->sendExamBtn->isEnabled());
        int ticks = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
        beat.start(50);
        QTRY_VERIFY(ticks >= 3);
        QVERIFY(w->sending());
        const int asked = dialogs.asked.size();
        w->sendExamClick();
        QCOMPARE(dialogs.asked.size(), asked);
        settle(w);
        const qint64 heldMs = held.elapsed();
        // The timeout, the few seconds of the submission's budget, and a margin for a loaded machine.
        QVERIFY2(heldMs < 1000 + examcore::kSubmissionGraceMs + 2000, qPrintable(QString::number(heldMs)));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(fx->finishRequests(), 2);
        QByteArrayList bodies;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            if (r.body.contains("finish_exam_id"))
                bodies << r.body;
        QVERIFY(bodies.at(0).contains("x = 1\n"));
        const auto parts = [](QByteArray body) { // the body with its random boundary named B
            const QByteArray boundary = body.left(body.indexOf("\r\n"));
            return body.replace(boundary, "--B");
        };
        QCOMPARE(parts(bodies.at(1)), parts(bodies.at(0)));
        QCOMPARE(dialogs.told.size(), 1);
        const ScriptedDialogs::Told told = dialogs.told.first();
        if (outcome == QLatin1String("success")) {
            QCOMPARE(told.text, kSuccess);
            QCOMPARE(host.refreshes, 1);
        } else if (outcome == QLatin1String("stored first")) {
            QCOMPARE(told.icon, QMessageBox::Information);
            QVERIFY2(told.text.startsWith(kSuccess + QStringLiteral("<br/><br/>")), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("zaten teslim edildiğini")), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("Cevap dosyanızın kopyası: ") + host.fileName.toHtmlEscaped()),
                     qPrintable(told.text));
            QVERIFY(!told.text.contains(kFailure));
            QCOMPARE(host.refreshes, 1);
        } else {
            // Time is left: the window offers to send again, saying what is known of the answer.
            QCOMPARE(told.icon, QMessageBox::Warning);
            QVERIFY2(told.text.startsWith(secondDelayMs > 0 ? kSendAgainUnknown : kSendAgainRefused), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("<br/><br/>Neden: ")), qPrintable(told.text));
            QVERIFY2(told.text.contains(outcome.toHtmlEscaped()), qPrintable(told.text));
            QCOMPARE(host.refreshes, 0);
            QVERIFY(host.activeExamWindow);
            if (secondDelayMs > 0) {
                // The text says the whole wait of both sendings, not the second's alone.
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("Sunucu (\\d+) saniye içinde yanıt vermedi")).match(told.text);
                QVERIFY2(m.hasMatch(), qPrintable(told.text));
                QVERIFY2(m.captured(1).toInt() >= 2 && m.captured(1).toInt() * 1000 >= heldMs - 1000,
                         qPrintable(told.text + QStringLiteral(" / ") + QString::number(heldMs)));
            }
            return;
        }
        QVERIFY(!host.activeExamWindow);
    }

    // A refusal that says "already submitted" to a first sending is no success: nothing of this
    // learner's answer is known to have arrived.
    void alreadySubmittedAtTheFirstSendingFails()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        finishReply(R"({"ok":false,"description":"Bu sınav zaten teslim edildi."})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY2(dialogs.told.first().text.startsWith(kSendAgainRefused), qPrintable(dialogs.told.first().text));
        QVERIFY(!dialogs.told.first().text.contains(kSuccess));
        QCOMPARE(host.refreshes, 0);
    }

    // A missing exam log: nothing is sent, and at the end of the time the windows close and the
    // failure is said.
    void missingLogSendsNothing()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString log = w->exam_file_to_write;
        QVERIFY(QFile::remove(log));
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgain), qPrintable(dialogs.told.last().text));
        // The end of the time does not mend a missing log: nothing promises that it goes then.
        QVERIFY2(!dialogs.told.last().text.contains(QStringLiteral("kendiliğinden yeniden gönderilecek")),
                 qPrintable(dialogs.told.last().text));
        expire(w);
        QCOMPARE(fx->finishRequests(), 0);
        const QString text = dialogs.told.last().text;
        QVERIFY2(text.startsWith(kFailure + QStringLiteral("<br/><br/>Neden: &quot;Döngüler-2024_03_05-14_07_09.123.json&quot; "
                                                           "dosyası okunamadı")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("<br/>Cevap dosyanız: ") + host.fileName.toHtmlEscaped()
                               + QStringLiteral("<br/>Sınav kaydınız: ") + log.toHtmlEscaped()),
                 qPrintable(text));
        QVERIFY(!host.activeExamWindow);
    }

    // A question that cannot be loaded is said; the exam goes on and can be submitted.
    void questionLoadFailureIsShown_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not JSON") << QByteArray("<html>") << true;
        QTest::newRow("no question") << QByteArray(R"({"ok":true,"result":{"data":{"exam":{}}}})") << true;
    }
    void questionLoadFailureIsShown()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, shown);
        fx->service.script(QStringLiteral("student/exams"), 200, reply);
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        QVERIFY(w->timer->isActive());
        QCOMPARE(dialogs.told.size(), shown ? 1 : 0);
        if (shown)
            QVERIFY(dialogs.told.first().text.startsWith(QStringLiteral("Sınav sorusu yüklenemedi")));
        QVERIFY(fx->requestsTo("student/media/").isEmpty());
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
    }

    // The service refuses the start: its text is shown as it is written, and the window ends
    // with its clock, nothing sent; the exam can be chosen again.
    void refusedStartEndsTheWindow_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        QTest::newRow("started before") << QStringLiteral("Bu sınava daha önce başladınız.")
                                        << QStringLiteral("Bu sınava daha önce başladınız.");
        QTest::newRow("markup stays text") << QStringLiteral("<b>Kapalı</b> & \"yarın\"")
                                           << QStringLiteral("<b>Kapalı</b> & \"yarın\"");
        QTest::newRow("no text") << QString() << QStringLiteral("Sunucu sınavı başlatmadı.");
    }
    void refusedStartEndsTheWindow()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        fx->service.script(QStringLiteral("student/exams"), 200,
                           QByteArray::fromStdString(json{{"ok", false}, {"description", description.toStdString()}}.dump()));
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal));
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        // The reply lands later: the window may have gone by now.
        QVERIFY(w.isNull() || !w->isVisible());
        QVERIFY(w.isNull() || !w->timer->isActive());
        QVERIFY(w.isNull() || !w->timerWindow || !w->timerWindow->isVisible());
        QVERIFY(!host.activeExamWindow);
        QVERIFY(!host.openExamSet);
        if (w) {
            w->timerTimeout();
            settle(w);
        }
        QCOMPARE(fx->finishRequests(), 0);
        QCOMPARE(fx->requestsTo("student/exams").size(), 1);
        QCOMPARE(dialogs.asked.size(), 1); // only the start
    }

    // The start's reply is held for 5 s: the window answers throughout (a 20 ms timer keeps
    // firing), says that it waits, and its clock does not run until the service has started the
    // exam; then the question is shown and both clocks run. A window closed meanwhile is gone:
    // the reply lands nowhere. The question asked again is waited for the same way.
    void aHeldStartNeverHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("waited for") << QStringLiteral("waited for");
        QTest::newRow("closed meanwhile") << QStringLiteral("closed meanwhile");
        QTest::newRow("question asked again") << QStringLiteral("question asked again");
        QTest::newRow("question asked again, stopped") << QStringLiteral("stopped");
    }
    void aHeldStartNeverHoldsTheWindow()
    {
        QFETCH(QString, way);
        const bool again = way == QLatin1String("question asked again") || way == QLatin1String("stopped");
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (again) {
            // The first start's reply is lost after the service had it: the exam runs, and its
            // question is asked again.
            fx->service.script(QStringLiteral("student/exams"), 200, startReply(0), 3000);
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("1"));
            dialogs.answer(true);
            w->startExamClick();
            QTRY_VERIFY_WITH_TIMEOUT(!w->starting(), 30000);
            QVERIFY(w->IsExamStarted);
            QVERIFY(w->reloadQuestionBtn->isVisible());
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("10"));
        }
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(0), 5000);
        int ticks = 0;
        qint64 longestGap = 0;
        QElapsedTimer sinceTick;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            if (ticks > 0)
                longestGap = std::max(longestGap, sinceTick.elapsed());
            ++ticks;
            sinceTick.start();
        });
        beat.start(20);
        QElapsedTimer held;
        held.start();
        if (again) {
            w->reloadQuestionBtn->click();
        } else {
            dialogs.answer(true);
            w->startExamClick();
        }
        QVERIFY(w->starting());
        QVERIFY2(w->ipInfo->text().contains(QStringLiteral("sunucunun yanıtı bekleniyor")), qPrintable(w->ipInfo->text()));
        // The exam runs while its question is asked again: it can be sent, and the wait stopped.
        QCOMPARE(w->sendExamBtn->isEnabled(), again);
        QCOMPARE(w->stopReloadBtn->isVisible(), again);
        QVERIFY(!w->startExamBtn->isEnabled());
        const int left = w->time_left_int;
        if (!again) {
            QVERIFY(!w->timer->isActive());
            QVERIFY(!w->timerWindow);
        }
        QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= 3000, 10000);
        QVERIFY(w->starting());
        if (!again)
            QCOMPARE(w->time_left_int, left);
        if (way == QLatin1String("stopped")) {
            const int told = dialogs.told.size();
            w->stopReloadBtn->click();
            QVERIFY(!w->starting());
            QVERIFY(!w->stopReloadBtn->isVisible());
            QVERIFY(w->reloadQuestionBtn->isVisible());
            QVERIFY(!w->ipInfo->text().contains(QStringLiteral("bekleniyor")));
            // The reply that comes later is dropped: no page, no word.
            QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= 6500, 20000);
            QVERIFY(w->html.isEmpty());
            QCOMPARE(dialogs.told.size(), told);
            QVERIFY(w->reloadQuestionBtn->isVisible());
            QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        } else if (way == QLatin1String("closed meanwhile")) {
            w->close();
            QTRY_VERIFY(w.isNull());
            QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= 6500, 20000);
            QVERIFY(dialogs.told.isEmpty());
            QVERIFY(!host.activeExamWindow);
            QCOMPARE(fx->finishRequests(), 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!w->starting(), 20000);
            QVERIFY(held.elapsed() >= 4500);
            QVERIFY2(w->html.contains(QStringLiteral("Bir <i>döngü</i> yazınız.")), qPrintable(w->html));
            QVERIFY(w->timer->isActive());
            QVERIFY(w->timerWindow);
            QVERIFY(w->sendExamBtn->isEnabled());
            QVERIFY(!w->reloadQuestionBtn->isVisible());
            QVERIFY(!w->ipInfo->text().contains(QStringLiteral("bekleniyor")));
        }
        beat.stop();
        QVERIFY2(ticks >= 150, qPrintable(QString::number(ticks)));
        QVERIFY2(longestGap <= 100, qPrintable(QString::number(longestGap)));
    }

    // A start that never reached the service can be sent again from the window; a refusal of
    // the second start ends the window as any refused start does.
    void failedStartCanBeSentAgain_data()
    {
        QTest::addColumn<bool>("refusedAgain");
        QTest::newRow("answered") << false;
        QTest::newRow("refused") << true;
    }
    void failedStartCanBeSentAgain()
    {
        QFETCH(bool, refusedAgain);
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"),
                         QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort()));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->reloadQuestionBtn->isVisible());
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        // The service has not started the exam: its clock does not run yet.
        QVERIFY(!w->timer->isActive());
        QVERIFY(!w->timerWindow);
        QVERIFY(!w->sendExamBtn->isEnabled());
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY2(dialogs.told.first().text.startsWith(QStringLiteral("Sınavınız başlatılamadı: Sunucuya bağlanılamadı")),
                 qPrintable(dialogs.told.first().text));
        QVERIFY(dialogs.told.first().text.contains(w->reloadQuestionBtn->text()));
        QVERIFY(w->reloadQuestionBtn->isVisible());
        QVERIFY(fx->requestsTo("student/exams").isEmpty());

        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), fx->service.baseUrl());
        if (refusedAgain) {
            fx->service.script(QStringLiteral("student/exams"), 200,
                               R"({"ok":false,"description":"Bu sınava daha önce başladınız."})");
        } else {
            fx->service.script(QStringLiteral("student/exams"), 200, startReply(1));
            fx->service.script(QStringLiteral("student/media/"), 200, pngDataUrl());
        }
        w->reloadQuestionBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(fx->requestsTo("student/exams").size(), 1);
        QCOMPARE(fx->requestsTo("student/exams").first().body, QByteArray("start_exam_id=7"));
        if (refusedAgain) {
            QCOMPARE(dialogs.told.size(), 2);
            QCOMPARE(dialogs.told.last().text,
                     Qt::convertFromPlainText(QStringLiteral("Bu sınava daha önce başladınız."), Qt::WhiteSpaceNormal));
            QVERIFY(w.isNull() || !w->isVisible());
            QVERIFY(!host.activeExamWindow);
            QCOMPARE(fx->finishRequests(), 0);
            return;
        }
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY(!w->reloadQuestionBtn->isVisible());
        QCOMPARE(w->images.size(), 1);
        QVERIFY(w->html.contains(QStringLiteral("Bir <i>döngü</i> yazınız.")));
        QVERIFY(w->timer->isActive());
        w->reloadQuestionBtn->click(); // hidden: no third start
        QCOMPARE(fx->requestsTo("student/exams").size(), 1);
    }

    // The service started the exam and the connection closed before its reply: the start is not
    // sent again unseen, and the learner's own sending again, answered "already started", is the
    // start it means: the exam runs on (before, the repeat's refusal closed the window for good).
    void lostStartReplyKeepsTheExam()
    {
        DropServer server({QByteArray(), DropServer::json(R"({"ok":false,"description":"Bu sınava daha önce başladınız."})")});
        const QUrl base = server.start_();
        QVERIFY(base.isValid());
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(server.requestCount(), 1);
        QVERIFY(w);
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        QVERIFY(w->reloadQuestionBtn->isVisible());
        w->reloadQuestionBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(server.requestCount(), 2);
        const auto seen = server.requests();
        QCOMPARE(seen[0].header("Idempotency-Key"), seen[1].header("Idempotency-Key"));
        QCOMPARE(seen[0].header("Idempotency-Key").size(), 36);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        QVERIFY(host.activeExamWindow);
        QVERIFY(w->timer->isActive());
        QVERIFY2(dialogs.told.last().text.startsWith(QStringLiteral("Sınavınız başlatıldı")),
                 qPrintable(dialogs.told.last().text));
    }

    // A start answered with something unreadable by a gateway (a 5xx that is not the service's
    // own) may have started the exam: the learner's sending again is the same action under the
    // same key, and its "already started" is the start too.
    void unreadableStartReplyThenAlreadyStarted()
    {
        DropServer server({DropServer::json("<html>500</html>", 500, "text/html"),
                           DropServer::json(R"({"ok":false,"description":"Bu sınava daha önce başladınız."})")});
        const QUrl base = server.start_();
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->reloadQuestionBtn->isVisible());
        w->reloadQuestionBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        const auto seen = server.requests();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].header("Idempotency-Key"), seen[1].header("Idempotency-Key"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
    }

    // The service stored the answer and the connection closed before its reply: the one sending
    // again of the submission carries the same key, and its "already submitted" is the success.
    void lostFinishReplyIsTheSuccess()
    {
        DropServer server({DropServer::json(startReply(0)), QByteArray(),
                           DropServer::json(R"({"ok":false,"description":"Bu sınav zaten teslim edildi."})")});
        const QUrl base = server.start_();
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        host.text = QStringLiteral("x = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        const auto seen = server.requests();
        QCOMPARE(seen.size(), 3);
        QVERIFY(seen[1].body.contains("finish_exam_id"));
        QCOMPARE(seen[1].header("Idempotency-Key"), seen[2].header("Idempotency-Key"));
        QVERIFY(seen[0].header("Idempotency-Key") != seen[1].header("Idempotency-Key"));
        QVERIFY(w.isNull() || w->lastSubmissionOk);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Information);
        QVERIFY2(dialogs.told.first().text.startsWith(kSuccess), qPrintable(dialogs.told.first().text));
        // The reply was lost, not late.
        QVERIFY2(dialogs.told.first().text.contains(QStringLiteral("yanıtı yolda kayboldu")), qPrintable(dialogs.told.first().text));
        QVERIFY2(!dialogs.told.first().text.contains(QStringLiteral("gecikti")), qPrintable(dialogs.told.first().text));
        QCOMPARE(host.refreshes, 1);
        QVERIFY(!host.activeExamWindow);
    }

    // The answer went, the service stored it and its reply was lost on the way, and so was the
    // reply to the window's own sending again; the learner then edits the answer and sends
    // again. A key names one content: the edited answer goes under a new key, the service says
    // the exam is in already, and the window tells that the later changes did not arrive and
    // where they are, never the success for what the service does not hold.
    void editedAnswerAfterALostReplyIsNotToldDelivered()
    {
        json record;
        QString learner;
        QVERIFY(freshExam(record, learner));
        int finishes = 0;
        ScriptedGateway gateway(fx->service.port(), [&finishes](const ScriptedGateway::Seen &r, int) {
            if (!r.body.contains("finish_exam_id"))
                return ScriptedGateway::Forward;
            ++finishes;
            return finishes == 1 ? ScriptedGateway::ForwardThenDrop
                 : finishes == 2 ? ScriptedGateway::Drop
                                 : ScriptedGateway::Forward;
        });
        const QUrl base = gateway.start_();
        QVERIFY(base.isValid());
        QPointer<ExamWindow> w = startedThrough(base, record, learner);
        QVERIFY(w->isStarted);
        QVERIFY2(w->html.contains(QStringLiteral("Bir döngü yazınız.")), qPrintable(w->html));
        host.text = QStringLiteral("cevap = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgainUnknown), qPrintable(dialogs.told.last().text));
        // The window's own second sending is told as what it was.
        QVERIFY2(!dialogs.told.last().text.contains(QStringLiteral("kendiliğinden yeniden gönderilmedi")),
                 qPrintable(dialogs.told.last().text));
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]), QByteArrayList({"cevap = 1\n"}));
        host.text = QStringLiteral("cevap = 2\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(finishes, 3);
        const QByteArrayList keys = finishKeys(gateway.requests());
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys[0], keys[1]);
        QVERIFY(keys[2] != keys[0]);
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]), QByteArrayList({"cevap = 1\n"}));
        QCOMPARE(dialogs.told.size(), 2);
        const QString told = dialogs.told.last().text;
        QVERIFY2(!told.contains(kSuccess), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Sonraki değişiklikleriniz sunucuya ulaşmadı")), qPrintable(told));
        QVERIFY2(told.contains(host.fileName.toHtmlEscaped()), qPrintable(told));
        QCOMPARE(readAll(host.fileName), QByteArray("cevap = 2\n"));
        QVERIFY(!host.activeExamWindow);
        // Nothing is kept to be sent later: the service holds the exam.
        QVERIFY(PendingSubmissions(pendingFile()).entries().isEmpty());
    }

    // A gateway answers the start with a 503 of its own after the service started the exam (an
    // HTML page, or a JSON text that looks like the service's): the exam stays, its start goes
    // again under the same key, and the service's first answer brings the question.
    void gatewayAnswerToTheStartKeepsTheExam_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("HTML page") << int(ScriptedGateway::ForwardThen503Html);
        QTest::newRow("JSON text") << int(ScriptedGateway::ForwardThen503Json);
    }
    void gatewayAnswerToTheStartKeepsTheExam()
    {
        QFETCH(int, reply);
        json record;
        QString learner;
        QVERIFY(freshExam(record, learner));
        ScriptedGateway gateway(fx->service.port(), [reply](const ScriptedGateway::Seen &r, int i) {
            return i == 0 && r.body.contains("start_exam_id") ? ScriptedGateway::Action(reply) : ScriptedGateway::Forward;
        });
        const QUrl base = gateway.start_();
        QPointer<ExamWindow> w = startedThrough(base, record, learner);
        QVERIFY(w && w->isVisible());
        QVERIFY(host.activeExamWindow);
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        QVERIFY(w->reloadQuestionBtn->isVisible());
        QCOMPARE(dialogs.told.size(), 1);
        if (reply == ScriptedGateway::ForwardThen503Html)
            QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("meşgul ya da ulaşılamıyor")), qPrintable(dialogs.told.last().text));
        QVERIFY2(!dialogs.told.last().text.contains(QStringLiteral("JSON değil")), qPrintable(dialogs.told.last().text));
        w->reloadQuestionBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QList<ScriptedGateway::Seen> starts;
        for (const ScriptedGateway::Seen &r : gateway.requests())
            if (r.body.contains("start_exam_id"))
                starts << r;
        QCOMPARE(starts.size(), 2);
        QCOMPARE(starts[0].header("Idempotency-Key"), starts[1].header("Idempotency-Key"));
        QVERIFY2(w->html.contains(QStringLiteral("Bir döngü yazınız.")), qPrintable(w->html));
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(w->run.state(), examcore::ExamRun::Started);
        QVERIFY(host.activeExamWindow);
    }

    // A gateway answers the finish with a 503 of its own after the service stored the answer:
    // the answer sent again carries the same key, and the service's first answer is the success
    // (never "Bu sınav zaten teslim edildi" told as a failure). Stored once.
    void gatewayAnswerToTheFinishIsNoFailure_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("HTML page") << int(ScriptedGateway::ForwardThen503Html);
        QTest::newRow("JSON text") << int(ScriptedGateway::ForwardThen503Json);
    }
    void gatewayAnswerToTheFinishIsNoFailure()
    {
        QFETCH(int, reply);
        json record;
        QString learner;
        QVERIFY(freshExam(record, learner));
        int finishes = 0;
        ScriptedGateway gateway(fx->service.port(), [reply, &finishes](const ScriptedGateway::Seen &r, int) {
            if (!r.body.contains("finish_exam_id"))
                return ScriptedGateway::Forward;
            return ++finishes == 1 ? ScriptedGateway::Action(reply) : ScriptedGateway::Forward;
        });
        const QUrl base = gateway.start_();
        QPointer<ExamWindow> w = startedThrough(base, record, learner);
        QVERIFY(w->isStarted);
        host.text = QStringLiteral("cevap = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgainUnknown), qPrintable(dialogs.told.last().text));
        QVERIFY(host.activeExamWindow);
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        const QByteArrayList keys = finishKeys(gateway.requests());
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0], keys[1]);
        QCOMPARE(dialogs.told.size(), 2);
        QCOMPARE(dialogs.told.last().text, kSuccess);
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]), QByteArrayList({"cevap = 1\n"}));
        QVERIFY(!host.activeExamWindow);
    }

    // What the window says of a failed submission follows what is known of the answer, while
    // time is left and in the box at its end: a gateway's page after the service stored it, or a
    // reply the request helper could not take, says that the answer went and that its arrival is
    // unknown, with the helper's own reason; the service's refusal says that it was reached and
    // refused, with its reason; a refused connection or a name that does not resolve says that
    // the answer did not leave.
    void failureSaysWhatIsKnown_data()
    {
        QTest::addColumn<int>("action");      // the gateway's answer to every finish
        QTest::addColumn<QString>("base");    // the finish's address; empty: the gateway
        QTest::addColumn<QString>("answerName"); // the editor's own file; empty: a new document
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QStringList>("never");
        QTest::addColumn<int>("stored");
        const QStringList unknownNever {QStringLiteral("Sınavınız gönderilemedi"), QStringLiteral("yanıt vermeden kapattı"),
                                        QStringLiteral("sunucuya yeniden ulaşılabildiğinde")};
        const QStringList leftNever {QStringLiteral("ulaşıp ulaşmadığı"), QStringLiteral("iki kez")};
        QTest::newRow("gateway 502 after storing") << int(ScriptedGateway::ForwardThen502Html) << QString() << QString()
                                                   << kSendAgainUnknown << QStringLiteral("HTTP durumu 502") << unknownNever << 1;
        QTest::newRow("gateway 504 after storing") << int(ScriptedGateway::ForwardThen504Html) << QString() << QString()
                                                   << kSendAgainUnknown << QStringLiteral("HTTP durumu 504") << unknownNever << 1;
        QTest::newRow("reply cut short") << int(ScriptedGateway::ForwardThenCutBody) << QString() << QString()
                                         << kSendAgainUnknown << webrequest::cutShortText() << unknownNever << 1;
        QTest::newRow("reply head too large") << int(ScriptedGateway::ForwardThenHugeHead) << QString() << QString()
                                              << kSendAgainUnknown << webrequest::tooManyHeadersText() << unknownNever << 1;
        QTest::newRow("refused with the service's reason")
            << int(ScriptedGateway::Forward) << QString() << QStringLiteral(" cevap.py") << kSendAgainRefused
            << QStringLiteral("Dosya adı boşlukla başlayamaz ya da bitemez.")
            << QStringList({QStringLiteral("sunucuya yeniden ulaşılabildiğinde"), QStringLiteral("ulaşıp ulaşmadığı")}) << 0;
        QTest::newRow("connection refused") << int(ScriptedGateway::Forward)
                                            << QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort())
                                            << QString() << kSendAgain << QStringLiteral("bağlantıyı reddetti") << leftNever << 0;
        QTest::newRow("name does not resolve") << int(ScriptedGateway::Forward) << QStringLiteral("https://talvo-yok.invalid")
                                               << QString() << kSendAgain << QStringLiteral("Sunucu bulunamadı") << leftNever << 0;
    }
    void failureSaysWhatIsKnown()
    {
        QFETCH(int, action);
        QFETCH(QString, base);
        QFETCH(QString, answerName);
        QFETCH(QString, headline);
        QFETCH(QString, says);
        QFETCH(QStringList, never);
        QFETCH(int, stored);
        json record;
        QString learner;
        QVERIFY(freshExam(record, learner));
        ScriptedGateway gateway(fx->service.port(), [action](const ScriptedGateway::Seen &r, int) {
            return r.body.contains("finish_exam_id") ? ScriptedGateway::Action(action) : ScriptedGateway::Forward;
        });
        const QUrl through = gateway.start_();
        QPointer<ExamWindow> w = startedThrough(through, record, learner);
        QVERIFY(w && w->isStarted);
        if (!base.isEmpty())
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base);
        if (!answerName.isEmpty())
            host.fileName = fx->learner.filePath(answerName);
        host.text = QStringLiteral("cevap = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(dialogs.told.size(), 1);
        const QString offer = QTextDocumentFragment::fromHtml(dialogs.told.last().text).toPlainText();
        QVERIFY2(offer.startsWith(headline), qPrintable(offer));
        QVERIFY2(offer.contains(says), qPrintable(offer));
        for (const QString &n : never)
            QVERIFY2(!offer.contains(n), qPrintable(n + QStringLiteral(" / ") + offer));
        QVERIFY(host.activeExamWindow);
        // The time runs out: the same answer goes once more, and the box at the end says the same.
        expire(w);
        QTRY_VERIFY(!host.activeExamWindow);
        QCOMPARE(dialogs.told.size(), 2);
        const QString end = QTextDocumentFragment::fromHtml(dialogs.told.last().text).toPlainText();
        QVERIFY2(end.startsWith(kFailure), qPrintable(end));
        QVERIFY2(end.contains(says), qPrintable(end));
        for (const QString &n : never)
            QVERIFY2(!end.contains(n), qPrintable(n + QStringLiteral(" / ") + end));
        if (headline == kSendAgainUnknown)
            QVERIFY2(end.contains(QStringLiteral("Sınavınızın sunucuya ulaşıp ulaşmadığı öğrenilemedi")) || end.contains(QStringLiteral("ulaşmış da olabilir")),
                     qPrintable(end));
        if (headline == kSendAgain)
            QVERIFY2(end.contains(QStringLiteral("Cevabınız sunucuya ulaşmadı.")), qPrintable(end));
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]).size(), stored);
    }

    // A gateway's "busy" page with a wait, after the service stored the answer: the window sends
    // the same answer again by itself after the wait, and meanwhile says that it may have arrived,
    // never that the service did not take it.
    void gatewayBusyAfterStoringIsNoRefusal()
    {
        json record;
        QString learner;
        QVERIFY(freshExam(record, learner));
        int finishes = 0;
        ScriptedGateway gateway(fx->service.port(), [&finishes](const ScriptedGateway::Seen &r, int) {
            if (!r.body.contains("finish_exam_id"))
                return ScriptedGateway::Forward;
            return ++finishes == 1 ? ScriptedGateway::ForwardThen503RetryAfter : ScriptedGateway::Forward;
        });
        const QUrl through = gateway.start_();
        QPointer<ExamWindow> w = startedThrough(through, record, learner);
        QVERIFY(w && w->isStarted);
        int waits = 0;
        w->loadRetryDelayMs = [&waits](int seconds) {
            ++waits;
            return qint64(seconds) * 1000;
        };
        host.text = QStringLiteral("cevap = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(waits == 1, 60000);
        const QString status = w->ipInfo->text();
        QVERIFY2(!status.contains(QStringLiteral("alınamadı")), qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("ulaşmış da olabilir")), qPrintable(status));
        QCOMPARE(dialogs.told.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!host.activeExamWindow, 60000);
        QCOMPARE(finishes, 2);
        const QByteArrayList keys = finishKeys(gateway.requests());
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0], keys[1]);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.last().text, kSuccess);
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]), QByteArrayList({"cevap = 1\n"}));
    }

    // A sign-in renewed during the exam is used by every later sending: the window asks the
    // host for the token at each one.
    void renewedSignInIsUsed()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        QCOMPARE(fx->requestsTo("student/exams").last().header("Authorization"), QByteArray("Bearer tok"));
        host.token = QStringLiteral("yeni-anahtar");
        finishReply(R"({"ok":true,"result":{}})");
        host.text = QStringLiteral("x = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QByteArray authorization;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            if (r.body.contains("finish_exam_id"))
                authorization = r.header("Authorization");
        QCOMPARE(authorization, QByteArray("Bearer yeni-anahtar"));
        QCOMPARE(dialogs.told.last().text, kSuccess);
    }

    // One exam, one answer file: however often a new document's answer is sent again, by the
    // learner or by the window after refusals for load, the box folder holds one file of it.
    void sendingsAgainWriteOneAnswerFile()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        w->loadRetryDelayMs = [](int) { return qint64(1); };
        QVERIFY(fx->service.script(QStringLiteral("student/exams"), 400, R"({"ok":false,"description":"kapalı"})", 0, 2));
        for (int i = 0; i < 2; ++i) {
            host.text = QStringLiteral("x = %1\n").arg(i);
            dialogs.answer(true);
            w->sendExamBtn->click();
            settle(w);
            QVERIFY2(dialogs.told.last().text.startsWith(kSendAgainRefused), qPrintable(dialogs.told.last().text));
        }
        QVERIFY(fx->service.script(QStringLiteral("student/exams"), 503, kBusy, 0, 3, {{"Retry-After", "1"}}));
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!host.activeExamWindow, 60000);
        QCOMPARE(fx->finishRequests(), 6);
        QCOMPARE(dialogs.told.last().text, kSuccess);
        const QStringList files = QDir(fx->boxFolder()).entryList({QStringLiteral("*.py")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QCOMPARE(fx->boxFolder() + QLatin1Char('/') + files.first(), host.fileName);
        QCOMPARE(readAll(host.fileName), QByteArray("x = 1\n"));
    }

    // The tab's file was changed by another writer during the exam: the submission leaves it as
    // it is, answers from a new file in the box folder, and says so.
    void fileChangedByAnotherWriterIsLeftAsItIs()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString own = fx->learner.filePath(QStringLiteral("odev.py"));
        {
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x = 1\n");
        }
        host.fileName = own;
        host.disk = documentio::diskStateOf(own, "x = 1\n");
        {
            // Another program writes the file; its time moves on too.
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("baskasinin = 2\n");
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        }
        host.text = QStringLiteral("cevap = 3\n");
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(readAll(own), QByteArray("baskasinin = 2\n"));
        QCOMPARE(host.fileName, own); // the tab still names its own file
        QCOMPARE(dialogs.told.size(), 2);
        QVERIFY2(dialogs.told.first().text.contains(QStringLiteral("başka bir yazan tarafından değiştirilmiş")),
                 qPrintable(dialogs.told.first().text));
        const QStringList files = QDir(fx->boxFolder()).entryList({QStringLiteral("*.py")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(dialogs.told.first().text.contains(files.first().toHtmlEscaped()), qPrintable(dialogs.told.first().text));
        QCOMPARE(readAll(fx->boxFolder() + QLatin1Char('/') + files.first()), QByteArray("cevap = 3\n"));
        QCOMPARE(dialogs.told.last().text, kSuccess);
        bool sent = false;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            sent = sent || (r.body.contains("finish_exam_id") && r.body.contains("cevap = 3\n"));
        QVERIFY(sent);
    }

    // A service's text of 100,000 characters is shown by its first part in the window's boxes,
    // the start's and the submission's alike.
    void longServiceTextsAreCutForTheBox()
    {
        const QByteArray longText(100000, 'y');
        fx->service.script(QStringLiteral("student/exams"), 400,
                           R"({"ok":false,"description":")" + longText + R"("})");
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY2(dialogs.told.last().text.size() < 5000, qPrintable(QString::number(dialogs.told.last().text.size())));
        QVERIFY(dialogs.told.last().text.contains(QStringLiteral(" karakter)")));

        w = started(examRecord(QStringLiteral("Döngüler"), 40));
        fx->service.script(QStringLiteral("student/exams"), 400,
                           R"({"ok":false,"description":")" + longText + R"("})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgainRefused), qPrintable(dialogs.told.last().text.left(200)));
        QVERIFY2(dialogs.told.last().text.size() < 5000, qPrintable(QString::number(dialogs.told.last().text.size())));
        QVERIFY(dialogs.told.last().text.contains(QStringLiteral(" karakter)")));
    }

    // A failed submission is sent again from the window when the service is back: a new action
    // (the refusal was an answer), and the success closes the window.
    void failedSubmissionIsSentAgain()
    {
        DropServer server({DropServer::json(startReply(0)),
                           DropServer::json(R"({"ok":false,"description":"Sunucu şu anda meşgul."})", 503),
                           DropServer::json(R"({"ok":true,"result":{}})")});
        const QUrl base = server.start_();
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base.toString());
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        host.text = QStringLiteral("x = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(server.requestCount(), 2);
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgainUnknown), qPrintable(dialogs.told.last().text));
        QVERIFY(dialogs.told.last().text.contains(QStringLiteral("Sunucu şu anda meşgul.")));
        QVERIFY(host.activeExamWindow);
        QVERIFY(host.openExamSet);
        QVERIFY(w->timer->isActive());
        uptime += 60 * 1000; // a minute later
        w->timerTimeout();
        settle(w);
        QCOMPARE(w->run.timeLeft(), 39 * 60);
        host.text = QStringLiteral("x = 2\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        const auto seen = server.requests();
        QCOMPARE(seen.size(), 3);
        QVERIFY(seen[1].header("Idempotency-Key") != seen[2].header("Idempotency-Key"));
        QVERIFY(seen[2].body.contains("x = 2\n"));
        QCOMPARE(dialogs.told.last().text, kSuccess);
        QVERIFY(!host.activeExamWindow);
        QVERIFY(!host.openExamSet);
        QVERIFY(PendingSubmissions(pendingFile()).entries().isEmpty());
    }

    // A submission refused for load (503 with Retry-After, as the bundled service refuses a
    // connection past its bounds) goes again by itself after the service's wait, under the same
    // key, and the status line says so; no box is shown meanwhile. The third sending reaches the
    // real service, which stores the answer once, and the window tells the success.
    void refusalForLoadIsSentAgainByItself()
    {
        const productservice::Client client(fx->service.baseUrl(), 10000);
        const productservice::Result in =
            client.signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        QVERIFY2(in.succeeded(), qPrintable(in.error + in.description));
        const productservice::Result list = client.examList(in.token);
        QVERIFY2(list.succeeded(), qPrintable(list.error + list.description));
        json record;
        for (const json &e : list.data)
            if (record.is_null() && examlist::isOpenExam(e))
                record = e;
        QVERIFY(record.is_object());
        QPointer<ExamWindow> w = open(record, in.token);
        QList<int> asked; // the Retry-After of each wait
        int toldAtStart = 0;
        // The window as it stands at the first wait, and the status line of the sending after it.
        int sentAtFirstWait = -1;
        int toldAtFirstWait = -1;
        bool runningAtFirstWait = false;
        QString statusOfTheSecondSending;
        w->loadRetryDelayMs = [&](int seconds) {
            asked << seconds;
            if (asked.size() == 1) {
                sentAtFirstWait = fx->finishRequests();
                toldAtFirstWait = dialogs.told.size();
                runningAtFirstWait = w->run.state() == examcore::ExamRun::Started && host.activeExamWindow;
            } else if (asked.size() == 2) {
                statusOfTheSecondSending = w->ipInfo->text();
            }
            return qint64(1);
        };
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        QVERIFY(w->isStarted);
        toldAtStart = dialogs.told.size();
        QVERIFY(fx->service.script(QStringLiteral("student/exams"), 503, kBusy, 0, 2, {{"Retry-After", "5"}}));
        host.text = QStringLiteral("x = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!host.activeExamWindow, 60000);
        QCOMPARE(sentAtFirstWait, 1);
        QCOMPARE(toldAtFirstWait, toldAtStart);
        QVERIFY(runningAtFirstWait);
        QVERIFY2(statusOfTheSecondSending.startsWith(kRetryNotice), qPrintable(statusOfTheSecondSending));
        QVERIFY2(statusOfTheSecondSending.contains(QStringLiteral("(1. yeniden deneme)")),
                 qPrintable(statusOfTheSecondSending));
        QCOMPARE(dialogs.told.size(), toldAtStart + 1);
        QCOMPARE(dialogs.told.last().text, kSuccess);
        QCOMPARE(asked, QList<int>({5, 5}));
        QCOMPARE(fx->finishRequests(), 3);
        QByteArrayList keys;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            if (r.body.contains("finish_exam_id"))
                keys << r.header("Idempotency-Key");
        QCOMPARE(keys.size(), 3);
        QVERIFY(!keys.first().isEmpty());
        QCOMPARE(keys.count(keys.first()), 3);
        QCOMPARE(storedAnswers(fx->service.databasePath(), record["exam_id"]), QByteArrayList({"x = 1\n"}));
        QVERIFY(PendingSubmissions(pendingFile()).entries().isEmpty());
        QCOMPARE(host.refreshes, 1);
    }

    // A service that goes on refusing for load past the exam's end: the automatic sendings stop
    // with the time, the last one is the time-out's, and the answer and its log stay ready to
    // send from the exam list. The time ends while a wait runs, a wait would end after the time,
    // or after several refusals.
    void refusalsForLoadPastTheEndKeepTheAnswer_data()
    {
        QTest::addColumn<int>("endAtWait"); // the wait during which the time ends; 0: the first, after it began
        QTest::addColumn<qint64>("waitMs");
        QTest::addColumn<int>("sendings");
        QTest::newRow("time ends while waiting") << 0 << qint64(10 * 60 * 1000) << 2;
        QTest::newRow("wait longer than the time") << -1 << qint64(3 * 3600 * 1000) << 2;
        QTest::newRow("refused again and again") << 3 << qint64(1) << 4;
    }
    void refusalsForLoadPastTheEndKeepTheAnswer()
    {
        QFETCH(int, endAtWait);
        QFETCH(qint64, waitMs);
        QFETCH(int, sendings);
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const qint64 end = w->run.deadlineMs();
        int waits = 0;
        int sentAtFirstWait = -1;
        w->loadRetryDelayMs = [&, waitMs](int) {
            if (++waits == 1)
                sentAtFirstWait = fx->finishRequests();
            if (waits == endAtWait)
                uptime = end;
            return waitMs;
        };
        QVERIFY(fx->service.script(QStringLiteral("student/exams"), 503, kBusy, 0, 100, {{"Retry-After", "5"}}));
        host.text = QStringLiteral("x = 1\n");
        dialogs.answer(true);
        w->sendExamBtn->click();
        QTRY_VERIFY(waits >= 1);
        QCOMPARE(sentAtFirstWait, 1);
        QVERIFY2(!w || w->ipInfo->text().startsWith(kRetryNotice), qPrintable(w ? w->ipInfo->text() : QString()));
        if (endAtWait <= 0) {
            if (endAtWait < 0)
                QVERIFY2(w->ipInfo->text().contains(QStringLiteral("süreniz bittiğinde")), qPrintable(w->ipInfo->text()));
            uptime = end;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!host.activeExamWindow, 60000);
        QCOMPARE(fx->finishRequests(), sendings);
        QCOMPARE(dialogs.told.size(), 1);
        const QString text = dialogs.told.last().text;
        QVERIFY2(text.startsWith(kFailure + QStringLiteral("<br/><br/>Neden: Sunucu şu anda çok fazla bağlantıya")),
                 qPrintable(text));
        QVERIFY2(text.contains(kKept), qPrintable(text));
        const auto kept = PendingSubmissions(pendingFile()).entries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().answerPath, host.fileName);
        QCOMPARE(readAll(host.fileName), QByteArray("x = 1\n"));
        QVERIFY(!host.openExamSet);
    }

    // An exam started shortly before its due date ends at the due date, and says so at the start.
    void dueDateEndsTheExam()
    {
        json record = examRecord(QStringLiteral("Döngüler"), 40);
        record["due_date"] = kNow.addSecs(300).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
        QPointer<ExamWindow> w = started(record);
        QVERIFY(w->isStarted);
        QCOMPARE(w->run.timeLeft(), 299); // kNow holds 123 ms past the second
        QVERIFY(!dialogs.told.isEmpty());
        QCOMPARE(dialogs.told.last().icon, QMessageBox::Information);
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("bitiş zamanı")), qPrintable(dialogs.told.last().text));
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("00:04:59")), qPrintable(dialogs.told.last().text));
        finishReply(R"({"ok":true,"result":{}})");
        uptime += 299 * 1000;
        w->timerTimeout();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.told.last().text, kSuccess);
    }

    // What is sent is the editor's text or nothing: an editor's file that cannot be written is
    // never sent as its old content and told as a success.
    void unwritableAnswerSendsNoOldContent()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString own = fx->learner.filePath(QStringLiteral("kendi.py"));
        {
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski = 0\n");
        }
        host.fileName = own;
        host.text = QStringLiteral("cevap = 'öğrencinin yazdığı, eskisinden uzun'\n");
        finishReply(R"({"ok":true,"result":{}})");
        {
            // A full disk: neither the file nor a new one in the box folder takes the text.
            FileSizeLimit full(12);
            QVERIFY(full.isActive());
            dialogs.answer(true);
            w->sendExamBtn->click();
            settle(w);
        }
        QCOMPARE(fx->finishRequests(), 0);
        QCOMPARE(readAll(own), QByteArray("eski = 0\n"));
        QVERIFY(!dialogs.told.isEmpty());
        for (const ScriptedDialogs::Told &t : dialogs.told)
            QVERIFY2(!t.text.contains(kSuccess), qPrintable(t.text));
        QVERIFY2(dialogs.told.last().text.startsWith(kSendAgain), qPrintable(dialogs.told.last().text));
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("gönderilmedi")), qPrintable(dialogs.told.last().text));
        // The cause is on this computer: the service being back would not help.
        QVERIFY2(!dialogs.told.last().text.contains(QStringLiteral("sunucuya yeniden ulaşılabildiğinde")),
                 qPrintable(dialogs.told.last().text));
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("bu bilgisayarda kaydedilemediği")),
                 qPrintable(dialogs.told.last().text));
        // Room again: the editor's text is sent.
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(fx->requestsTo("student/exams").last().body.contains("eskisinden uzun"));
        QCOMPARE(dialogs.told.last().text, kSuccess);
    }

    // A full disk at the end of the time: the window said, while time was left, that the answer
    // would go by itself at the end, and it does, from the editor's text, though no file holds
    // it; the box says so. An answer whose exam log cannot be read is promised no such thing.
    void fullDiskAtTheEndSendsTheEditorsText()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        host.text = QStringLiteral("cevap = 'diske sığmayan uzun bir cevap'\r\n");
        finishReply(R"({"ok":true,"result":{}})");
        {
            FileSizeLimit full(12);
            QVERIFY(full.isActive());
            dialogs.answer(true);
            w->sendExamBtn->click();
            settle(w);
            QCOMPARE(fx->finishRequests(), 0);
            QCOMPARE(dialogs.told.size(), 1);
            QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("Süre bittiğinde cevabınız kendiliğinden yeniden "
                                                                      "gönderilecek.")),
                     qPrintable(dialogs.told.last().text));
            expire(w);
        }
        QTRY_VERIFY(!host.activeExamWindow);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(fx->requestsTo("student/exams").last().body.contains("cevap = 'diske sığmayan uzun bir cevap'\n"));
        QVERIFY(fx->requestsTo("student/exams").last().body.contains("filename=\"Döngüler_2024-03-05 14-07-09.py\""));
        QCOMPARE(dialogs.told.size(), 2);
        QVERIFY2(dialogs.told.last().text.startsWith(kSuccess + QStringLiteral("<br/><br/>")), qPrintable(dialogs.told.last().text));
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("kaydedilemedi")), qPrintable(dialogs.told.last().text));
        QVERIFY(!QFileInfo::exists(fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09.py")));
    }

    // An editor's file that cannot be overwritten (here a folder) gives a new answer file in the
    // box folder with the editor's text; the editor keeps its own file.
    void unwritableFileIsAnsweredFromTheBox()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString folder = fx->learner.filePath(QStringLiteral("klasor.py"));
        QVERIFY(QDir().mkpath(folder));
        host.fileName = folder;
        host.text = QStringLiteral("cevap = 1\n");
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(fx->requestsTo("student/exams").last().body.contains("cevap = 1\n"));
        QCOMPARE(dialogs.told.size(), 2);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QVERIFY2(dialogs.told.first().text.contains(QStringLiteral("yazılamadı")), qPrintable(dialogs.told.first().text));
        const QString made = fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09.py");
        QCOMPARE(readAll(made), QByteArray("cevap = 1\n"));
        QCOMPARE(host.fileName, folder);
        QCOMPARE(dialogs.told.last().text, kSuccess);
    }

    // The exam holds the editor it started on: another tab made current meanwhile is neither
    // sent nor renamed, and the rename goes with the disk state of what was written.
    void theExamKeepsItsEditor()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        host.text = QStringLiteral("sinav = 1\n");
        host.otherText = QStringLiteral("baska = 2\n");
        host.current = 1;
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        settle(w);
        QCOMPARE(fx->finishRequests(), 1);
        const QByteArray body = fx->requestsTo("student/exams").last().body;
        QVERIFY(body.contains("sinav = 1\n"));
        QVERIFY(!body.contains("baska"));
        QCOMPARE(host.fileName, fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09.py"));
        QVERIFY(host.otherFileName.isEmpty());
        QVERIFY(host.disk.known);
        QCOMPARE(host.disk.path, host.fileName);
        QCOMPARE(documentio::diskChange(host.disk, host.fileName), documentio::DiskChange::Same);
        // An exam whose editor has gone sends nothing.
        host.text = QString();
        host.current = 0;
        QPointer<ExamWindow> second = started(examRecord(QStringLiteral("Koşullar"), 40, 8));
        QVERIFY(second->isStarted);
        host.editor.reset();
        dialogs.answer(true);
        second->sendExamBtn->click();
        settle(second);
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY2(dialogs.told.last().text.contains(QStringLiteral("kod editörü artık açık değil")),
                 qPrintable(dialogs.told.last().text));
    }

    // A second exam taken in the tab emptied after the first writes a file of its own; the first
    // exam's answer stays as it was sent.
    void eachExamWritesItsOwnAnswerFile()
    {
        QPointer<ExamWindow> first = started(examRecord(QStringLiteral("Döngüler"), 40, 7));
        host.text = QStringLiteral("print(1)\n");
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        first->sendExamBtn->click();
        settle(first);
        const QString firstAnswer = host.fileName;
        QCOMPARE(firstAnswer, fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09.py"));
        QCOMPARE(readAll(firstAnswer), QByteArray("print(1)\n"));

        // The learner empties the tab (it still names the first answer) and starts the next exam,
        // of the same name and, by the test's clock, in the same second.
        host.text = QString();
        host.openExamSet = true;
        QPointer<ExamWindow> second = started(examRecord(QStringLiteral("Döngüler"), 40, 8));
        QVERIFY(second->isStarted);
        host.text = QStringLiteral("print(2)\n");
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        second->sendExamBtn->click();
        settle(second);
        QCOMPARE(fx->finishRequests(), 2);
        QCOMPARE(host.fileName, fx->boxFolder() + QStringLiteral("/Döngüler_2024-03-05 14-07-09 (2).py"));
        QCOMPARE(readAll(firstAnswer), QByteArray("print(1)\n"));
        QCOMPARE(readAll(host.fileName), QByteArray("print(2)\n"));
        QByteArray finish;
        for (const ServiceProcess::Recorded &r : fx->requestsTo("student/exams"))
            if (r.body.contains("finish_exam_id"))
                finish = r.body;
        QVERIFY(finish.contains("name=\"finish_exam_id\"\r\n\r\n8\r\n"));
        QVERIFY(finish.contains("filename=\"Döngüler_2024-03-05 14-07-09 (2).py\"\r\nContent-Type: text/x-python\r\n\r\n"
                                "print(2)\n\r\n"));
    }

    // Every way out of the window (its close button, the window system, the main window's
    // close) ends it in every state; a started exam is sent once on the way.
    void everyWayOutWorks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("way");
        const QStringList states{QStringLiteral("opened"), QStringLiteral("log refused"), QStringLiteral("length refused"),
                                 QStringLiteral("question not loaded"), QStringLiteral("started")};
        const QStringList ways{QStringLiteral("close button"), QStringLiteral("window system"),
                               QStringLiteral("main window")};
        for (const QString &state : states)
            for (const QString &way : ways)
                QTest::newRow(qPrintable(state + QStringLiteral(", ") + way)) << state << way;
    }
    void everyWayOutWorks()
    {
        QFETCH(QString, state);
        QFETCH(QString, way);
        QPointer<ExamWindow> w;
        if (state == QLatin1String("started")) {
            w = started(examRecord(QStringLiteral("Döngüler"), 40));
        } else if (state == QLatin1String("question not loaded")) {
            w = open(examRecord(QStringLiteral("Döngüler"), 40));
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"),
                             QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort()));
            dialogs.answer(true);
            w->startExamClick();
            QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
            w->c->config.set(QStringLiteral("WebService"), QStringLiteral("base_url"), fx->service.baseUrl());
        } else {
            // No exam log can be made where a file stands in the folder's place.
            if (state == QLatin1String("log refused"))
                QVERIFY(QDir().mkpath(QFileInfo(fx->logFolder()).absolutePath()) && QFile(fx->logFolder()).open(QIODevice::WriteOnly));
            w = open(examRecord(QStringLiteral("Döngüler"), state == QLatin1String("length refused") ? json(0) : json(40)));
            if (state != QLatin1String("opened")) {
                dialogs.answer(true);
                w->startExamClick();
                QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
                QCOMPARE(dialogs.told.size(), 1);
            }
        }
        QCOMPARE(w->isStarted, state == QLatin1String("started") || state == QLatin1String("question not loaded"));
        // A start that never reached the service started no exam there: nothing goes on the way out.
        const bool running = w->IsExamStarted;
        QCOMPARE(running, state == QLatin1String("started"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true); // the close question, when one is asked
        const int asked = dialogs.asked.size();
        if (way == QLatin1String("close button"))
            w->closeBtn->click();
        else if (way == QLatin1String("window system"))
            w->windowHandle()->close();
        else
            QVERIFY(w->endForMainWindowClose());
        QTRY_VERIFY(w.isNull() || !w->isVisible());
        QVERIFY(!host.activeExamWindow);
        QVERIFY(!host.openExamSet);
        QCOMPARE(fx->finishRequests(), running ? 1 : 0);
        // Only the window's own ways ask before sending; the main window asked already.
        QCOMPARE(dialogs.asked.size() - asked, running && way != QLatin1String("main window") ? 1 : 0);
    }

    // Maximised by its own button on any window system, the window's title-bar buttons lie
    // free of the floating countdown; restored, it comes back to where it was.
    void maximisedButtonsAreNotUnderTheCountdown()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setGeometry(40, 40, 600, 500);
        QTRY_COMPARE(w->geometry(), QRect(40, 40, 600, 500));
        const QRect normal = w->geometry();
        const QPoint first = w->timerWindow->frameGeometry().topLeft();
        auto global = [](const QWidget *x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        w->maxBtn->click();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE(w->geometry(), area);
        QCoreApplication::processEvents(); // the window system's word on the maximised state
        QVERIFY(w->timerWindow);
        QTRY_VERIFY(!w->timerWindow->frameGeometry().intersects(global(w->closeBtn)));
        QVERIFY(!w->timerWindow->frameGeometry().intersects(global(w->maxBtn)));
        QVERIFY(area.contains(w->timerWindow->frameGeometry()));
        w->maxBtn->click();
        QTRY_COMPARE(w->geometry(), normal);
        QTRY_COMPARE(w->timerWindow->frameGeometry().topLeft(), first); // back where it stood
    }

    // A 1366 x 768 school laptop (a 30 px panel below): in every state of the exam window the
    // floating countdown stays whole on the free area and covers none of the exam window's
    // buttons nor the main window's Run button, exam icon with its badge and avatar (where the
    // main window, filling the screen, has them). It starts at the screen's top right.
    void countdownStaysFreeOnASmallScreen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << "normal";
        QTest::newRow("maximised by its button") << "own maximise";
        QTest::newRow("maximised by the window system") << "maximised";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("restored after maximising") << "restored";
    }
    void countdownStaysFreeOnASmallScreen()
    {
        QFETCH(QString, state);
        const QRect area(0, 0, 1366, 738);
        // The main window's header buttons as it lays them out at that size.
        host.keepClear = {kMainRun, kMainExamIcon, kMainAvatar};
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        w->screenArea = [area] { return area; };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setGeometry(258, 0, 850, 738);
        QTRY_COMPARE(w->geometry(), QRect(258, 0, 850, 738));
        QVERIFY(w->timerWindow);
        w->timerWindow->home = QPoint(area.right() + 1 - 260, 0); // its first place on such a screen
        if (state == QLatin1String("own maximise") || state == QLatin1String("restored")) {
            w->maxBtn->click();
            QTRY_COMPARE(w->geometry(), area);
            QCoreApplication::processEvents(); // the window system's word on the maximised state
            if (state == QLatin1String("restored")) {
                w->maxBtn->click();
                QTRY_COMPARE(w->geometry(), QRect(258, 0, 850, 738));
            }
        } else if (state == QLatin1String("maximised")) {
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
        } else if (state == QLatin1String("minimised")) {
            w->showMinimized();
            QTRY_VERIFY(w->isMinimized());
        }
        w->timerTimeout(); // a tick
        settle(w);
        QVERIFY(w->timerWindow && w->timerWindow->isVisible());
        const QRect clock = w->timerWindow->frameGeometry();
        QVERIFY2(area.contains(clock), qPrintable(QStringLiteral("%1,%2").arg(clock.x()).arg(clock.y())));
        QList<QRect> buttons = host.keepClear;
        if (!w->isMinimized())
            for (const QWidget *b : QList<const QWidget *>{w->maxBtn, w->closeBtn, w->startExamBtn, w->sendExamBtn})
                buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        for (const QRect &b : buttons)
            QVERIFY2(!clock.intersects(b), qPrintable(QStringLiteral("clock %1,%2 over %3,%4 %5x%6")
                                                          .arg(clock.x()).arg(clock.y()).arg(b.x()).arg(b.y())
                                                          .arg(b.width()).arg(b.height())));
    }

    // The title bar is painted by the program's style sheet: a light name on a dark bar and a
    // close button that is no light box behind the white icon.
    void titleBarReadsWithoutACompositor()
    {
        QFile sheet(Configuration::getHomeDir() + QStringLiteral("qssfiles/style.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage bar = w->titleBar->grab().toImage();
        const QImage name = w->title_label->grab().toImage();
        const QImage close = w->closeBtn->grab().toImage();
        qApp->setStyleSheet(QString());
        auto lightness = [](const QImage &image, const QPoint &at) { return QColor(image.pixel(at)).lightness(); };
        QVERIFY(lightness(bar, QPoint(2, 2)) < 60);
        int lightest = 0;
        for (int y = 0; y < name.height(); ++y)
            for (int x = 0; x < name.width(); ++x)
                lightest = qMax(lightest, lightness(name, QPoint(x, y)));
        QVERIFY2(lightest > 200, qPrintable(QString::number(lightest)));
        QVERIFY(lightness(close, QPoint(1, close.height() / 2)) < 160);
    }

    // Media names and bodies: a hostile name is never requested, a body that is no PNG data URL
    // never reaches the page.
    void hostileMedia()
    {
        fx->service.script(
            QStringLiteral("student/exams"), 200,
            R"({"ok":true,"result":{"data":{"exam":{"exam_name":"E"},"question":{"id":5,"question":"Q",)"
            R"("medias":[{"file_name":"../../x"},{"file_name":null},{"file_name":"b.png"}]}}}})");
        fx->service.script(QStringLiteral("student/media/"), 200, "data:image/png;base64,AA\" onerror=\"x()");
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w || !w->starting(), 30000);
        const QList<ServiceProcess::Recorded> media = fx->requestsTo("student/media/");
        QCOMPARE(media.size(), 1);
        QCOMPARE(media.first().target, QByteArray("/api/v1/user/student/media/b.png"));
        QCOMPARE(w->images.size(), 2);
        QVERIFY(!w->html.contains(QStringLiteral("onerror")));
        QVERIFY(!w->html.contains(QStringLiteral("<img")));
        QVERIFY(w->html.contains(QStringLiteral("id=\"img1\"")));
    }

    // The bridge slot: empty values are ignored, one viewer per index, images 10 and up, and a
    // viewer closed in any way frees its image.
    void bridgeOpensViewers()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        const QString png = QString::fromLatin1(pngDataUrl());
        w->backend->setValue(QString());
        QVERIFY(!w->box);
        QVERIFY(w->openImage->isEmpty());

        w->backend->setValue(QStringLiteral("0") + png);
        QPointer<Frame> first = w->box;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(*w->openImage, QStringList{QStringLiteral("0")});
        QCOMPARE(first->m_titleBar->title->text(), QStringLiteral("Döngüler sınavına ait görüntü"));
        auto *image = first->findChild<ImageWidget *>();
        QVERIFY(image);
        QCOMPARE(image->label->pixmap().size(), QSize(2, 1));

        w->backend->setValue(QStringLiteral("0") + png); // open already: nothing new
        QCOMPARE(w->box.data(), first.data());
        QCOMPARE(w->backend->value(), QStringLiteral("0") + png);

        first->close(); // as the window system closes it
        QVERIFY(w->openImage->isEmpty());
        w->backend->setValue(QStringLiteral("0") + png);
        QVERIFY(w->box && w->box.data() != first.data());

        w->backend->setValue(QStringLiteral("12") + png);
        QCOMPARE(*w->openImage, (QStringList{QStringLiteral("0"), QStringLiteral("12")}));
        w->box->m_titleBar->btnClose->click();
        QCOMPARE(*w->openImage, QStringList{QStringLiteral("0")});

        // A viewer may outlive the exam window and close afterwards.
        QPointer<Frame> last = w->box;
        delete w.data();
        QVERIFY(last);
        last->close();
    }

    // The frameless window is dragged by its title bar with the left button only.
    void dragByTheTitleBar()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        w->move(100, 100);
        const QPoint start = w->pos();
        const QPoint onTitle = w->titleBar->geometry().center();
        auto send = [&](QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, onTitle, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseMove, onTitle + QPoint(40, 0), Qt::NoButton, Qt::RightButton);
        QCOMPARE(w->pos(), start);
        const QPoint onPage = w->titleBar->geometry().bottomLeft() + QPoint(30, 100);
        send(QEvent::MouseButtonPress, onPage, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, onPage + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w->pos(), start);
        send(QEvent::MouseButtonPress, onTitle, Qt::LeftButton, Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, onTitle, w->mapToGlobal(onTitle) + QPoint(40, 25), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QCOMPARE(w->pos(), start + QPoint(40, 25));
        send(QEvent::MouseButtonRelease, onTitle, Qt::LeftButton, Qt::NoButton);
        const QPoint after = w->pos();
        QMouseEvent later(QEvent::MouseMove, onTitle, w->mapToGlobal(onTitle) + QPoint(90, 90), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &later);
        QCOMPARE(w->pos(), after);
    }

    void viewerGeometry()
    {
        Frame f(nullptr, QStringLiteral("E"), std::make_shared<QStringList>(), QStringLiteral("0"));
        f.resize(500, 500);
        f.show();
        QTRY_COMPARE(f.size(), QSize(500, 500));
        QCOMPARE(f.grips.at(0)->pos(), QPoint(0, 0));
        QCOMPARE(f.grips.at(1)->pos(), QPoint(483, 0));
        QCOMPARE(f.grips.at(2)->pos(), QPoint(483, 483));
        QCOMPARE(f.grips.at(3)->pos(), QPoint(0, 483));
        QVERIFY(!f.m_titleBar->maxNormal);
        f.m_titleBar->btnMaximize->click();
        QVERIFY(f.m_titleBar->maxNormal);
        f.m_titleBar->btnMaximize->click();
        QVERIFY(!f.m_titleBar->maxNormal);
    }

    // The floating countdown: real time from the first second, hides at its own 0, moves only
    // with the left button alone.
    void floatingCountdown()
    {
        QWidget owner;
        TimerWindow t(3, &owner);
        QVERIFY(t.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(t.windowFlags() & Qt::Tool);
        QCOMPARE(t.size(), QSize(260, 90));
        QCOMPARE(t.timerWidget->timerLabel->text(), QStringLiteral("00:00:03"));
        t.timerWidget->timerTimeout();
        t.timerWidget->timerTimeout();
        QCOMPARE(t.timerWidget->timerLabel->text(), QStringLiteral("00:00:01"));
        QVERIFY(t.timerWidget->isVisible());
        t.timerWidget->timerTimeout();
        QVERIFY(!t.timerWidget->isVisible());
        QVERIFY(t.isVisible());

        const QPoint start = t.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&t, &press);
        QMouseEvent both(QEvent::MouseMove, QPointF(30, 30), Qt::NoButton, Qt::LeftButton | Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&t, &both);
        QCOMPARE(t.pos(), start);
        QMouseEvent left(QEvent::MouseMove, QPointF(30, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&t, &left);
        QCOMPARE(t.pos(), start + QPoint(20, 30));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    talvoInitResources();
    TestExamWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ExamWindow.moc"
