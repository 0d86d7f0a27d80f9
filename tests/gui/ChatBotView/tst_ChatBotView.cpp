// The chat panel: widget tree and folding, the conversation and its balloons, help links, the
// emoji picker, the clear-chat popup, sizing, and missing or broken shipped files.
#include "chatpanelfixture.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QTextDocument>
#include <QtWebEngineWidgets/QWebEnginePage>
#include <QtWebEngineWidgets/QWebEngineView>

#include "balloontext.h"

// Qt Test calls the private slots in the order they are declared and runs a slot once for each row
// that its _data partner adds. Tests that need a panel build a PanelFixture of their own, so no
// transcript, timer or popup carries over from one to the next. The welcome is part of the
// starting state: it accounts for one balloon, one log line and one sound in the counts below.
class tst_ChatBotView : public QObject
{
    Q_OBJECT

private slots:
    void widgetTreeAfterConstruction();
    void welcomeBalloonAndLog();
    void foldAndUnfold();
    void typedMessageIsShownAsTyped_data();
    void typedMessageIsShownAsTyped();
    void aSecondMessageWaitsForTheFirstsAnswer();
    void robotMarkupAndSound();
    void emoticonsOnlyAsWords();
    void emptyReturnAddsNothing();
    void blanksAndLongMessages();
    void dialogButtonsWalkTheDialog();
    void staleChatButtonIsIgnored();
    void emptyDialogStepIsStillADialog();
    void inputKeepsTheFocusAfterAnswers();
    void unusableChatDataIsSaidOnce_data();
    void unusableChatDataIsSaidOnce();
    void helpLinks_data();
    void helpLinks();
    void helpLinkOpensTheHelpWindow();
    void emojiFiles_data();
    void emojiFiles();
    void emojiPopupPlacesAndAppends();
    void emojiListUnusableIsSaidOnce();
    void missingTemplatesAreSaidOnce();
    void brokenTemplateFallsBack();
    void templateFields_data();
    void templateFields();
    void clearChatPopup();
    void clearChatPopupRunsModally();
    void resizeObjects_data();
    void resizeObjects();
    void resizeKeepsTranscriptBounds();
    void enableSwitchesTheInputRow();
    void clockAndFolders();
};

void tst_ChatBotView::widgetTreeAfterConstruction()
{
    // Nothing is sent here: the state checked is the one the constructor left, with the welcome
    // already shown.
    PanelFixture f;
    UcChatBotView *p = f.panel;
    QCOMPARE(p->objectName(), QStringLiteral("Form"));
    // form is the panel itself and not a child; the cast gives QCOMPARE two operands of one type.
    QCOMPARE(p->form, static_cast<QWidget *>(p));
    const QStringList names{QStringLiteral("FrameSagMenuParent"), QStringLiteral("FrameRobotImage"),
                            QStringLiteral("LabelRobot"),         QStringLiteral("PushButtonFolding"),
                            QStringLiteral("FrameLineEdit"),      QStringLiteral("FrameUserButton"),
                            QStringLiteral("LineEditSendMessage"), QStringLiteral("PushButtonSmile"),
                            QStringLiteral("PushButtonTrush"),    QStringLiteral("TextEditMessage")};
    for (const QString &n : names)
        QVERIFY2(p->findChild<QWidget *>(n), qPrintable(n));
    QCOMPARE(p->frame_sagMenuParent->minimumSize(), QSize(335, 0));
    // 16777215 is Qt's largest widget size, so the width is pinned to 335 while the height is
    // free.
    QCOMPARE(p->frame_sagMenuParent->maximumSize(), QSize(335, 16777215));
    QCOMPARE(p->frame_robotImage->minimumHeight(), 70);
    QCOMPARE(p->frame_robotImage->maximumHeight(), 70);
    QCOMPARE(p->label_robot->geometry(), QRect(0, 0, 108, 70));
    QCOMPARE(p->label_robot->styleSheet(), QStringLiteral("image: url(:/icon/images/robot.png);"));
    QCOMPARE(p->pushButton_close->geometry(), QRect(250, 0, 91, 71));
    QCOMPARE(p->pushButton_close->iconSize(), QSize(60, 45));
    QCOMPARE(p->pushButton_smile->iconSize(), QSize(45, 45));
    QCOMPARE(p->pushButton_trush->size(), QSize(37, 37));
    QVERIFY(!p->pushButton_close->icon().isNull());
    QCOMPARE(p->lineEdit_sendMessage->placeholderText(), QStringLiteral("Bir mesaj giriniz..."));
    QVERIFY(p->lineEdit_sendMessage->text().isEmpty());
    QVERIFY(p->lineEdit_sendMessage->isEnabled());
    QCOMPARE(p->textEdit_message->minimumSize(), QSize(300, 200));
    QVERIFY(p->textEdit_message->isReadOnly());
    QVERIFY(!p->textEdit_message->openLinks());
    QVERIFY(!p->textEdit_message->openExternalLinks());
    // The welcome hid the button area and laid the input row out for 70 pixels.
    QVERIFY(p->frame_userButton->isHidden());
    QCOMPARE(p->frame_lineEdit->minimumHeight(), 70);
    QCOMPARE(p->frame_lineEdit->maximumHeight(), 70);
    // These are the values for a row height of 70: the input line starts at 70 - 65 = 5, the smile
    // button at 70 - 67 = 3, the trash frame at 70 - 56 = 14, and 70 - 70 = 0 pixels are left for
    // answer buttons.
    QCOMPARE(p->lineEdit_sendMessage->geometry(), QRect(5, 5, 307, 55));
    QCOMPARE(p->pushButton_smile->geometry(), QRect(0, 3, 60, 60));
    QCOMPARE(p->frame_pushButton_trush->geometry(), QRect(260, 14, 60, 60));
    QCOMPARE(p->frame_userButton->geometry(), QRect(0, 0, 317, 0));
    QVERIFY(!p->robottimer->isActive());
    QCOMPARE(p->answertime, 3);
    // The strip, the transcript and the input row stack in this order.
    QCOMPARE(p->verticalLayout_sagMenu->indexOf(p->frame_robotImage), 0);
    QCOMPARE(p->verticalLayout_sagMenu->indexOf(p->textEdit_message), 1);
    QCOMPARE(p->verticalLayout_sagMenu->indexOf(p->frame_lineEdit), 2);
}

