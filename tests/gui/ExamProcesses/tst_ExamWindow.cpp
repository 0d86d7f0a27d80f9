#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>
#include <QTextDocument>
#include <QtTest>

#include "backend.h"
#include "examfixture.h"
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
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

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

    // A new window for the record, with the host and the scripted dialogs.
    QPointer<ExamWindow> open(const json &record)
    {
        auto *w = new ExamWindow(&host, QStringLiteral("tok"), record);
        host.activeExamWindow = w;
        dialogs.install(w);
        w->now = [] { return kNow; };
        return w;
    }
    // Started with the start's confirmation answered "Evet".
    QPointer<ExamWindow> started(const json &record, int images = 0)
    {
        fx->service.script(QStringLiteral("student/exams"), 200, startReply(images));
        fx->service.script(QStringLiteral("student/media/"), 200, pngDataUrl(), 0, images);
        QPointer<ExamWindow> w = open(record);
        dialogs.answer(true);
        w->startExamClick();
        return w;
    }
    void finishReply(const QByteArray &body) { fx->service.script(QStringLiteral("student/exams"), 200, body); }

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
        QDir(fx->logFolder()).removeRecursively();
        QDir(fx->boxFolder()).removeRecursively();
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
        QCOMPARE(dialogs.asked.size(), 1);
        QVERIFY(dialogs.asked.first().startsWith(QStringLiteral("<b>Döngüler</b> adlı sınavınızı")));
        QVERIFY(!w->isStarted);
        QVERIFY(fx->logFiles().isEmpty());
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
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, message);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QVERIFY(!w->isStarted);
        QVERIFY(fx->logFiles().isEmpty());
        QVERIFY(fx->service.requests().isEmpty());
    }

    // A length of 0 or less, or not a number, and a name that is no plain file name: a message,
    // no exam log, no request.
    void refusedRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("minutes");
        QTest::newRow("zero") << "Döngüler" << QByteArray("0");
        QTest::newRow("negative") << "Döngüler" << QByteArray("-5");
        QTest::newRow("not a number") << "Döngüler" << QByteArray("\"kırk\"");
        QTest::newRow("slash in the name") << "a/b" << QByteArray("40");
        QTest::newRow("leading slash") << "/tmp/x" << QByteArray("40");
        QTest::newRow("dot dot") << ".." << QByteArray("40");
    }
    void refusedRecords()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, minutes);
        QPointer<ExamWindow> w = open(examRecord(name, json::parse(minutes.toStdString())));
        dialogs.answer(true);
        w->startExamClick();
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QVERIFY(!w->isStarted);
        QVERIFY(!w->timerWindow);
        QVERIFY(!QFileInfo::exists(fx->logFolder()) || fx->logFiles().isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x-2024_03_05-14_07_09.123.json")));
        QVERIFY(fx->service.requests().isEmpty());
        w->timerTimeout(); // a tick that cannot come: nothing counts
        QCOMPARE(w->time_left_int, w->DURATION_INT);
    }

    // The refusal of a name that is no file name shows its quotes as quotes, not "&quot;".
    void nameRefusalShowsItsTextOnce()
    {
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("a/b"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QCOMPARE(dialogs.told.size(), 1);
        const QString text = dialogs.told.first().text;
        QString shown = text;
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            shown = doc.toPlainText();
        }
        QVERIFY2(shown.contains(QStringLiteral("(\"/\", \"\\\" ya da \"..\" içeriyor)")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("&quot;")), qPrintable(shown));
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
        dialogs.onTell = [&] { QVERIFY(!w->isVisible()); };
        w->timerTimeout();
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(dialogs.asked.size() == 1); // only the start was asked
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, kSuccess);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Information);
        QCOMPARE(host.events, (QStringList{QStringLiteral("clearOpenExam"), QStringLiteral("closed"),
                                           QStringLiteral("refresh")}));
        QVERIFY(!host.openExamSet);
        QVERIFY(!host.activeExamWindow);
        QVERIFY(!w->isVisible());
        QVERIFY(!floating->isVisible());
        QCOMPARE(w->timerLabel->text(), QStringLiteral("00:00:00"));
        QVERIFY(!w->timer->isActive()); // stopped after the time-out close
        for (int i = 0; i < 3; ++i)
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

    // The clock reaches 0 while the close question is open: the time-out submits, and the late
    // "Evet" on the question sends nothing more.
    void timeOutDuringTheCloseQuestion()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 1));
        finishReply(R"({"ok":true,"result":{}})");
        for (int i = 0; i < 58; ++i)
            w->timerTimeout();
        dialogs.answers << [&] {
            [&] { QVERIFY(w->timer->isActive()); }(); // the close question does not pause the clock
            w->timerTimeout();
            w->timerTimeout(); // 0: the time-out sends the exam from inside the question
            return true;       // and this late answer is ignored
        };
        w->closeBtn->click();
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, kSuccess);
        QVERIFY(!host.openExamSet);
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
        QCOMPARE(fx->finishRequests(), 1);
        QVERIFY(!host.activeExamWindow);
    }

    // The send button pauses the exam clock while it asks; after "Hayır" both clocks run and
    // the exam clock still loses one second per tick.
    void sendDeclinedResumes()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        for (int round = 0; round < 2; ++round) {
            dialogs.answers << [&] {
                [&] {
                    QVERIFY(!w->timer->isActive());
                    QVERIFY(w->timerWindow->timerWidget->timer->isActive());
                }();
                return false;
            };
            w->sendExamBtn->click();
        }
        QCOMPARE(dialogs.asked.size(), 3);
        QVERIFY(w->timer->isActive());
        QCOMPARE(w->timer->interval(), 1000);
        w->timerTimeout();
        QCOMPARE(w->time_left_int, 2399);
        QCOMPARE(fx->finishRequests(), 0);
        QVERIFY(w->isStarted);
    }

    // A refused submission: the Part's failure text, no list refresh, and the answer file and
    // the exam log both stay.
    void failedSubmissionKeepsTheFiles_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"description":"<b>kapalı</b>"})");
        QTest::newRow("text ok") << QByteArray(R"({"ok":"true"})");
        QTest::newRow("not JSON") << QByteArray("<html>");
    }
    void failedSubmissionKeepsTheFiles()
    {
        QFETCH(QByteArray, reply);
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        const QString log = w->exam_file_to_write;
        host.text = QStringLiteral("x = 1\n");
        finishReply(reply);
        dialogs.answer(true);
        w->sendExamBtn->click();
        QCOMPARE(fx->finishRequests(), 1);
        QCOMPARE(dialogs.told.size(), 1);
        QCOMPARE(dialogs.told.first().text, kFailure);
        QCOMPARE(dialogs.told.first().icon, QMessageBox::Critical);
        QCOMPARE(host.refreshes, 0);
        QVERIFY(!host.openExamSet);
        QVERIFY(QFileInfo::exists(log));
        QVERIFY(QFileInfo::exists(host.fileName));
        QCOMPARE(readAll(host.fileName), QByteArray("x = 1\n"));
    }

    // A missing exam log: nothing is sent, the windows close and the failure is said.
    void missingLogSendsNothing()
    {
        QPointer<ExamWindow> w = started(examRecord(QStringLiteral("Döngüler"), 40));
        QVERIFY(QFile::remove(w->exam_file_to_write));
        dialogs.answer(true);
        w->sendExamBtn->click();
        QCOMPARE(fx->finishRequests(), 0);
        QCOMPARE(dialogs.told.last().text, kFailure);
        QVERIFY(!host.activeExamWindow);
    }

    // A question that cannot be loaded is said; the exam goes on and can be submitted.
    void questionLoadFailureIsShown_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not JSON") << QByteArray("<html>") << true;
        QTest::newRow("no question") << QByteArray(R"({"ok":true,"result":{"data":{"exam":{}}}})") << true;
        QTest::newRow("refused: silent") << QByteArray(R"({"ok":false,"description":"d"})") << false;
    }
    void questionLoadFailureIsShown()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, shown);
        fx->service.script(QStringLiteral("student/exams"), 200, reply);
        QPointer<ExamWindow> w = open(examRecord(QStringLiteral("Döngüler"), 40));
        dialogs.answer(true);
        w->startExamClick();
        QVERIFY(w->isStarted);
        QVERIFY(w->timer->isActive());
        QCOMPARE(dialogs.told.size(), shown ? 1 : 0);
        if (shown)
            QVERIFY(dialogs.told.first().text.startsWith(QStringLiteral("Sınav sorusu yüklenemedi")));
        QVERIFY(fx->requestsTo("student/media/").isEmpty());
        finishReply(R"({"ok":true,"result":{}})");
        dialogs.answer(true);
        w->sendExamBtn->click();
        QCOMPARE(fx->finishRequests(), 1);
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
