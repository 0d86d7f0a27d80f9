/*
 * Gives a test a complete chat panel whose surroundings it controls. PanelFixture writes settings
 * and a chat database into its TestHome, loads the chat tables, points the log clock at the
 * recorder, lets the test alter the folder, and only then builds the panel with the services of
 * PanelRecorder. From there a test sends text, clicks answer buttons and reads back the
 * transcript, the log or what the recorder collected. Timers do not fire by themselves: they wait
 * in the recorder until a test runs them. The chat tables and the log clock are shared by the
 * process, so fixtures have to live one after another.
 */
#pragma once

// A chat panel in a plain host window over a private program folder with a small chat database,
// with the waits, timers, sound, popups and help window replaced by recorders.
#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <memory>

#include "chatbotview.h"
#include "chatdata.h"
#include "chatlog.h"
#include "configuration.h"
#include "detectos.h"
#include "sqlitedb.h"
#include "talvoresources.h"
#include "testhome.h"
#include "treehelpdialog.h"

// The dialogs, patterns and fixed texts the panel tests talk to.
inline const char *panelChatSql()
{
    // In the dialog scripts the dots before a step give its depth, the text up to the semicolon is
    // what is said, and the options after it are parted by "|". Options belong by order to the
    // steps one level deeper: after "while döngüsü" come "Tamam | Geri", so "Geri" is option 2 and
    // leads to the second "..." line. char(10) is the line break between steps, made by SQLite.
    return "CREATE TABLE Questions(Id INTEGER PRIMARY KEY, Question TEXT);"
           "CREATE TABLE Answers(Id INTEGER PRIMARY KEY, QuestionId INTEGER, Answer TEXT);"
           "CREATE TABLE Reflections(ReflectionKey TEXT, ReflectionValue TEXT);"
           "CREATE TABLE Dialogs(Id INTEGER PRIMARY KEY, Dialog TEXT, DialogKeyword TEXT);"
           "CREATE TABLE StaticMessages(MessageName TEXT, MessageValue TEXT);"
           "INSERT INTO StaticMessages VALUES('startMessage', 'Hoş geldin!');"
           "INSERT INTO StaticMessages VALUES('dialogEndMessage', 'Başka bir sorun var mı?');"
           "INSERT INTO Reflections VALUES('benim', 'senin');"
           "INSERT INTO Questions VALUES(1, 'selam(.*)');"
           "INSERT INTO Answers(QuestionId, Answer) VALUES(1, 'Nasıl yardımcı olabilirim?');"
           "INSERT INTO Questions VALUES(2, 'adım (.*)');"
           "INSERT INTO Answers(QuestionId, Answer) VALUES(2, 'Memnun oldum %1');"
           "INSERT INTO Questions VALUES(3, 'kalın');"
           "INSERT INTO Answers(QuestionId, Answer) VALUES(3, '<b>x</b> ve \"<\" işareti');"
           "INSERT INTO Dialogs VALUES(1, '.Döngüler iki çeşittir.;while döngüsü | for döngüsü' || char(10) ||"
           " '..while koşul doğru oldukça döner.;Tamam | Geri' || char(10) ||"
           " '...Tamam dedin.;' || char(10) || '...Geri dedin.;' || char(10) ||"
           " '..for bir dizinin elemanlarını dolaşır.;' || char(10), 'döngüler');"
           "INSERT INTO Dialogs VALUES(2, '.Bkz. <a href=\"print.html%23yazdir\">print sayfası</a>.;' || char(10),"
           " 'yazdırma');"
           "INSERT INTO Dialogs VALUES(3, '.;Kırmızıya bas | Maviye bas' || char(10) || '..Kırmızı dedin.;' ||"
           " char(10) || '..Mavi dedin.;' || char(10), 'sessizlik');";
}