void tst_ChatBotView::welcomeBalloonAndLog()
{
    PanelFixture f;
    // The welcome is a fixed text and not a dialog step, so there are no options to choose from
    // yet.
    QVERIFY(!f.panel->answerButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Hoş geldin!"));
    QVERIFY(f.plain().contains(QStringLiteral("Hoş geldin!")));
    QVERIFY(f.plain().contains(QStringLiteral("09:05")));
    // contains() alone would also pass for a welcome shown twice.
    QCOMPARE(f.plain().count(QStringLiteral("Hoş geldin!")), 1);
    // The log keeps to plain letters: the "ş" of the balloon is written as "s".
    QCOMPARE(f.logLines(), QStringList{QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Ro-Bot   : Hos geldin!")});
    QCOMPARE(f.recorder.sounds.size(), 1);
    QCOMPARE(f.recorder.sounds.first(), f.home.path() + QStringLiteral("/Data/Sounds/notification.mp3"));
}

void tst_ChatBotView::foldAndUnfold()
{
    PanelFixture f;
    f.window.show();
    // isVisible() is true only when the ancestors are shown too, so the host window has to be on
    // screen before the checks below mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.fold->hide();
    // closeForm() toggles and returns whether the panel is shown afterwards: false when it folded,
    // true when it unfolded. The fold label was hidden by hand just before, so that its
    // reappearing can only come from this call.
    QCOMPARE(f.panel->closeForm(), false);
    QVERIFY(f.panel->isHidden());
    QVERIFY(f.fold->isVisible());
    const QPixmap robot(QStringLiteral(":/icon/images/robot-rotate.png"));
    QVERIFY(!robot.isNull());
    // The image is scaled to a third on each side, with the integer division cutting to whole
    // pixels.
    QCOMPARE(f.fold->pixmap(Qt::ReturnByValue).size(), QSize(robot.width() / 3, robot.height() / 3));
    QVERIFY(f.fold->alignment() & Qt::AlignTop);
    QCOMPARE(f.panel->closeForm(), true);
    QVERIFY(f.panel->isVisible());
    QVERIFY(f.fold->isVisible()); // the caller hides it
    // The fold button folds.
    QTest::mouseClick(f.panel->pushButton_close, Qt::LeftButton);
    // The second closeForm() had left the panel open, so the click counts as a fold and not as an
    // unfold.
    QVERIFY(f.panel->isHidden());
}

void tst_ChatBotView::typedMessageIsShownAsTyped_data()
{
    // "shown" is looked for in the plain text of the transcript, where entities are already
    // decoded; "logged" is the raw text in the log file.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("logged");
    QTest::newRow("less-than") << QStringLiteral("a<b") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
    // If the "&" were not escaped for the view, a typed "&amp;" would be shown as a bare "&".
    QTest::newRow("ampersand entity") << QStringLiteral("&amp; &lt;") << QStringLiteral("&amp; &lt;")
                                      << QStringLiteral("&amp; &lt;");
    QTest::newRow("tags") << QStringLiteral("<b>kalın</b><script>x</script>")
                          << QStringLiteral("<b>kalın</b><script>x</script>")
                          << QStringLiteral("&lt;b>kalin&lt;/b>&lt;script>x&lt;/script>");
    // Balloons are made from templates with {0} and {1} fields, so typed braces must come through
    // as text and not be filled in.
    QTest::newRow("template braces") << QStringLiteral("{1} {0} {} {{x}}") << QStringLiteral("{1} {0} {} {{x}}")
                                     << QStringLiteral("{1} {0} {} {{x}}");
    // Both characters take two UTF-16 units. The log writes their Unicode names in brackets
    // instead.
    QTest::newRow("outside the BMP") << QStringLiteral("𝔸 \U0001F600") << QStringLiteral("𝔸 \U0001F600")
                                     << QStringLiteral("[MATHEMATICAL DOUBLE-STRUCK CAPITAL A] [GRINNING FACE]");
    QTest::newRow("quotes") << QStringLiteral("\"<\" 'x'") << QStringLiteral("\"<\" 'x'")
                            << QStringLiteral("\"&lt;\" 'x'");
    // The log gets the chat's own escaping only: every "<" as "&lt;", nothing else.
    QTest::newRow("quotes and ampersands") << QStringLiteral("print(\"a & b\") if x<y or 'z'>w")
                                           << QStringLiteral("print(\"a & b\") if x<y or 'z'>w")
                                           << QStringLiteral("print(\"a & b\") if x&lt;y or 'z'>w");
}

void tst_ChatBotView::typedMessageIsShownAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, logged);
    PanelFixture f;
    f.send(typed);
    QVERIFY2(f.plain().contains(shown), qPrintable(f.plain()));
    QVERIFY(f.panel->lineEdit_sendMessage->text().isEmpty());
    const QStringList log = f.logLines();
    // The three lines are the welcome, the learner's message and the answer. The full stop after
    // %1 is added by the log and was not typed.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(1), QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Kullanici: %1.").arg(logged));
    QVERIFY(log.at(2).startsWith(QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Ro-Bot   : ")));
    // The pause before the answer is a timer: the window never sleeps.
    QVERIFY(f.recorder.sleeps.isEmpty());
    QCOMPARE(f.recorder.pauses, 1);
}

void tst_ChatBotView::aSecondMessageWaitsForTheFirstsAnswer()
{
    // The pause before the answer is a timer: the window answers meanwhile, and the input line
    // keeps the message until its answer comes; Return again sends nothing twice.
    PanelFixture f;
    // Typed by hand instead of with send(), which would run the 200 ms pause at once and leave no
    // moment between question and answer to look at.
    f.panel->lineEdit_sendMessage->setText(QStringLiteral("selam"));
    QTest::keyClick(f.panel->lineEdit_sendMessage, Qt::Key_Return);
    QVERIFY(f.recorder.sleeps.isEmpty());
    // While the answer is awaited the line is read-only and still holds the text. The second
    // Return below must queue no further pause, so the number of 200 ms timers stays 1; the answer
    // then unlocks and empties the line.
    QVERIFY(f.panel->lineEdit_sendMessage->isReadOnly());
    QCOMPARE(f.panel->lineEdit_sendMessage->text(), QStringLiteral("selam"));
    QTest::keyClick(f.panel->lineEdit_sendMessage, Qt::Key_Return);
    QCOMPARE(f.recorder.pendingMs.count(200), 1);
    f.recorder.runPendingOf(200);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Nasıl yardımcı olabilirim?"));
    QVERIFY(!f.panel->lineEdit_sendMessage->isReadOnly());
    QVERIFY(f.panel->lineEdit_sendMessage->text().isEmpty());
    QCOMPARE(f.plain().count(QStringLiteral("Nasıl yardımcı olabilirim?")), 1);
}

void tst_ChatBotView::robotMarkupAndSound()
{
    PanelFixture f;
    // A ready pattern answer keeps its markup; a "<" between quotes is text.
    f.send(QStringLiteral("kalın"));
    QVERIFY(f.plain().contains(QStringLiteral("x ve \"<\" işareti")));
    // The tag is absent from the plain text because the view rendered it as bold, whereas the
    // quoted "<" survives as a character.
    QVERIFY(!f.plain().contains(QStringLiteral("<b>")));
    // One sound for the welcome and one for this answer; the answer to "selam" that follows leaves
    // the count at 2.
    QCOMPARE(f.recorder.sounds.size(), 2);
    // No sound after exactly this answer.
    f.send(QStringLiteral("selam"));
    QCOMPARE(f.panel->robot_message, QStringLiteral("Nasıl yardımcı olabilirim?"));
    QCOMPARE(f.recorder.sounds.size(), 2);
    // A learner's words reflected by a pattern stay text.
    f.send(QStringLiteral("adım <i>Ali</i>"));
    // The (.*) of the pattern takes "<i>Ali</i>", and the answer hands it back through %1 in lower
    // case. These are the learner's words, so they must appear as characters and not as italics.
    QVERIFY2(f.plain().contains(QStringLiteral("Memnun oldum <i>ali</i>")), qPrintable(f.plain()));
    // The emoticon becomes its emoji before escaping.
    f.send(QStringLiteral("<3"));
    // Escaped first, "<3" would have become "&lt;3" and no longer be recognised as an emoticon, so
    // neither form may be left in user_message.
    QVERIFY(!f.panel->user_message.contains(QStringLiteral("&lt;")));
    QVERIFY(!f.panel->user_message.contains(QStringLiteral("<3")));
}

void tst_ChatBotView::emoticonsOnlyAsWords()
{
    // Code in a learner's message stays as typed; an emoticon of its own becomes its emoji.
    PanelFixture f;
    // "8)" and ":/" occur here inside longer words. Replacing them would alter the learner's code,
    // so user_message must equal the typed text exactly.
    f.send(QStringLiteral("print(8) ve a[1:/2]"));
    QCOMPARE(f.panel->user_message, QStringLiteral("print(8) ve a[1:/2]"));
    QVERIFY2(f.plain().contains(QStringLiteral("print(8) ve a[1:/2]")), qPrintable(f.plain()));
    // The emoticon stands between blanks and is replaced, while the emoji typed as such passes
    // unchanged.
    f.send(QStringLiteral("teşekkürler :) 😀"));
    QCOMPARE(f.panel->user_message, QStringLiteral("teşekkürler 😄 😀"));
}

void tst_ChatBotView::emptyReturnAddsNothing()
{
    PanelFixture f;
    // Compared as HTML so that an added empty paragraph, which holds no text, would be noticed as
    // well.
    const QString before = f.html();
    f.send(QString());
    QCOMPARE(f.html(), before);
    const QStringList log = f.logLines();
    // Return on an empty line still logs the current assistant message, so the file grows from one
    // line to two. The recorder's clock stands still, which is what makes the two lines equal down
    // to the timestamp.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(1), log.at(0)); // the welcome once more, no learner line
    QVERIFY(f.recorder.sleeps.isEmpty());
}

void tst_ChatBotView::blanksAndLongMessages()
{
    PanelFixture f;
    // Three blanks are neither trimmed nor taken for an empty message, so they get a balloon and
    // an answer of their own.
    f.send(QStringLiteral("   "));
    QCOMPARE(f.panel->user_message, QStringLiteral("   "));
    QCOMPARE(f.plain().count(QStringLiteral("09:05")), 3); // the welcome, the learner's and the answer's balloons
    // The special characters sit at the very end, so a text cut short would be noticed as well as
    // one escaped wrongly.
    const QString longText = QString(10000, QLatin1Char('a')) + QStringLiteral("<&>");
    f.send(longText);
    QVERIFY(f.plain().contains(longText));
    // No pattern or dialog matches the long text, which leaves the general answer.
    QCOMPARE(f.panel->robot_message, chat::generalAnswer);
    QVERIFY(f.logLines().at(3).contains(QString(10000, QLatin1Char('a')) + QStringLiteral("&lt;&>.")));
}

void tst_ChatBotView::dialogButtonsWalkTheDialog()
{
    PanelFixture f;
    f.send(QStringLiteral("döngüler"));
    QCOMPARE(f.panel->robot_message, QStringLiteral("Döngüler iki çeşittir."));
    QVERIFY(f.panel->answerButton);
    // answerButton maps the text of an option to its place in the script, counted from 1. The
    // order on screen is a different one: buttons are sorted by length, "for döngüsü" with 11
    // characters before "while döngüsü" with 13, so a click has to be resolved through this map
    // and not by position.
    QCOMPARE(f.panel->answerButton->value(QStringLiteral("while döngüsü")), 1);
    QCOMPARE(f.panel->answerButton->value(QStringLiteral("for döngüsü")), 2);
    // Shown shortest first; the area is visible and sized for one row.
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("for döngüsü"), QStringLiteral("while döngüsü")}));
    QVERIFY(!f.panel->frame_userButton->isHidden());
    // 70 pixels for the input row plus 69 for one row of buttons.
    QCOMPARE(f.panel->parentHeight, 139.0);
    QVERIFY(f.panel->errorButtons.isEmpty());

    const int logBefore = f.logLines().size();
    // Unlike a typed message, a click is answered at once, so no timer has to be run before the
    // checks. It logs the same way, with one learner line and one answer line.
    QTest::mouseClick(f.rowButton(QStringLiteral("while döngüsü")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("while koşul doğru oldukça döner."));
    QCOMPARE(f.panel->user_message, QStringLiteral("while döngüsü"));
    QCOMPARE(f.logLines().size(), logBefore + 2);
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Geri"), QStringLiteral("Tamam")}));
    // "Geri" is option 2 of the script, shown first.
    QTest::mouseClick(f.rowButton(QStringLiteral("Geri")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Geri dedin."));
    QVERIFY(f.panel->frame_userButton->isHidden());
    QCOMPARE(f.panel->parentHeight, 70.0);
    // Balloon order of a click: learner, blank line, assistant, blank line.
    const QString plain = f.plain();
    // The line break tells the learner's balloon apart from the answer, which also begins with
    // "Geri".
    QVERIFY(plain.lastIndexOf(QStringLiteral("Geri\n")) < plain.lastIndexOf(QStringLiteral("Geri dedin.")));

    // A typed message during a dialog starts afresh; an answer without buttons hides the area.
    f.send(QStringLiteral("döngüler"));
    QVERIFY(!f.panel->frame_userButton->isHidden());
    f.send(QStringLiteral("selam"));
    QVERIFY(f.panel->frame_userButton->isHidden());
    QVERIFY(!f.panel->answerButton);
}

void tst_ChatBotView::staleChatButtonIsIgnored()
{
    PanelFixture f;
    f.send(QStringLiteral("döngüler"));
    // Fetched before the step changes, while the button is still on show; the QPointer will tell
    // when it is really deleted.
    QPointer<QPushButton> oldFor = f.rowButton(QStringLiteral("for döngüsü"));
    QTest::mouseClick(f.rowButton(QStringLiteral("while döngüsü")), Qt::LeftButton);
    // The old row is on its way out (deferred deletion) but still exists: a click on it does nothing.
    QVERIFY(oldFor);
    const QString before = f.html();
    const QString robotBefore = f.panel->robot_message;
    oldFor->click();
    QCOMPARE(f.html(), before);
    QCOMPARE(f.panel->robot_message, robotBefore);
    // deleteLater() takes effect only when deferred deletions are delivered. The test does not
    // return to an event loop here, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldFor);
    // A text that is not an option of the current step changes nothing either.
    f.panel->chatButtonClicked(QStringLiteral("yok böyle bir düğme"));
    QCOMPARE(f.html(), before);
}

void tst_ChatBotView::emptyDialogStepIsStillADialog()
{
    PanelFixture f;
    // The script of this dialog opens with ".;Kırmızıya bas | Maviye bas": nothing stands between
    // the dot and the semicolon, so the step has options but no text.
    f.send(QStringLiteral("sessizlik"));
    // The step says nothing but offers its buttons; the pattern engine does not take over.
    QCOMPARE(f.panel->robot_message, QString());
    // An empty message alone cannot tell a silent step from no dialog found; the type held by
    // robot_answer can.
    QVERIFY(std::holds_alternative<chat::ChatbotAnswer>(f.panel->robot_answer));
    QVERIFY(f.panel->answerButton);
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Maviye bas"), QStringLiteral("Kırmızıya bas")}));
    // "Maviye bas" is option 2 of the script although it is shown first, being the shorter text.
    // The click must lead to the second ".." step.
    QTest::mouseClick(f.rowButton(QStringLiteral("Maviye bas")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Mavi dedin."));
}

void tst_ChatBotView::inputKeepsTheFocusAfterAnswers()
{
    PanelFixture f;
    f.window.show();
    // A widget gets the keyboard focus only in an active window; without this wait hasFocus()
    // could fail for reasons outside the panel.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QLineEdit *input = f.panel->lineEdit_sendMessage;
    input->setFocus();
    QVERIFY(input->hasFocus());
    // An answer with buttons: the row is shown below the transcript, the input keeps the focus.
    f.send(QStringLiteral("döngüler"));
    QVERIFY(!f.panel->frame_userButton->isHidden());
    QVERIFY(input->hasFocus());
    // A clicked answer button takes the focus; the answer gives it back.
    QPushButton *option = f.rowButton(QStringLiteral("while döngüsü"));
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("while koşul doğru oldukça döner."));
    QVERIFY(input->hasFocus());
    QTest::mouseClick(f.rowButton(QStringLiteral("Tamam")), Qt::LeftButton);
    QVERIFY(f.panel->frame_userButton->isHidden());
    QVERIFY(input->hasFocus());
    // An answer without buttons, and the next question goes where it is typed.
    f.send(QStringLiteral("selam"));
    QVERIFY(input->hasFocus());
    // The keys go to whatever widget has the focus and not to input by name, so the next check
    // proves where a learner's typing would land.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kalin"));
    QCOMPARE(input->text(), QStringLiteral("kalin"));
}

void tst_ChatBotView::unusableChatDataIsSaidOnce_data()
{
    QTest::addColumn<QByteArray>("database"); // "-": no file; "tables": a database without its tables
    QTest::newRow("missing") << QByteArray("-");
    // Gives a file that exists and can be read but does not start with the SQLite header.
    QTest::newRow("not a database") << QByteArray(4096, 'x');
    QTest::newRow("tables missing") << QByteArray("tables");
}

void tst_ChatBotView::unusableChatDataIsSaidOnce()
{
    QFETCH(QByteArray, database);
    const QString note = QStringLiteral("Sohbet yardımcısının verileri yüklenemedi");
    {
        // The opposite case runs first: with good data the note must not appear. The inner scope
        // ends this fixture before the next one takes over the shared log clock and chat tables.
        PanelFixture good;
        QVERIFY(!good.plain().contains(note));
    }
    PanelFixture f([&](TestHome &home) {
        const QString path = home.file(QStringLiteral("Config/chatbot-database.db"));
        // By now the fixture has written and loaded a good database. The file has to go here, and
        // the tables are emptied further down, or the answers loaded before would hide the damage.
        QVERIFY(QFile::remove(path));
        if (database == "tables") {
            SqliteDb db(path, SqliteDb::Mode::ReadWriteCreate);
            // Only StaticMessages is created, so the file opens as a database but Questions,
            // Answers, Reflections and Dialogs are missing.
            db.execScript(QStringLiteral("CREATE TABLE StaticMessages(MessageName TEXT, MessageValue TEXT);"));
        } else if (database != "-") {
            QVERIFY(home.write(QStringLiteral("Config/chatbot-database.db"), database));
        }
        chat::clearChatTables();
        QVERIFY(!chat::loadChatData().ok);
    });
    // The note comes with the building of the panel; the two questions below must not repeat it.
    QCOMPARE(f.plain().count(note), 1);
    f.send(QStringLiteral("selam"));
    f.send(QStringLiteral("döngüler"));
    // With no dialogs loaded, even "döngüler" falls through to the general answer.
    QCOMPARE(f.panel->robot_message, chat::generalAnswer);
    QCOMPARE(f.plain().count(note), 1);
}

void tst_ChatBotView::helpLinks_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("page");   // empty: refused
    QTest::addColumn<QString>("anchor");
    // %23 is an escaped "#". QUrl keeps it in the path and reports no fragment, so the anchor has
    // to be split off the path. In the next row "#" starts a real fragment, and both links must
    // open the same place.
    QTest::newRow("script link, escaped #") << QUrl(QStringLiteral("print.html%23yazdir")) << QStringLiteral("print.html")
                                            << QStringLiteral("yazdir");
    QTest::newRow("pattern link, fragment") << QUrl(QStringLiteral("print.html#yazdir")) << QStringLiteral("print.html")
                                            << QStringLiteral("yazdir");
    QTest::newRow("no anchor") << QUrl(QStringLiteral("for.html%23")) << QStringLiteral("for.html") << QString();
    QTest::newRow("plain page") << QUrl(QStringLiteral("list.html")) << QStringLiteral("list.html") << QString();
    // Links are relative to Data/HtmlHelpFiles, so two steps up reach the program folder and its
    // settings. The next row climbs out to an .html name, to show that the ending alone does not
    // make a link acceptable.
    QTest::newRow("climbs out") << QUrl(QStringLiteral("../../Config/talvo.ini%23x")) << QString() << QString();
    QTest::newRow("climbs out to html") << QUrl(QStringLiteral("../LicenseFiles/license.html")) << QString() << QString();
    QTest::newRow("web address") << QUrl(QStringLiteral("https://example.com/print.html")) << QString() << QString();
    QTest::newRow("absolute path") << QUrl(QStringLiteral("/etc/passwd")) << QString() << QString();
    QTest::newRow("file scheme") << QUrl(QStringLiteral("file:///etc/passwd")) << QString() << QString();
    QTest::newRow("not a page") << QUrl(QStringLiteral("yardim.css")) << QString() << QString();
    QTest::newRow("missing page") << QUrl(QStringLiteral("yok.html%23a")) << QString() << QString();
    // A link may name a topic of the left menu by its title, as the help-page dialog takes it.
    helpref::Descriptions topics;
    topics.insert(QStringLiteral("print.html#yazdir"), QStringLiteral("Ekrana Yazdırma"));
    topics.insert(QStringLiteral("../../Config/talvo.ini#x"), QStringLiteral("Dışarıdaki Konu"));
    // The topic rows below depend on this table still being filled when helpLinks() runs, as that
    // test does not fill it itself.
    TreeViewItemFill(topics);
    QUrl title;
    // setPath() takes the title, blank included, as the path. Nothing in it is read as a scheme,
    // host or fragment.
    title.setPath(QStringLiteral("Ekrana Yazdırma"));
    QTest::newRow("topic title") << title << QStringLiteral("print.html") << QStringLiteral("yazdir");
    QUrl outside;
    // This title is known as a topic, but its page lies outside the help folder, so the folder
    // rule has to hold for the page a title leads to as well.
    outside.setPath(QStringLiteral("Dışarıdaki Konu"));
    QTest::newRow("topic title of a page outside") << outside << QString() << QString();
}

void tst_ChatBotView::helpLinks()
{
    QFETCH(QUrl, link);
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    PanelFixture f;
    const QString before = f.html();
    // The view has openLinks off, so a click on a link only emits this signal. Emitting it stands
    // for the click without having to hit the link on screen.
    emit f.panel->textEdit_message->anchorClicked(link);
    // An empty page column marks a refused link: no dialog opens, but the transcript gets a note,
    // which may be either of two texts.
    if (page.isEmpty()) {
        QVERIFY(f.recorder.helpPages.isEmpty());
        QVERIFY(f.plain().contains(QStringLiteral("Bu bağlantı açılamadı")) || f.plain().contains(QStringLiteral("bulunamadı")));
        return;
    }
    QCOMPARE(f.html(), before); // the view never navigates
    QCOMPARE(f.recorder.helpPages.size(), 1);
    const QUrl opened = f.recorder.helpPages.first();
    // Both sides go through canonicalFilePath(), so symbolic links in the path of the program
    // folder make no difference. It gives an empty string for a file that does not exist, so the
    // comparison also proves that the page is there.
    const QString folder = QFileInfo(f.home.file(QStringLiteral("Data/HtmlHelpFiles"))).canonicalFilePath();
    QCOMPARE(QFileInfo(opened.toLocalFile()).canonicalFilePath(), folder + QLatin1Char('/') + page);
    QCOMPARE(opened.fragment(), anchor);
    // The left menu's help-page dialog, as the chat opens it.
    const PanelRecorder::HelpDialogSeen &seen = f.recorder.helpDialogs.first();
    QCOMPARE(seen.title, QStringLiteral("Yardım Menüsü"));
    QCOMPARE(seen.minimum, QSize(800, 500));
    QCOMPARE(seen.maximum, QSize(16777215, 16777215));
    QVERIFY(!(seen.flags & Qt::WindowContextHelpButtonHint));
}

void tst_ChatBotView::helpLinkOpensTheHelpWindow()
{
    PanelFixture f;
    UcChatBotView::Host host;
    // Only the sound is replaced. The other services are left unset and the panel falls back to
    // its own, so the help dialog really opens and blocks.
    UcChatBotView::Services s;
    s.playSound = [](const QString &) {};
    // Declared after f and so destroyed before it, which takes this panel off the host window
    // before the window deletes its children.
    UcChatBotView panel(&f.window, host, s); // the real help window
    QSize minimum;
    QUrl shown;
    QString title;
    bool modal = false;
    bool treeHelp = false;
    // HelpLinkClicked() returns only when the dialog is closed, so the checks must be queued
    // beforehand. They run inside the dialog's modal event loop.
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        QVERIFY(w);
        modal = true;
        minimum = w->minimumSize();
        title = w->windowTitle();
        treeHelp = qobject_cast<TreeHelpDialog *>(w) != nullptr;
        auto *view = w->findChild<QWebEngineView *>();
        // Closed before the checks that can return early, otherwise a failure there would leave
        // the modal loop running for good. The values read above were copied while the dialog was
        // still open.
        w->close(); // the modal run ends when this returns
        QVERIFY(view);
        // The page loads in the background, so its URL is polled for up to 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!view->url().isEmpty(), 15000);
        shown = view->url();
    });
    panel.HelpLinkClicked(QUrl(QStringLiteral("print.html%23yazdir")));
    // A failed QVERIFY in the lambda returns from the lambda only. This flag shows that it ran and
    // got as far as finding the dialog.
    QVERIFY(modal);
    QVERIFY(treeHelp); // the left menu's help-page dialog, with its help-folder guard
    QCOMPARE(title, QStringLiteral("Yardım Menüsü"));
    QCOMPARE(minimum, QSize(800, 500));
    QCOMPARE(shown.fileName(), QStringLiteral("print.html"));
    QCOMPARE(shown.fragment(), QStringLiteral("yazdir"));
}

void tst_ChatBotView::emojiFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("emoji"); // empty with ok false: no popup
    QTest::addColumn<bool>("ok");
    QTest::newRow("three") << QByteArray("1F600\n1F602\n1F60D\n")
                           << QStringList{QStringLiteral("😀"), QStringLiteral("😂"), QStringLiteral("😍")} << true;
    // Blanks around a number, CRLF and lower-case digits are accepted, and the last line needs no
    // line break.
    QTest::newRow("no final line break, CRLF, blanks") << QByteArray(" 1F600 \r\n1f602")
                                                       << QStringList{QStringLiteral("😀"), QStringLiteral("😂")} << true;
    QTest::newRow("repeat keeps first place") << QByteArray("1F602\n1F600\n1F602\n")
                                              << QStringList{QStringLiteral("😂"), QStringLiteral("😀")} << true;
    // An empty first line ends the list right there: nothing is offered, yet it is no error. An
    // empty line between entries, as in a row further down, makes the whole file unusable.
    QTest::newRow("empty first line") << QByteArray("\n1F600\n") << QStringList() << true;
    QTest::newRow("empty file") << QByteArray() << QStringList() << true;
    // Follows Python's int() with base 16: a 0x prefix, a sign and single underscores between
    // digits are allowed, so 1_F60D is 0x1F60D.
    QTest::newRow("python int forms") << QByteArray("0x1F600\n+1F602\n1_F60D\n")
                                      << QStringList{QStringLiteral("😀"), QStringLiteral("😂"), QStringLiteral("😍")} << true;
    // One bad line voids the whole list, including the good entry before it.
    QTest::newRow("not a number") << QByteArray("1F600\nsmile\n") << QStringList() << false;
    QTest::newRow("empty later line") << QByteArray("1F600\n\n1F602\n") << QStringList() << false;
    // 10FFFF is the last Unicode code point, so this is the first value too large.
    QTest::newRow("beyond 10FFFF") << QByteArray("110000\n") << QStringList() << false;
    QTest::newRow("negative") << QByteArray("-1\n") << QStringList() << false;
}

void tst_ChatBotView::emojiFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, emoji);
    QFETCH(bool, ok);
    // The same bytes go through the parser alone first and then, as the list in the program
    // folder, through the panel and its popup.
    const balloontext::EmojiList list = balloontext::parseEmojiList(file);
    QCOMPARE(list.ok, ok);
    QCOMPARE(list.emoji, emoji);

    PanelFixture f([&](TestHome &home) { QVERIFY(home.write(QStringLiteral("Data/emoji.txt"), file)); });
    QStringList shown;
    f.recorder.onPopup = [&](QDialog *popup) {
        // findChildren() returns siblings in the order they were added, so the comparison below
        // covers the order of the buttons as well as their texts.
        for (auto *b : popup->findChildren<QPushButton *>())
            shown.append(b->text());
    };
    f.panel->lineEdit_sendMessage->setText(QStringLiteral("x"));
    QTest::mouseClick(f.panel->pushButton_smile, Qt::LeftButton);
    // An empty but valid list still opens a popup, just one without buttons.
    QCOMPARE(f.recorder.popups.size(), ok ? 1 : 0);
    QCOMPARE(shown, emoji);
    QCOMPARE(f.panel->lineEdit_sendMessage->text(), QStringLiteral("x"));
}

void tst_ChatBotView::emojiPopupPlacesAndAppends()
{
    QByteArray many;
    // One code point per line in hex, from 1F300 on. 130 entries are ten more than the popup
    // takes, so its limit of 24 rows of 5 is really reached.
    for (int i = 0; i < 130; ++i)
        many += QByteArray::number(0x1F300 + i, 16) + '\n';
    PanelFixture f([&](TestHome &home) { QVERIFY(home.write(QStringLiteral("Data/emoji.txt"), many)); });
    f.window.move(40, 30);
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.panel->lineEdit_sendMessage->setText(QStringLiteral("Merhaba"));
    // The focus is moved away first, otherwise finding it in the input line at the end would prove
    // nothing.
    f.panel->pushButton_smile->setFocus();
    f.recorder.onPopup = [&](QDialog *popup) {
        QCOMPARE(popup->windowFlags(), Qt::FramelessWindowHint | Qt::Popup);
        QCOMPARE(popup->minimumSize(), QSize(270, 380));
        QCOMPARE(popup->maximumSize(), QSize(270, 380));
        QCOMPARE(popup->windowTitle(), QStringLiteral("Emojiler"));
        QVERIFY(!popup->parentWidget());
        // Placed from the right and bottom edges of the window: with a window 800 pixels high the
        // popup starts 340 below its top.
        QCOMPARE(popup->pos(), QPoint(f.window.x() + f.window.width() - f.panel->width() + 10,
                                      f.window.y() + f.window.height() - 460));
        auto *grid = popup->findChild<QScrollArea *>()->widget()->findChild<QGridLayout *>();
        QVERIFY(grid);
        QCOMPARE(grid->count(), 120); // 24 rows of 5
        // Cell (1, 1) is entry 1 * 5 + 1 = 6, counted from 0, and so the seventh; cell (23, 4) is
        // 23 * 5 + 4 = 119, the last. The values need names because fromUcs4() takes an address.
        const uint first = 0x1F300, seventh = 0x1F306, last = 0x1F300 + 119;
        auto *b00 = qobject_cast<QPushButton *>(grid->itemAtPosition(0, 0)->widget());
        QCOMPARE(b00->text(), QString::fromUcs4(&first, 1));
        QCOMPARE(qobject_cast<QPushButton *>(grid->itemAtPosition(1, 1)->widget())->text(), QString::fromUcs4(&seventh, 1));
        QCOMPARE(qobject_cast<QPushButton *>(grid->itemAtPosition(23, 4)->widget())->text(), QString::fromUcs4(&last, 1));
        QCOMPARE(b00->font().pointSize(), 13);
        QVERIFY(b00->minimumWidth() >= 30 && b00->minimumHeight() >= 30);
        // Both clicks happen during one run of the popup, and each appends its emoji to the input
        // line.
        QTest::mouseClick(b00, Qt::LeftButton);
        QTest::mouseClick(qobject_cast<QPushButton *>(grid->itemAtPosition(0, 1)->widget()), Qt::LeftButton);
    };
    QTest::mouseClick(f.panel->pushButton_smile, Qt::LeftButton);
    const uint a = 0x1F300, b = 0x1F301;
    // A blank goes before an emoji when the line already holds something, so the first click parts
    // it from "Merhaba" and the second from the first emoji.
    QCOMPARE(f.panel->lineEdit_sendMessage->text(),
             QStringLiteral("Merhaba %1 %2").arg(QString::fromUcs4(&a, 1), QString::fromUcs4(&b, 1)));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.panel->lineEdit_sendMessage));

    // Empty line: the emoji alone; a line of one blank gets a second blank.
    f.panel->lineEdit_sendMessage->clear();
    f.panel->clickeEmojiPushButton(QStringLiteral("😀"));
    QCOMPARE(f.panel->lineEdit_sendMessage->text(), QStringLiteral("😀"));
    f.panel->lineEdit_sendMessage->setText(QStringLiteral(" "));
    f.panel->clickeEmojiPushButton(QStringLiteral("😀"));
    QCOMPARE(f.panel->lineEdit_sendMessage->text(), QStringLiteral("  😀"));
}