// The lambdas made by services() hold a pointer to this object, so it must neither move nor die
// before the panel that uses them.
struct PanelRecorder
{
    QList<int> sleeps;
    QList<int> eventWaits;
    QList<std::function<void()>> pending; // single-shot timers, run by runPending()
    // Keeps the delay of every timer asked for, also after it ran, while pendingMs shrinks
    // together with pending.
    QList<int> pendingDelays;
    QList<int> pendingMs; // the delay of each pending timer
    QStringList sounds;
    QList<QUrl> helpPages; // what each help-page dialog was given to show
    struct HelpDialogSeen {
        QString title;
        QSize minimum;
        QSize maximum;
        Qt::WindowFlags flags;
    };
    QList<HelpDialogSeen> helpDialogs;
    // A QPointer turns null when its popup is deleted, so a test can see that the panel released
    // it while the entry still counts as an opening.
    QList<QPointer<QDialog>> popups;
    std::function<void(QDialog *)> onPopup; // acts on a popup while it "runs"
    QDateTime now{QDate(2024, 3, 5), QTime(9, 5, 7)};

    UcChatBotView::Services services()
    {
        UcChatBotView::Services s;
        s.sleep = [this](int ms) { sleeps.append(ms); };
        s.processEvents = [this](int ms) { eventWaits.append(ms); };
        s.singleShot = [this](int ms, std::function<void()> f) {
            pendingDelays.append(ms);
            pendingMs.append(ms);
            pending.append(std::move(f));
        };
        s.playSound = [this](const QString &path) { sounds.append(path); };
        s.execPopup = [this](QDialog *popup) {
            popups.append(popup);
            if (onPopup)
                onPopup(popup);
        };
        s.execHelpDialog = [this](QDialog *shown) {
            auto *dialog = qobject_cast<TreeHelpDialog *>(shown);
            QVERIFY2(dialog, "the panel opened a dialog that is not the help-page dialog");
            // A dialog without a page is noted as an empty URL, which keeps helpPages and
            // helpDialogs matched by index.
            helpPages.append(dialog->page ? dialog->page->url : QUrl());
            helpDialogs.append({dialog->windowTitle(), dialog->minimumSize(), dialog->maximumSize(),
                                dialog->windowFlags()});
        };
        s.now = [this] { return now; };
        return s;
    }
    void runPending()
    {
        // Works on a copy because a callback may queue new timers; those land in the emptied lists
        // and wait for the next call.
        const auto run = pending;
        pending.clear();
        pendingMs.clear();
        for (const auto &f : run)
            f();
    }
    // Runs the timers of `ms` only (the assistant's pause), the others stay pending.
    void runPendingOf(int ms)
    {
        QList<std::function<void()>> run;
        // Going backwards keeps the indexes still to visit valid after takeAt(), and prepend()
        // restores the order of queuing: with delays 200, 50, 200 both 200s run, the older first,
        // and 50 stays. Callbacks run after the loop, so a 200 they queue waits for the next call.
        for (int i = pending.size() - 1; i >= 0; --i) {
            if (pendingMs.at(i) == ms) {
                run.prepend(pending.takeAt(i));
                pendingMs.removeAt(i);
                ++pauses;
            }
        }
        for (const auto &f : run)
            f();
    }
    int pauses = 0; // the assistant's pauses run by runPendingOf
};

class PanelFixture
{
public:
    // prepare runs on the program folder before the panel is built (settings, files).
    explicit PanelFixture(const std::function<void(TestHome &)> &prepare = {})
    {
        detectos().writeIni();
        {
            // The database is built from nothing in a scope of its own, so the SqliteDb object is
            // gone before loadChatData() reads the file.
            QFile::remove(home.file(QStringLiteral("Config/chatbot-database.db")));
            SqliteDb db(home.file(QStringLiteral("Config/chatbot-database.db")), SqliteDb::Mode::ReadWriteCreate);
            db.execScript(QString::fromUtf8(panelChatSql()));
        }
        chat::clearChatTables();
        chat::loadChatData();
        // The welcome is logged while the panel is being constructed, so the clock must be set by
        // then.
        chatlog::setClock([this] { return recorder.now; });
        // Comes after the chat data was loaded: a prepare that changes the database must clear and
        // load the tables again itself.
        if (prepare)
            prepare(home);
        window.resize(1200, 800);
        fold = new QLabel(&window);
        UcChatBotView::Host host;
        host.foldLabel = [this]() -> QLabel * { return fold; };
        panel = new UcChatBotView(&window, host, recorder.services());
    }
    // The clock lambda points into this object, so it is taken away before the members go.
    ~PanelFixture() { chatlog::setClock({}); }

    // The settings file with one value changed.
    static void setSetting(TestHome &, const QString &section, const QString &key, const QString &value)
    {
        Configuration c;
        c.updateConfig(section, key, value);
    }

    QString plain() const { return panel->textEdit_message->toPlainText(); }
    QString html() const { return panel->textEdit_message->toHtml(); }
    QStringList logLines() const
    {
        QFile f(home.file(QStringLiteral("Log/chat.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The line break that ends the file would otherwise count as one more, empty line.
        QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // Types text into the input line and presses Return.
    void send(const QString &text)
    {
        panel->lineEdit_sendMessage->setText(text);
        QTest::keyClick(panel->lineEdit_sendMessage, Qt::Key_Return);
        recorder.runPendingOf(200); // the assistant's pause before it answers
    }
    // The buttons of the answer rows on show, in row order.
    QList<QPushButton *> rowButtons() const
    {
        QList<QPushButton *> out;
        for (int r = 0; r < panel->VBoxUserButtons->count(); ++r) {
            QLayout *row = panel->VBoxUserButtons->itemAt(r)->layout();
            for (int i = 0; row && i < row->count(); ++i) {
                if (auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget()))
                    out.append(b);
            }
        }
        return out;
    }
    QStringList rowTexts() const
    {
        QStringList out;
        for (QPushButton *b : rowButtons()) {
            // A button may show its text in a child label instead of its own text; the label wins
            // where there is one.
            const auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
            out.append(label ? label->text() : b->text());
        }
        return out;
    }
    QPushButton *rowButton(const QString &text) const
    {
        for (QPushButton *b : rowButtons()) {
            const auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
            if ((label ? label->text() : b->text()) == text)
                return b;
        }
        return nullptr;
    }
    // What the rows on show take beyond their height as packed by letters, because a text that
    // did not fit at this machine's fonts was wrapped on a taller button (0 where all fit).
    double wrapExtra() const
    {
        // Each row adds what its tallest button has above 52 pixels, plus 20 if it holds a label
        // of at most 37 characters and none longer. A row with one short label on a 72 pixel
        // button gives 20 + 20 = 40.
        double extra = 0;
        for (int r = 0; r < panel->VBoxUserButtons->count(); ++r) {
            QLayout *row = panel->VBoxUserButtons->itemAt(r)->layout();
            bool longText = false;
            bool wrapped = false;
            int height = 0;
            for (int i = 0; row && i < row->count(); ++i) {
                auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget());
                if (!b)
                    continue;
                height = qMax(height, b->maximumHeight());
                if (const auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel")))
                    (label->text().toUcs4().size() > 37 ? longText : wrapped) = true;
            }
            if (wrapped && !longText)
                extra += 20;
            extra += qMax(0, height - 52);
        }
        return extra;
    }

    TestHome home;
    PanelRecorder recorder;
    // Declared after home and recorder and so destroyed before them: the window takes its children
    // fold and panel along while the recorder's lambdas and the folder still exist.
    QWidget window;
    QLabel *fold = nullptr;
    UcChatBotView *panel = nullptr;
};

// QTEST_MAIN with the icon bundle registered.
#define CHATPANEL_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[])                                                            \
    {                                                                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                            \
        QApplication app(argc, argv);                                                           \
        talvoInitResources();                                                                   \
        TestObject tc;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                              \
        return QTest::qExec(&tc, argc, argv);                                                   \
    }