void tst_ChatBotView::emojiListUnusableIsSaidOnce()
{
    {
        // The list is asked for twice to see that the second failure adds no second note.
        PanelFixture f([](TestHome &home) { QFile::remove(home.file(QStringLiteral("Data/emoji.txt"))); });
        f.panel->emojiPopupDialog();
        f.panel->emojiPopupDialog();
        QVERIFY(f.recorder.popups.isEmpty());
        QCOMPARE(f.plain().count(QStringLiteral("Emoji listesi bulunamadı")), 1);
        // The conversation goes on.
        f.send(QStringLiteral("selam"));
        QCOMPARE(f.panel->robot_message, QStringLiteral("Nasıl yardımcı olabilirim?"));
    }
    {
        // This file exists, but its second line is no number. The note differs from the one for a
        // missing file and names the bad line, counted from 1.
        PanelFixture f([](TestHome &home) { home.write(QStringLiteral("Data/emoji.txt"), "1F600\nxyz\n"); });
        f.panel->emojiPopupDialog();
        f.panel->emojiPopupDialog();
        QVERIFY(f.recorder.popups.isEmpty());
        QCOMPARE(f.plain().count(QStringLiteral("Emoji listesi okunamadı")), 1);
        QVERIFY(f.plain().contains(QStringLiteral("2. satır")));
    }
    {
        // The shipped list opens.
        PanelFixture f;
        f.panel->emojiPopupDialog();
        QCOMPARE(f.recorder.popups.size(), 1);
        QVERIFY(!f.recorder.popups.first()->findChildren<QPushButton *>().isEmpty());
    }
}

void tst_ChatBotView::missingTemplatesAreSaidOnce()
{
    // Both files go before the panel is built, so even the welcome has to be shown without its
    // template.
    PanelFixture f([](TestHome &home) {
        QFile::remove(home.file(QStringLiteral("Data/HtmlChatbot/ballon_robot.html")));
        QFile::remove(home.file(QStringLiteral("Data/HtmlChatbot/ballon_user.html")));
    });
    QVERIFY(f.plain().contains(QStringLiteral("Hoş geldin!")));
    f.send(QStringLiteral("a<b"));
    f.send(QStringLiteral("selam"));
    QVERIFY(f.plain().contains(QStringLiteral("a<b")));
    // Three assistant balloons and two learner balloons have been shown by now, yet each missing
    // file is named once.
    QCOMPARE(f.plain().count(QStringLiteral("ballon_robot.html")), 1);
    QCOMPARE(f.plain().count(QStringLiteral("ballon_user.html")), 1);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Nasıl yardımcı olabilirim?"));
}

void tst_ChatBotView::brokenTemplateFallsBack()
{
    PanelFixture f([](TestHome &home) {
        // A template is given two values, the text as {0} and the time as {1}. {2} has nothing to
        // stand for, which makes this one broken.
        home.write(QStringLiteral("Data/HtmlChatbot/ballon_user.html"), "<p style=\"color:red;\">{0} {1} {2}</p>");
        // A byte that is no UTF-8 is dropped, the rest is used.
        home.write(QStringLiteral("Data/HtmlChatbot/ballon_robot.html"), "<p>\xff{0} [{1}] {{ok}}</p>");
    });
    // The welcome fills {0}, the time fills {1}, and the doubled braces around "ok" come out
    // single.
    QVERIFY(f.plain().contains(QStringLiteral("Hoş geldin! [09:05] {ok}")));
    f.send(QStringLiteral("x"));
    f.send(QStringLiteral("y"));
    // Two learner balloons met the broken template, but the note was written once.
    QCOMPARE(f.plain().count(QStringLiteral("şablonu bozuk")), 1);
    QVERIFY(f.plain().contains(QStringLiteral("y")));
}

void tst_ChatBotView::templateFields_data()
{
    // The rows are filled with T as value 0 and 09:05 as value 1.
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("result"); // empty: an error
    QTest::newRow("numbered") << QStringLiteral("<a>{0}|{1}</a>") << QStringLiteral("<a>T|09:05</a>");
    // An empty field takes the next value in turn. Mixing it with numbered fields is refused in
    // the last row, because the turn would then be unclear.
    QTest::newRow("automatic") << QStringLiteral("{}-{}") << QStringLiteral("T-09:05");
    // CSS in a template needs its braces doubled; a single "{color:red}" would be read as a field.
    QTest::newRow("doubled braces") << QStringLiteral("p {{color:red}} {0}") << QStringLiteral("p {color:red} T");
    QTest::newRow("repeat") << QStringLiteral("{1}{1}{0}") << QStringLiteral("09:0509:05T");
    // A lone closing brace is refused just like an unclosed field, so the caller gets a
    // TemplateError and never a half-filled text.
    QTest::newRow("single close") << QStringLiteral("a } {0}") << QString();
    QTest::newRow("unclosed") << QStringLiteral("{0") << QString();
    QTest::newRow("out of range") << QStringLiteral("{2}") << QString();
    QTest::newRow("format option") << QStringLiteral("{0:>5}") << QString();
    QTest::newRow("mixed numbering") << QStringLiteral("{0}{}") << QString();
}

void tst_ChatBotView::templateFields()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, result);
    const QStringList values{QStringLiteral("T"), QStringLiteral("09:05")};
    if (result.isEmpty()) {
        QVERIFY_EXCEPTION_THROWN(balloontext::formatTemplate(tmpl, values), balloontext::TemplateError);
        return;
    }
    QCOMPARE(balloontext::formatTemplate(tmpl, values), result);
    // A value is never read as a field.
    QCOMPARE(balloontext::formatTemplate(QStringLiteral("{0}"), {QStringLiteral("{1}{{")}), QStringLiteral("{1}{{"));
}

void tst_ChatBotView::clearChatPopup()
{
    PanelFixture f;
    f.window.move(10, 20);
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.send(QStringLiteral("döngüler"));
    QVERIFY(!f.panel->frame_userButton->isHidden());
    const int logLines = f.logLines().size();

    // "Vazgeç" only closes.
    const QString before = f.html();
    f.recorder.onPopup = [&](QDialog *popup) {
        QCOMPARE(popup->windowFlags(), Qt::FramelessWindowHint | Qt::Popup);
        QVERIFY(!popup->parentWidget());
        QCOMPARE(popup->width(), 300);
        // The place depends on the popup's own height, which is not fixed here as its width is, so
        // the expected value is worked out from the popup itself.
        QCOMPARE(popup->pos(), QPoint(f.window.x() + f.window.width() - f.panel->width() + 10,
                                      f.window.y() + f.window.height() - 2 * popup->height() + 5 * 60));
        const auto buttons = popup->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        auto *grid = popup->findChild<QGridLayout *>();
        auto *sil = qobject_cast<QPushButton *>(grid->itemAtPosition(0, 0)->widget());
        auto *vazgec = qobject_cast<QPushButton *>(grid->itemAtPosition(0, 1)->widget());
        QCOMPARE(sil->text(), QStringLiteral("Sohbeti Sil"));
        QCOMPARE(vazgec->text(), QStringLiteral("Vazgeç"));
        for (auto *b : buttons) {
            QCOMPARE(b->objectName(), QStringLiteral("chatButton"));
            QCOMPARE(b->minimumSize(), QSize(80, 40));
            QCOMPARE(b->font().pointSize(), 13);
        }
        // The recorder stands in for exec(), so the popup has to be shown here. Otherwise it would
        // be invisible anyway and the check after the click would prove nothing.
        popup->show();
        QTest::mouseClick(vazgec, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
    };
    QTest::mouseClick(f.panel->pushButton_trush, Qt::LeftButton);
    QCOMPARE(f.html(), before);
    QVERIFY(!f.panel->frame_userButton->isHidden());
    // The click on the trash button and the popup could both have moved the focus; afterwards it
    // must be back in the input line.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.panel->lineEdit_sendMessage));

    // "Sohbeti Sil" empties the transcript and hides the buttons; the dialog and the log stay.
    f.recorder.onPopup = [&](QDialog *popup) {
        popup->show();
        // The first button found is "Sohbeti Sil", the one the grid holds in its left cell.
        QTest::mouseClick(popup->findChildren<QPushButton *>().first(), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
    };
    // Called directly instead of through the trash button, since the click itself was covered by
    // the first opening.
    f.panel->trushPopupDialog();
    QCOMPARE(f.plain(), QString());
    QVERIFY(f.panel->frame_userButton->isHidden());
    QCOMPARE(f.panel->parentHeight, 70.0);
    QCOMPARE(f.panel->frame_lineEdit->maximumHeight(), 70);
    QCOMPARE(f.logLines().size(), logLines);
    QVERIFY(f.panel->answerButton);
    // Two openings build two popups.
    QCOMPARE(f.recorder.popups.size(), 2);
    QVERIFY(!f.recorder.popups.first()); // the first was released by the second
}

void tst_ChatBotView::clearChatPopupRunsModally()
{
    PanelFixture f;
    const QString before = f.html();
    bool ran = false;
    UcChatBotView::Services s;
    s.execPopup = [&](QDialog *popup) {
        // The popup runs through the real exec() here, which blocks, so the key press is queued
        // beforehand and arrives from inside its event loop. With the popup as context object, the
        // timer is dropped if the popup is deleted first.
        QTimer::singleShot(0, popup, [&, popup] {
            ran = popup->isVisible();
            // Escape rejects a QDialog and so ends exec(). The transcript must then be unchanged,
            // just as after "Vazgeç".
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        popup->exec();
    };
    // Set after construction, so the welcome was still shown with the recorder's services and
    // played no real sound.
    f.panel->setServices(s);
    f.panel->trushPopupDialog();
    QVERIFY(ran);
    QCOMPARE(f.html(), before);
}

void tst_ChatBotView::resizeObjects_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("buttons");
    QTest::addColumn<QRect>("input");
    QTest::addColumn<QRect>("smile");
    QTest::addColumn<QRect>("trash");
    QTest::addColumn<bool>("errorButtonsKept");
    // The positions follow from the height h: the button area is h - 70 high, the input line
    // starts at h - 65, the smile button at h - 67 and the trash frame at h - 56. For 139 that
    // gives 69, 74, 72 and 83. At 70 no room is left for buttons, and the error buttons are
    // forgotten.
    QTest::newRow("70") << 70.0 << QRect(0, 0, 317, 0) << QRect(5, 5, 307, 55) << QRect(0, 3, 60, 60)
                        << QRect(260, 14, 60, 60) << false;
    QTest::newRow("139") << 139.0 << QRect(0, 0, 317, 69) << QRect(5, 74, 307, 55) << QRect(0, 72, 60, 60)
                         << QRect(260, 83, 60, 60) << true;
    QTest::newRow("173") << 173.0 << QRect(0, 0, 317, 103) << QRect(5, 108, 307, 55) << QRect(0, 106, 60, 60)
                         << QRect(260, 117, 60, 60) << true;
    // Fractions are cut and not rounded: 159.9 - 70 = 89.9 gives 89, and 159.9 - 65 = 94.9 gives
    // 94.
    QTest::newRow("159.9 truncates") << 159.9 << QRect(0, 0, 317, 89) << QRect(5, 94, 307, 55)
                                     << QRect(0, 92, 60, 60) << QRect(260, 103, 60, 60) << true;
}

void tst_ChatBotView::resizeObjects()
{
    QFETCH(double, height);
    QFETCH(QRect, buttons);
    QFETCH(QRect, input);
    QFETCH(QRect, smile);
    QFETCH(QRect, trash);
    QFETCH(bool, errorButtonsKept);
    PanelFixture f;
    // With true as the second argument the new buttons are also listed in errorButtons, which
    // gives the resize something to keep or drop.
    f.panel->createUserButton({QStringLiteral("Evet"), QStringLiteral("Hayır")}, true);
    QCOMPARE(f.panel->errorButtons.size(), 2);
    f.panel->resizeObjects(height);
    // parentHeight keeps the fraction; only the widgets get whole pixels.
    QCOMPARE(f.panel->parentHeight, height);
    QCOMPARE(f.panel->frame_userButton->geometry(), buttons);
    QCOMPARE(f.panel->frame_lineEdit->maximumHeight(), int(height));
    QCOMPARE(f.panel->frame_lineEdit->minimumHeight(), int(height));
    QCOMPARE(f.panel->lineEdit_sendMessage->geometry(), input);
    QCOMPARE(f.panel->pushButton_smile->geometry(), smile);
    QCOMPARE(f.panel->frame_pushButton_trush->geometry(), trash);
    QCOMPARE(!f.panel->errorButtons.isEmpty(), errorButtonsKept);
}

void tst_ChatBotView::resizeKeepsTranscriptBounds()
{
    PanelFixture f;
    f.panel->createUserButton({QStringLiteral("Evet")}, false);
    // Wrong bounds are set on purpose, so that the resize has something to put right.
    f.panel->textEdit_message->setMinimumSize(10, 10);
    f.panel->textEdit_message->setMaximumSize(1000, 1000);
    f.panel->resize(335, 900);
    // The window was never shown, and Qt holds back the resize event of a hidden widget until it
    // is shown. The event is therefore sent by hand.
    QResizeEvent e(QSize(335, 900), QSize(335, 600));
    QApplication::sendEvent(f.panel, &e);
    QCOMPARE(f.panel->textEdit_message->minimumSize(), QSize(300, 200));
    QCOMPARE(f.panel->textEdit_message->maximumSize(), QSize(320, 16777215));
    // characterCount() includes the closing paragraph mark, so the last cursor position is one
    // less. The check says that the cursor stands at the end of the transcript.
    QCOMPARE(f.panel->textEdit_message->textCursor().position(),
             f.panel->textEdit_message->document()->characterCount() - 1);
    QCOMPARE(f.panel->parentHeight, 139.0); // the input row keeps its height
}

void tst_ChatBotView::enableSwitchesTheInputRow()
{
    PanelFixture f;
    f.panel->setChatbotEnable(false);
    QVERIFY(!f.panel->lineEdit_sendMessage->isEnabled());
    QVERIFY(!f.panel->pushButton_smile->isEnabled());
    QVERIFY(!f.panel->pushButton_trush->isEnabled());
    // The fold button and the transcript are not part of the switch, so the conversation can still
    // be read and the panel folded while input is off.
    QVERIFY(f.panel->pushButton_close->isEnabled());
    QVERIFY(f.panel->textEdit_message->isEnabled());
    f.panel->setChatbotEnable(true);
    QVERIFY(f.panel->lineEdit_sendMessage->isEnabled());
    QVERIFY(f.panel->pushButton_smile->isEnabled());
    QVERIFY(f.panel->pushButton_trush->isEnabled());
}

void tst_ChatBotView::clockAndFolders()
{
    PanelFixture f;
    QCOMPARE(f.panel->currentTime(), QStringLiteral("09:05"));
    // The clock is read again on each call and cut to minutes: 21:40:59 gives 21:40 and not 21:41.
    f.recorder.now = QDateTime(QDate(2024, 3, 5), QTime(21, 40, 59));
    QCOMPARE(f.panel->currentTime(), QStringLiteral("21:40"));
    // Both folders end with a slash, so a file name can be appended directly.
    QCOMPARE(f.panel->initHtmlChatbotPaht(), Configuration::getHomeDir() + QStringLiteral("Data/HtmlChatbot/"));
    QCOMPARE(f.panel->initDataPaht(), Configuration::getHomeDir() + QStringLiteral("Data/"));
    QVERIFY(f.panel->initHtmlChatbotPaht().startsWith(f.home.path()));
    // showUserMessage with an empty text adds an empty paragraph.
    const int blocks = f.panel->textEdit_message->document()->blockCount();
    f.panel->showUserMessage(QString());
    QCOMPARE(f.panel->textEdit_message->document()->blockCount(), blocks + 1);
}

// Expands to main(). Qt WebEngine, used by the help view, needs AA_ShareOpenGLContexts set before
// the QApplication exists, and the resources are registered before the test object is made, so
// that the panels find their icons.
CHATPANEL_TEST_MAIN(tst_ChatBotView)
#include "tst_ChatBotView.moc"
