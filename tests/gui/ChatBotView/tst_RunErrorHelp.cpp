// The run-error help: the offer, the walk through the errors with the typing countdown, the
// answer rows, the fix written into the editor that ran (and refused when that is unsafe), the
// escaping of outside text and the chat log of the conversation.
#include "chatpanelfixture.h"

#include <QMovie>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "balloontext.h"
#include "checkError.h"
#include "codeeditor.h"
#include "fixcheck.h"
#include "talvo.h"
#include "replace_emoji.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

#include <nlohmann/json.hpp>

namespace {

Diagnostic diag(int line, const QString &message)
{
    Diagnostic d;
    d.file = QStringLiteral("/tmp/a.py");
    d.severity = QStringLiteral("error");
    d.message = message;
    d.start = {line, 0};
    d.end = {line, 1};
    return d;
}

const QString kOffer3 = QStringLiteral(
    "Yazdığınız kodlarda 3 adet hata bulunmuştur. Hata(ları)nızı öğrenmek ve yardım almak ister misiniz?");
const QString kGoodbye = QStringLiteral("Görüşmek Üzere 😊");
const QString kConfirmation = QStringLiteral("Hatalı satır düzeltildi kodları tekrar çalıştırmayı deneyebilirsin 😊");

// The explanation exactly as the conversation composes it (before the balloon's own escaping).
QString explanation(int no, const QString &description, const QString &suggestion, const QStringList &examples,
                    bool more)
{
    // Without a line to offer the head says so: no empty offer.
    QString s = suggestion.isEmpty()
                    ? QStringLiteral("%1. Hata <br /><br />%2.<br/><p style=\"color:green\">Bu satır için bir "
                                     "düzeltme önerim yok.</p>")
                          .arg(no)
                          .arg(description)
                    : QStringLiteral("%1. Hata <br /><br />%2.<br/><p style=\"color:green\">Bu hatayı düzeltmek için "
                                     "önerimiz şöyle:</p>&#9989;&nbsp; %3 <br/>")
                          .arg(no)
                          .arg(description, suggestion);
    s += QStringLiteral("<p style=\"color:red\">Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri "
                        "inceleyebilirsiniz</p>");
    for (const QString &e : examples)
        s += QStringLiteral("&#9989;&nbsp;") + e + QStringLiteral("<br/>");
    s += more ? QStringLiteral("<br/>Diğer Hata(ları)nızı da görmek ister misiniz?") : QStringLiteral("<br/>");
    return s;
}

class RunFixture : public PanelFixture
{
public:
    explicit RunFixture(const std::function<void(TestHome &)> &prepare = {})
        : PanelFixture(prepare)
    {
        editor = new QsciScintilla(&window);
        editor->setUtf8(true);
        editor->setText(QStringLiteral("a = 1\n\t    x = foo(\nprint(y\nb = 2\n"));
        UcChatBotView::Services s;
        s.suggestFix = [this](const QStringList &text, int line) {
            asked.append(line);
            askedText = text;
            return suggestions.value(line);
        };
        // The made-up suggestions are taken as safe; unsafeSuggestionsAreNotOffered checks the real test.
        s.checkSuggestion = [](const QStringList &, int, const fixcheck::Edit &, const Diagnostic &) { return true; };
        panel->setServices(s);
        suggestions.insert(1, {{QStringLiteral("x = foo()"), QStringLiteral("y = bar(1)")}, QStringLiteral("x = foo()"), {}});
        suggestions.insert(2, {{QStringLiteral("print(y)")}, QStringLiteral("print(y)"), {}});
        suggestions.insert(3, {{}, QString(), {}});
    }
    QStringList lines() const { return editor->text().split(QLatin1Char('\n')); }
    std::optional<bool> start(const DiagnosticVector &errors)
    {
        const std::optional<bool> result = panel->RunErrorMessage(errors, lines(), editor);
        recorder.runPendingOf(200); // the assistant's pause before the offer
        return result;
    }
    // The answer, then the 1 ms start and the three ticks of the countdown.
    void answerAndWait(const QString &caption)
    {
        recorder.runPendingOf(200); // an offer handed over meanwhile is on show first
        QPushButton *b = rowButton(caption);
        QVERIFY2(b, qPrintable(caption));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(recorder.pending.size(), 1);
        QCOMPARE(recorder.pendingDelays.last(), 1);
        recorder.runPending();
        QVERIFY(panel->robottimer->isActive());
        QCOMPARE(panel->robottimer->interval(), 1000);
        for (int i = 0; i < 3; ++i)
            panel->timerTimeout();
        // The suggestion's check runs on a worker and its verdict comes back later.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->checkPending(), 20000);
    }

    QsciScintilla *editor = nullptr;
    QMap<int, FixSuggestion> suggestions;
    QList<int> asked;
    QStringList askedText;
};

// Holds back the deferred deletion of the objects it filters.
class DeletionHold : public QObject
{
public:
    int held = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        ++held;
        return true;
    }
};

// Catches what the code under test writes to standard error.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        if (m_file.open()) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { take(); }
    QString take()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            m_file.seek(0);
            m_text = QString::fromUtf8(m_file.readAll());
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};

DiagnosticVector threeErrors()
{
    return {diag(1, QStringLiteral("\"(\" was not closed")), diag(2, QStringLiteral("Expected expression")),
            diag(3, QStringLiteral("\"b\" is not defined"))};
}

} // namespace

class tst_RunErrorHelp : public QObject
{
    Q_OBJECT

private slots:
    void nothingToOffer();
    void switchedOff();
    void offerUnfoldsAndAsks();
    void walkThroughThreeErrors();
    void captionsByWhatIsLeft_data();
    void captionsByWhatIsLeft();
    void fixWritesOnlyTheFaultyLineAsOneUndoStep();
    void fixKeepsIndentation_data();
    void fixKeepsIndentation();
    void fixRefusedWhenLineChanged();
    void fixRefusedWhenEditorClosed();
    void fixWhileErrorsRemainEndsTheHelp();
    void outsideTextIsEscaped();
    void oneFullStopAfterTheText();
    void typedAnswers();
    void focusAfterAnswersAndExplanations();
    void secondYesDuringCountdownGivesOneExplanation();
    void noAtAnyPointSaysGoodbye();
    void staleRowClicksAreIgnored();
    void buttonsClearKeepsCountdown();
    void lineOutsideTextHasNoSuggestion();
    void noLineNoOfferHead_data();
    void noLineNoOfferHead();
    void engineFailureStillExplains();
    void failuresSayWhere_data();
    void failuresSayWhere();
    void unsafeSuggestionsAreNotOffered_data();
    void unsafeSuggestionsAreNotOffered();
    void slowCheckKeepsWindowAnswering();
    void whileTheFixIsChecked_data();
    void whileTheFixIsChecked();
    void panelGoneWhileTheFixIsChecked();
    void runHandedOverDuringTheTypingPause();
    void conversationLog();
    void handOverFromTheMainWindow();
    void realEngineSuggestion();
    void realWalkWithTheRealCheck_data();
    void realWalkWithTheRealCheck();
    void runRowsProposalReachesTheEditor_data();
    void runRowsProposalReachesTheEditor();
    void aMovedLineShowsItsDepth();
    void examplesAreShownOnce();
    void panelOfTheMainWindow();
    void controlEscapes_data();
    void controlEscapes();
};

void tst_RunErrorHelp::nothingToOffer()
{
    RunFixture f;
    const QString before = f.html();
    QVERIFY(!f.start({}));
    QCOMPARE(f.html(), before);
    QVERIFY(f.panel->walk().runErrors.empty());
}

void tst_RunErrorHelp::switchedOff()
{
    RunFixture f([](TestHome &home) {
        PanelFixture::setSetting(home, QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), QStringLiteral("False"));
    });
    const QString before = f.html();
    QVERIFY(!f.start(threeErrors()));
    QCOMPARE(f.html(), before);
    QVERIFY(f.panel->walk().runErrors.empty());
    QVERIFY(f.panel->errorButtons.isEmpty());
}

void tst_RunErrorHelp::offerUnfoldsAndAsks()
{
    RunFixture f;
    f.panel->closeForm();
    const DiagnosticVector errors = threeErrors();
    const std::optional<bool> result = f.start(errors);
    QVERIFY(result);
    QVERIFY(*result);
    QVERIFY(!f.panel->isHidden());
    QCOMPARE(f.panel->robot_message, kOffer3);
    QVERIFY(f.plain().contains(kOffer3));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
    QCOMPARE(f.panel->errorButtons.size(), 2);
    QCOMPARE(f.panel->parentHeight, 139.0);
    QVERIFY(!f.panel->answerButton);
    // The pause before the offer is a timer: the window never sleeps.
    QVERIFY(f.recorder.sleeps.isEmpty());
    QCOMPARE(f.recorder.pauses, 1);
    QCOMPARE(f.panel->walk().errorNo, 1);
    QCOMPARE(f.panel->walk().line, 1);
    QCOMPARE(f.panel->walk().runErrors.size(), size_t(3));
    QCOMPARE(errors.size(), size_t(3)); // the caller's list stays
    QCOMPARE(f.logLines().last(),
             QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Ro-Bot   : Yazdiginiz kodlarda 3 adet hata "
                            "bulunmustur. Hata(lari)nizi ogrenmek ve yardim almak ister misiniz?"));
    // An unfolded panel gives false.
    QCOMPARE(*f.start(errors), false);
}

void tst_RunErrorHelp::walkThroughThreeErrors()
{
    RunFixture f;
    const QStringList captured = f.lines();
    f.start(threeErrors());

    f.answerAndWait(QStringLiteral("Evet"));
    QCOMPARE(f.asked, QList<int>{1});
    QCOMPARE(f.askedText, captured);
    QCOMPARE(f.recorder.eventWaits, QList<int>{50});
    QCOMPARE(f.panel->robot_message,
             explanation(1, QStringLiteral("\"(\" was not closed"),
                         QStringLiteral("x = foo()"), {QStringLiteral("x = foo()"), QStringLiteral("y = bar(1)")}, true));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır"), UcChatBotView::fixedBtnTxt,
                                        UcChatBotView::noFixedBtnTxt}));
    QCOMPARE(f.panel->parentHeight, 173.0 + f.wrapExtra());
    QCOMPARE(f.panel->walk().trueData, QStringLiteral("x = foo()"));
    // The typing picture is gone, the still robot back.
    QVERIFY(!f.panel->label_robot->movie());
    QCOMPARE(f.panel->label_robot->styleSheet(), QStringLiteral("image: url(:/icon/images/robot.png);"));
    QVERIFY(!f.panel->robottimer->isActive());

    // Keeping the line goes on like "Evet".
    f.answerAndWait(UcChatBotView::noFixedBtnTxt);
    QCOMPARE(f.asked, (QList<int>{1, 2}));
    QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("2. Hata <br /><br />Expected expression.<br/>")));
    QVERIFY(f.panel->robot_message.endsWith(QStringLiteral("<br/>Diğer Hata(ları)nızı da görmek ister misiniz?")));

    f.answerAndWait(QStringLiteral("Evet"));
    QCOMPARE(f.asked, (QList<int>{1, 2, 3}));
    QCOMPARE(f.panel->robot_message,
             explanation(3, QStringLiteral("\"b\" is not defined"), QString(), {}, false));
    // The last error without a suggestion: no row at all.
    QVERIFY(f.panel->frame_userButton->isHidden());
    QVERIFY(f.panel->errorButtons.isEmpty());
    QCOMPARE(f.panel->walk().errorNo, 4);
    QCOMPARE(f.plain().count(QRegularExpression(QStringLiteral("\\d\\. Hata "))), 3);
    QCOMPARE(f.editor->text(), captured.join(QLatin1Char('\n')));
}

void tst_RunErrorHelp::captionsByWhatIsLeft_data()
{
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<double>("height");
    const QString fix = UcChatBotView::fixedBtnTxt;
    const QString keep = UcChatBotView::noFixedBtnTxt;
    QTest::newRow("more, suggestion") << true << QStringLiteral("x = 1")
                                      << QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır"), fix, keep} << 173.0;
    QTest::newRow("more, none") << true << QString() << QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}
                                << 139.0;
    QTest::newRow("last, suggestion") << false << QStringLiteral("x = 1") << QStringList{fix, keep} << 139.0;
    QTest::newRow("last, none") << false << QString() << QStringList() << 70.0;
}

void tst_RunErrorHelp::captionsByWhatIsLeft()
{
    QFETCH(bool, more);
    QFETCH(QString, suggestion);
    QFETCH(QStringList, captions);
    QFETCH(double, height);
    RunFixture f;
    f.suggestions[1] = {{}, suggestion, {}};
    DiagnosticVector errors{diag(1, QStringLiteral("hata"))};
    if (more)
        errors.push_back(diag(2, QStringLiteral("ikinci")));
    f.start(errors);
    f.answerAndWait(QStringLiteral("Evet"));
    // Without a row the area is hidden (the old buttons stay in it until the next row).
    QCOMPARE(f.panel->frame_userButton->isHidden(), captions.isEmpty());
    if (!captions.isEmpty())
        QCOMPARE(f.rowTexts(), captions);
    QCOMPARE(f.panel->parentHeight, height + f.wrapExtra());
}

void tst_RunErrorHelp::fixWritesOnlyTheFaultyLineAsOneUndoStep()
{
    RunFixture f;
    f.start({diag(1, QStringLiteral("\"(\" was not closed"))});
    f.answerAndWait(QStringLiteral("Evet"));
    // The learner edits another line after the run: that edit stays.
    f.editor->setSelection(3, 0, 3, 5);
    f.editor->replaceSelectedText(QStringLiteral("b = 3"));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(), QStringLiteral("a = 1\n\t    x = foo()\nprint(y\nb = 3\n"));
    QVERIFY(f.editor->isModified());
    QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kConfirmation));
    QVERIFY(f.panel->frame_userButton->isHidden());
    // One undo takes the fix back, the next the learner's own edit.
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("a = 1\n\t    x = foo(\nprint(y\nb = 3\n"));
    f.editor->undo();
    QCOMPARE(f.editor->text(), QStringLiteral("a = 1\n\t    x = foo(\nprint(y\nb = 2\n"));
}

void tst_RunErrorHelp::fixKeepsIndentation_data()
{
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("written");
    QTest::newRow("tab and spaces") << QStringLiteral("\t    x = foo(") << QStringLiteral("x = foo()")
                                    << QStringLiteral("\t    x = foo()");
    QTest::newRow("blank line") << QString() << QStringLiteral("pass") << QStringLiteral("pass");
    QTest::newRow("white space only") << QStringLiteral("  \t") << QStringLiteral("pass") << QStringLiteral("  \tpass");
    QTest::newRow("special characters unescaped") << QStringLiteral("print(\"<a & b>\"")
                                                  << QStringLiteral("print(\"<a & b>\")")
                                                  << QStringLiteral("print(\"<a & b>\")");
    QTest::newRow("outside the BMP") << QStringLiteral("  s = \"\U0001F600\"\"") << QStringLiteral("s = \"\U0001F600\"")
                                     << QStringLiteral("  s = \"\U0001F600\"");
    QTest::newRow("suggestion's own indent not doubled") << QStringLiteral("    y =") << QStringLiteral("    y = 1 ")
                                                          << QStringLiteral("    y = 1");
}

void tst_RunErrorHelp::fixKeepsIndentation()
{
    QFETCH(QString, faulty);
    QFETCH(QString, suggestion);
    QFETCH(QString, written);
    RunFixture f;
    f.editor->setText(QStringLiteral("ilk\n") + faulty + QStringLiteral("\nson"));
    f.suggestions[1] = {{}, suggestion, {}};
    f.start({diag(1, QStringLiteral("hata"))});
    f.answerAndWait(QStringLiteral("Evet"));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(), QStringLiteral("ilk\n") + written + QStringLiteral("\nson"));
}

void tst_RunErrorHelp::fixRefusedWhenLineChanged()
{
    RunFixture f;
    f.start({diag(1, QStringLiteral("hata"))});
    f.answerAndWait(QStringLiteral("Evet"));
    // The faulty line itself was changed after the run.
    f.editor->setSelection(1, 5, 1, 6);
    f.editor->replaceSelectedText(QStringLiteral("z"));
    const QString edited = f.editor->text();
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(), edited);
    QVERIFY(f.panel->robot_message.contains(QStringLiteral("değiştirilmiş")));
    QVERIFY(f.panel->frame_userButton->isHidden());

    // Lines removed so the faulty line no longer exists.
    RunFixture g;
    g.start({diag(3, QStringLiteral("hata"))});
    g.suggestions[3] = {{}, QStringLiteral("b = 2"), {}};
    g.answerAndWait(QStringLiteral("Evet"));
    g.editor->setText(QStringLiteral("a = 1"));
    QTest::mouseClick(g.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(g.editor->text(), QStringLiteral("a = 1"));
    QVERIFY(g.panel->robot_message.contains(QStringLiteral("değiştirilmiş")));
}

void tst_RunErrorHelp::fixRefusedWhenEditorClosed()
{
    RunFixture f;
    f.start({diag(1, QStringLiteral("hata")), diag(2, QStringLiteral("iki"))});
    delete f.editor; // the tab closed before the help reached its line
    f.answerAndWait(QStringLiteral("Evet"));
    QCOMPARE(f.asked, QList<int>{1}); // the captured text still explains the error
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QVERIFY(f.panel->robot_message.contains(QStringLiteral("sekme kapatılmış")));
    QVERIFY(f.panel->frame_userButton->isHidden());
}

void tst_RunErrorHelp::fixWhileErrorsRemainEndsTheHelp()
{
    RunFixture f;
    f.start(threeErrors());
    f.answerAndWait(QStringLiteral("Evet"));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kConfirmation));
    QVERIFY(f.recorder.pending.isEmpty());
    QVERIFY(!f.panel->robottimer->isActive());
    QCOMPARE(f.panel->walk().runErrors.size(), size_t(2)); // kept until the next run's offer
    QCOMPARE(f.plain().count(QRegularExpression(QStringLiteral("\\d\\. Hata "))), 1);
}

void tst_RunErrorHelp::outsideTextIsEscaped()
{
    RunFixture f;
    f.suggestions[1] = {{QStringLiteral("if a < b and c > d: pass"), QStringLiteral("s = 'x' & \"y\"")},
                        QStringLiteral("print(\"<a & b>\")"), {}};
    f.start({diag(1, QStringLiteral("<module> & <b>kalın</b> {0} 'x'"))});
    f.answerAndWait(QStringLiteral("Evet"));
    const QString plain = f.plain();
    QVERIFY2(plain.contains(QStringLiteral("<module> & <b>kalın</b> {0} 'x'.")), qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("print(\"<a & b>\")")));
    QVERIFY(plain.contains(QStringLiteral("if a < b and c > d: pass")));
    QVERIFY(plain.contains(QStringLiteral("s = 'x' & \"y\"")));
    QVERIFY(f.panel->robot_message.contains(QStringLiteral("print(&quot;&lt;a &amp; b&gt;&quot;)")));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(), QStringLiteral("a = 1\n\t    print(\"<a & b>\")\nprint(y\nb = 2\n"));
}

// The explainer's sentences end with their own full stop; the head adds one after the text.
void tst_RunErrorHelp::oneFullStopAfterTheText()
{
    RunFixture f;
    f.start({diag(1, QStringLiteral("Metne sayı eklenemez: str(1) yazın."))});
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY2(f.plain().contains(QStringLiteral("str(1) yazın.")), qPrintable(f.plain()));
    QVERIFY2(!f.plain().contains(QStringLiteral("yazın..")), qPrintable(f.plain()));
}

void tst_RunErrorHelp::typedAnswers()
{
    {
        // EVET in capitals on the offer's row works like the button, shown as typed.
        RunFixture f;
        f.start(threeErrors());
        f.send(QStringLiteral("EVET"));
        QCOMPARE(f.recorder.pending.size(), 1);
        QCOMPARE(f.panel->user_message, QStringLiteral("EVET"));
        QVERIFY(!f.panel->errorButtons.value(0)->isEnabled());
        QVERIFY(!f.panel->errorButtons.value(1)->isEnabled());
        f.recorder.runPending();
        for (int i = 0; i < 3; ++i)
            f.panel->timerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 20000);
        // On the four-button row a typed answer goes to the chat engines.
        f.send(QStringLiteral("evet"));
        QVERIFY(f.recorder.pending.isEmpty());
        QVERIFY(f.panel->errorButtons.isEmpty()); // the engine's answer had no buttons
        QVERIFY(f.panel->frame_userButton->isHidden());
    }
    {
        // HAYIR folds the Turkish way to "hayır": the answer, shown as typed.
        RunFixture f;
        f.start(threeErrors());
        f.send(QStringLiteral("HAYIR"));
        QCOMPARE(f.panel->user_message, QStringLiteral("HAYIR"));
        QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kGoodbye));
        QVERIFY(f.panel->frame_userButton->isHidden());
        // With the row gone a typed "evet" is an ordinary message.
        f.send(QStringLiteral("evet"));
        QVERIFY(f.recorder.pending.isEmpty());
    }
    {
        // The last error's row is one line as packed, also where its texts wrap for the font: a
        // typed answer counts there.
        RunFixture f;
        f.start({diag(1, QStringLiteral("hata"))});
        f.answerAndWait(QStringLiteral("Evet"));
        QCOMPARE(f.rowTexts(), (QStringList{UcChatBotView::fixedBtnTxt, UcChatBotView::noFixedBtnTxt}));
        f.send(QStringLiteral("hayır"));
        QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kGoodbye));
        QVERIFY(f.panel->frame_userButton->isHidden());
    }
    {
        RunFixture f;
        f.start(threeErrors());
        f.send(QStringLiteral("Hayır"));
        QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kGoodbye));
        // The typed answer is logged by the answer and once more by the input line.
        const QStringList log = f.logLines();
        QCOMPARE(log.at(log.size() - 1), log.at(log.size() - 3));
    }
}

void tst_RunErrorHelp::focusAfterAnswersAndExplanations()
{
    RunFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QLineEdit *input = f.panel->lineEdit_sendMessage;
    f.editor->setFocus();
    QVERIFY(f.editor->hasFocus());
    // The offer after a run leaves the learner in the editor.
    f.start(threeErrors());
    QVERIFY(f.editor->hasFocus());
    // An answer by button: the input line has the focus again, and the explanation keeps it.
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("1. Hata")));
    QVERIFY(input->hasFocus());
    // Gone back to the editor during the countdown: the explanation does not take the focus.
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    QVERIFY(input->hasFocus());
    f.editor->setFocus();
    QVERIFY(f.editor->hasFocus());
    f.recorder.runPending();
    for (int i = 0; i < 3; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 20000);
    QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("2. Hata")));
    QVERIFY(f.editor->hasFocus());
    // The answer that ends the help gives the focus to the input line.
    QTest::mouseClick(f.rowButton(QStringLiteral("Hayır")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kGoodbye));
    QVERIFY(input->hasFocus());
}

void tst_RunErrorHelp::secondYesDuringCountdownGivesOneExplanation()
{
    RunFixture f;
    f.start(threeErrors());
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    f.recorder.runPending();
    f.panel->timerTimeout();
    QCOMPARE(f.panel->answertime, 2);
    f.send(QStringLiteral("evet")); // the row is still the offer's, one line high
    f.recorder.runPending();
    QCOMPARE(f.panel->answertime, 3);
    for (int i = 0; i < 5; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 20000);
    QCOMPARE(f.plain().count(QStringLiteral("1. Hata")), 1);
    QVERIFY(!f.plain().contains(QStringLiteral("2. Hata")));
    QCOMPARE(f.asked, QList<int>{1});
}

void tst_RunErrorHelp::noAtAnyPointSaysGoodbye()
{
    RunFixture f;
    f.start(threeErrors());
    QTest::mouseClick(f.rowButton(QStringLiteral("Hayır")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kGoodbye));
    QVERIFY(f.panel->frame_userButton->isHidden());
    QVERIFY(f.recorder.pending.isEmpty());

    RunFixture g;
    g.start(threeErrors());
    g.answerAndWait(QStringLiteral("Evet"));
    QTest::mouseClick(g.rowButton(QStringLiteral("Hayır")), Qt::LeftButton);
    QCOMPARE(g.panel->robot_message, chat::replaceToEmoji(kGoodbye));

    // Keeping the line of the last error ends the help too.
    RunFixture h;
    h.start({diag(1, QStringLiteral("tek"))});
    h.answerAndWait(QStringLiteral("Evet"));
    QTest::mouseClick(h.rowButton(UcChatBotView::noFixedBtnTxt), Qt::LeftButton);
    QCOMPARE(h.panel->robot_message, chat::replaceToEmoji(kGoodbye));
    QVERIFY(h.recorder.pending.isEmpty());
}

void tst_RunErrorHelp::staleRowClicksAreIgnored()
{
    RunFixture f;
    f.start(threeErrors());
    f.answerAndWait(QStringLiteral("Evet"));
    QPointer<QPushButton> oldFix = f.rowButton(UcChatBotView::fixedBtnTxt);
    QPointer<QPushButton> oldNo = f.rowButton(QStringLiteral("Hayır"));
    // The next explanation comes back through the event loop, which would carry out the old
    // row's deferred deletion at once: it is held back, as when clicks wait in the same batch.
    DeletionHold hold;
    oldFix->installEventFilter(&hold);
    oldNo->installEventFilter(&hold);
    // During the typing the fix button of the row on show still works; here it keeps the line.
    f.answerAndWait(UcChatBotView::noFixedBtnTxt);
    QVERIFY(oldFix);
    QVERIFY(hold.held > 0); // the row was replaced
    const QString editorText = f.editor->text();
    const QString html = f.html();
    oldFix->click(); // a button of the replaced row, not yet deleted
    QCOMPARE(f.editor->text(), editorText);
    QCOMPARE(f.html(), html);
    QCOMPARE(f.panel->walk().trueData, QStringLiteral("print(y)"));
    // The going-on step disables only buttons of the row on show.
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    QVERIFY(oldNo);
    QVERIFY(!oldNo->isEnabled()); // disabled by its own row's answer earlier
    QVERIFY(!f.rowButton(QStringLiteral("Evet"))->isEnabled());
    QVERIFY(f.rowButton(UcChatBotView::fixedBtnTxt)->isEnabled());
    oldFix->removeEventFilter(&hold);
    oldFix->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldFix);
}

void tst_RunErrorHelp::buttonsClearKeepsCountdown()
{
    RunFixture f;
    f.start(threeErrors());
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    f.recorder.runPending();
    f.panel->setChatbotEnable(false);
    f.panel->ErrorButtonsClear();
    QVERIFY(f.plain().contains(QStringLiteral("adet hata")));
    QVERIFY(f.panel->errorButtons.isEmpty());
    QVERIFY(f.panel->lineEdit_sendMessage->isEnabled());
    f.panel->ErrorButtonsClear(true);
    QCOMPARE(f.plain(), QString());
    QVERIFY(f.panel->robottimer->isActive());
    for (int i = 0; i < 3; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 20000);
    QVERIFY(f.plain().contains(QStringLiteral("1. Hata")));
    QVERIFY(!f.panel->errorButtons.isEmpty());
    // After "Sohbeti Sil" a typed "evet" is an ordinary message.
    f.recorder.onPopup = [](QDialog *popup) { popup->findChildren<QPushButton *>().first()->click(); };
    f.panel->trushPopupDialog();
    QVERIFY(f.panel->errorButtons.isEmpty());
    f.send(QStringLiteral("evet"));
    QVERIFY(f.recorder.pending.isEmpty());
}

void tst_RunErrorHelp::lineOutsideTextHasNoSuggestion()
{
    RunFixture f;
    f.start({diag(-1, QStringLiteral("eksi")), diag(99, QStringLiteral("uzak"))});
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(f.asked.isEmpty());
    QVERIFY(f.plain().contains(QStringLiteral("eksi.")));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(f.plain().contains(QStringLiteral("uzak.")));
    QVERIFY(f.panel->frame_userButton->isHidden());
}

void tst_RunErrorHelp::noLineNoOfferHead_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("no candidate") << 0;
    QTest::newRow("the engine failed") << 2;
    QTest::newRow("a line outside the text") << 3;
}

void tst_RunErrorHelp::noLineNoOfferHead()
{
    // Whatever the road to no line, the explanation never offers an empty one.
    QFETCH(int, how);
    RunFixture f;
    f.suggestions[1] = {{}, QString(), {}};
    UcChatBotView::Services s;
    s.suggestFix = [&f](const QStringList &, int line) { return f.suggestions.value(line); };
    if (how == 2)
        s.suggestFix = [](const QStringList &, int) -> FixSuggestion { throw checkError::Failure("okunamadı"); };
    f.panel->setServices(s);
    f.start({diag(how == 3 ? 99 : 1, QStringLiteral("bozuk"))});
    f.answerAndWait(QStringLiteral("Evet"));
    const QString shown = f.panel->robot_message;
    QVERIFY2(shown.startsWith(QStringLiteral("1. Hata")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("önerimiz şöyle")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Bu satır için bir düzeltme önerim yok.")), qPrintable(shown));
    QVERIFY(f.panel->walk().trueData.isEmpty());
    QVERIFY(!f.rowButton(UcChatBotView::fixedBtnTxt));
}

void tst_RunErrorHelp::engineFailureStillExplains()
{
    RunFixture f;
    UcChatBotView::Services s;
    s.suggestFix = [](const QStringList &, int) -> FixSuggestion { throw checkError::Failure("okunamadı"); };
    f.panel->setServices(s);
    f.start({diag(1, QStringLiteral("bir")), diag(2, QStringLiteral("iki"))});
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(f.plain().contains(QStringLiteral("1. Hata")));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
    QCOMPARE(f.panel->walk().errorNo, 2);
    QCOMPARE(f.panel->walk().runErrors.size(), size_t(1));
}

namespace {
// Where a failure in the chat panel is met.
enum class FailingPart { Slot, FixSearch, TypingPause };
} // namespace

void tst_RunErrorHelp::failuresSayWhere_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("line");
    QTest::newRow("a button's slot")
        << int(FailingPart::Slot)
        << QStringLiteral("src/Components/ChatBotView/chatbotview\\.cpp:\\d+: btnTrushClicked: açılamadı");
    QTest::newRow("the fix search")
        << int(FailingPart::FixSearch)
        << QStringLiteral("src/Components/ChatBotView/chatbotview_runerror\\.cpp:\\d+: Öneri bulunamadı: okunamadı");
    QTest::newRow("the typing pause")
        << int(FailingPart::TypingPause)
        << QStringLiteral("src/Components/ChatBotView/chatbotview_runerror\\.cpp:\\d+: durdu");
}

void tst_RunErrorHelp::failuresSayWhere()
{
    // A failure the panel catches names its file and line for the developer, as every other
    // caught failure of the program does.
    QFETCH(int, part);
    QFETCH(QString, line);
    RunFixture f;
    UcChatBotView::Services s;
    if (FailingPart(part) == FailingPart::FixSearch)
        s.suggestFix = [](const QStringList &, int) -> FixSuggestion { throw checkError::Failure("okunamadı"); };
    if (FailingPart(part) == FailingPart::TypingPause)
        s.processEvents = [](int) { throw std::runtime_error("durdu"); };
    f.panel->setServices(s);
    f.recorder.onPopup = [](QDialog *) { throw std::runtime_error("açılamadı"); };
    StderrCapture captured;
    if (FailingPart(part) == FailingPart::Slot) {
        QTest::mouseClick(f.panel->pushButton_trush, Qt::LeftButton);
        QCOMPARE(f.recorder.popups.size(), 1);
    } else {
        f.start(threeErrors());
        QPushButton *yes = f.rowButton(QStringLiteral("Evet"));
        QVERIFY(yes);
        QTest::mouseClick(yes, Qt::LeftButton);
        f.recorder.runPending();
        for (int i = 0; i < 3 && f.panel->robottimer->isActive(); ++i)
            f.panel->timerTimeout();
    }
    const QString text = captured.take();
    QVERIFY2(QRegularExpression(QStringLiteral("(^|\\n)") + line + QStringLiteral("\\n")).match(text).hasMatch(),
             qPrintable(text));
}

void tst_RunErrorHelp::unsafeSuggestionsAreNotOffered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<bool>("offered");
    // Every word of the line kept, but the program would not compile.
    QTest::newRow("does not compile") << "a = 1\ntopla(5\n" << "topla(, 5)" << false;
    QTest::newRow("does not compile (2)") << "a = 1\nalan_hesapla(4 6\n" << "= . alan_hesapla(4 , 6)" << false;
    QTest::newRow("erases the string") << "a = 1\nprint(\"merhaba)\n" << "print(\"\")" << false;
    QTest::newRow("erases a number") << "a = 1\nx = topla(1, 5\n" << "x = topla(1, )" << false;
    QTest::newRow("a sound fix") << "a = 1\nx = topla(1, 5\n" << "x = topla(1, 5)" << true;
    // Compiles and keeps every word, but means something else.
    QTest::newRow("an operator replaced") << "a = 1\nx = a ++ 5\n" << "x = a - 5" << false;
    QTest::newRow("a call put in print") << "a = 1\ntopla(1, 5\n" << "print(topla(1, 5))" << false;
}

void tst_RunErrorHelp::slowCheckKeepsWindowAnswering()
{
    // The check waits for the GUI thread to answer; a check on the GUI thread, or one that blocks
    // it, would never see the answer and the suggestion would not come.
    RunFixture f;
    std::atomic<bool> started{false};
    std::atomic<bool> answered{false};
    QString seenMessage;
    UcChatBotView::Services s;
    s.checkSuggestion = [&](const QStringList &, int, const fixcheck::Edit &, const Diagnostic &finding) {
        seenMessage = finding.message;
        started = true;
        for (int i = 0; i < 6000 && !answered; ++i)
            QThread::msleep(10);
        return bool(answered);
    };
    f.panel->setServices(s);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (started)
            answered = true;
    });
    tick.start(10);
    f.start(threeErrors());
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(answered);
    QCOMPARE(seenMessage, QStringLiteral("\"(\" was not closed"));
    QCOMPARE(f.panel->walk().trueData, QStringLiteral("x = foo()"));
    QVERIFY(f.plain().contains(QStringLiteral("1. Hata")));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır"), UcChatBotView::fixedBtnTxt,
                                        UcChatBotView::noFixedBtnTxt}));
}

namespace {

// What happens while the fix check of an explanation runs.
enum class DuringCheck { SecondRunReports, LineDeletedAndSecondRunReports, LearnerEdits, FixOfTheRowOnShow };

// Suggestions by what the line reads, so that each run's line gets its own.
FixSuggestion suggestionByLine(const QStringList &text, int line)
{
    const QString faulty = text.value(line).trimmed();
    if (faulty.startsWith(QLatin1String("x = foo(")))
        return {{}, QStringLiteral("x = foo()"), {}};
    if (faulty.startsWith(QLatin1String("print(y")))
        return {{}, QStringLiteral("print(y)"), {}};
    return {};
}

} // namespace

void tst_RunErrorHelp::whileTheFixIsChecked_data()
{
    QTest::addColumn<int>("during");
    QTest::newRow("a second run reports") << int(DuringCheck::SecondRunReports);
    QTest::newRow("a line deleted, then a second run reports") << int(DuringCheck::LineDeletedAndSecondRunReports);
    QTest::newRow("the learner edits another line") << int(DuringCheck::LearnerEdits);
    QTest::newRow("the fix of the row on show") << int(DuringCheck::FixOfTheRowOnShow);
}

void tst_RunErrorHelp::whileTheFixIsChecked()
{
    // The check of a suggestion takes seconds; what happens meanwhile must not give one run's (or
    // one error's) fix to another's line, nor lose the newer run's errors.
    QFETCH(int, during);
    const DuringCheck what = DuringCheck(during);
    RunFixture f;
    // None of the panel's "cannot happen" checks fails on the way.
    StderrCapture captured;
    const QString first = QStringLiteral("a = 1\nx = foo(\nprint(y\nb = 2\n");
    f.editor->setText(first);
    std::atomic<int> checking{0};
    std::atomic<bool> release{false};
    UcChatBotView::Services s;
    s.suggestFix = suggestionByLine;
    s.checkSuggestion = [&](const QStringList &, int, const fixcheck::Edit &, const Diagnostic &) {
        ++checking;
        for (int i = 0; i < 20000 && !release; ++i)
            QThread::msleep(1);
        return true;
    };
    f.panel->setServices(s);
    const DiagnosticVector firstRun{diag(1, QStringLiteral("\"(\" was not closed")),
                                    diag(2, QStringLiteral("ikinci hata"))};
    f.start(firstRun);

    int checkedExplanation = 1;
    if (what == DuringCheck::FixOfTheRowOnShow) {
        // The first explanation is on show; the check of the second runs while its row still offers
        // the first error's fix.
        release = true;
        f.answerAndWait(QStringLiteral("Evet"));
        QCOMPARE(f.panel->walk().trueData, QStringLiteral("x = foo()"));
        release = false;
        checkedExplanation = 2;
    }
    const DiagnosticVector secondRun{diag(1, QStringLiteral("ikinci çalıştırmanın hatası"))};
    QString expectedText = first;
    bool acted = false;
    QTimer act;
    QObject::connect(&act, &QTimer::timeout, [&] {
        if (acted || checking < checkedExplanation)
            return;
        acted = true;
        switch (what) {
        case DuringCheck::SecondRunReports:
            // Run again with line 1 commented out: its error is on line 2 now.
            f.editor->setText(QStringLiteral("a = 1\n# x = foo(\nprint(y\nb = 2\n"));
            f.panel->offerRunErrorHelp({diag(2, QStringLiteral("ikinci çalıştırmanın hatası"))}, f.editor);
            break;
        case DuringCheck::LineDeletedAndSecondRunReports:
            // Line 1 deleted: the second run's faulty line "print(y" is now line 1.
            f.editor->setText(QStringLiteral("a = 1\nprint(y\nb = 2\n"));
            f.panel->offerRunErrorHelp(secondRun, f.editor);
            break;
        case DuringCheck::LearnerEdits:
            f.editor->setSelection(3, 0, 3, 5);
            f.editor->replaceSelectedText(QStringLiteral("b = 3"));
            break;
        case DuringCheck::FixOfTheRowOnShow:
            QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
            break;
        }
        expectedText = f.editor->text();
        release = true;
    });
    act.start(5);
    if (what == DuringCheck::FixOfTheRowOnShow) {
        QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
        f.recorder.runPending();
        for (int i = 0; i < 3; ++i)
            f.panel->timerTimeout();
    } else {
        f.answerAndWait(QStringLiteral("Evet"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(acted, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(fixcheck::liveChecks(), 0, 20000);
    act.stop();
    QCOMPARE(f.editor->text(), expectedText);

    switch (what) {
    case DuringCheck::SecondRunReports:
    case DuringCheck::LineDeletedAndSecondRunReports: {
        // The first run's verdict is dropped: its suggestion is never offered, and the second run's
        // offer stays on show with its error still to explain.
        QVERIFY2(!f.plain().contains(QStringLiteral("x = foo()")), qPrintable(f.plain()));
        QVERIFY(!f.plain().contains(QStringLiteral("1. Hata")));
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
        QCOMPARE(f.panel->walk().runErrors.size(), size_t(1));
        QVERIFY(f.panel->walk().trueData.isEmpty());
        // The learner answers the second offer: its own error, its own line.
        f.answerAndWait(QStringLiteral("Evet"));
        QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("1. Hata <br /><br />ikinci çalıştırmanın hatası.")));
        QCOMPARE(f.panel->walk().trueData, QStringLiteral("print(y)"));
        QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
        QString fixed = expectedText;
        fixed.replace(QStringLiteral("print(y\n"), QStringLiteral("print(y)\n"));
        QCOMPARE(f.editor->text(), fixed);
        break;
    }
    case DuringCheck::LearnerEdits:
        // The verdict was for a text the editor no longer holds: explained, no fix offered.
        QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("1. Hata")));
        QVERIFY(f.panel->robot_message.contains(QStringLiteral("değiştirildiği için")));
        QVERIFY(f.panel->walk().trueData.isEmpty());
        QVERIFY(!f.rowTexts().contains(UcChatBotView::fixedBtnTxt));
        QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
        break;
    case DuringCheck::FixOfTheRowOnShow:
        // The first error's fix went onto the first error's line; the conversation ended there and
        // the second explanation does not come after the confirmation.
        QCOMPARE(f.editor->text(), QStringLiteral("a = 1\nx = foo()\nprint(y\nb = 2\n"));
        QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kConfirmation));
        QVERIFY(!f.plain().contains(QStringLiteral("2. Hata")));
        break;
    }
    // The robot types no more.
    QVERIFY(!f.panel->label_robot->movie());
    const QString said = captured.take();
    QVERIFY2(!said.contains(QStringLiteral("check failed")), qPrintable(said));
}

void tst_RunErrorHelp::panelGoneWhileTheFixIsChecked()
{
    RunFixture f;
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    UcChatBotView::Services s;
    s.checkSuggestion = [&](const QStringList &, int, const fixcheck::Edit &, const Diagnostic &) {
        started = true;
        for (int i = 0; i < 20000 && !release; ++i)
            QThread::msleep(1);
        return true;
    };
    f.panel->setServices(s);
    f.start(threeErrors());
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    f.recorder.runPending();
    for (int i = 0; i < 3; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(started, 20000);
    delete f.panel;
    f.panel = nullptr;
    release = true;
    QTRY_COMPARE_WITH_TIMEOUT(fixcheck::liveChecks(), 0, 20000);
    QCOMPARE(f.editor->text(), QStringLiteral("a = 1\n\t    x = foo(\nprint(y\nb = 2\n"));
}

void tst_RunErrorHelp::runHandedOverDuringTheTypingPause()
{
    // The pause lets events through; a run that reports in it has its own offer, which the
    // learner has not answered yet: the first run's countdown does not go on into it.
    RunFixture f;
    UcChatBotView::Services s;
    bool handedOver = false;
    s.processEvents = [&f, &handedOver](int) {
        if (handedOver)
            return;
        handedOver = true;
        f.editor->setText(QStringLiteral("a = 1\nprint(y\n"));
        f.panel->offerRunErrorHelp({diag(1, QStringLiteral("ikinci çalıştırmanın hatası"))}, f.editor);
    };
    f.panel->setServices(s);
    f.start(threeErrors());
    QTest::mouseClick(f.rowButton(QStringLiteral("Evet")), Qt::LeftButton);
    f.recorder.runPending();
    QVERIFY(!f.panel->robottimer->isActive());
    QVERIFY(!f.panel->label_robot->movie()); // the robot does not type for it either
    for (int i = 0; i < 3; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 20000);
    QVERIFY(!f.plain().contains(QStringLiteral("1. Hata")));
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));
    // Its own answer walks the second run through.
    f.answerAndWait(QStringLiteral("Evet"));
    QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("1. Hata <br /><br />ikinci çalıştırmanın hatası.")));
}

void tst_RunErrorHelp::unsafeSuggestionsAreNotOffered()
{
    QFETCH(QString, text);
    QFETCH(QString, suggestion);
    QFETCH(bool, offered);
    RunFixture f;
    f.editor->setText(text);
    f.suggestions[1] = {{QStringLiteral("x = topla(1, 2)")}, suggestion, {}};
    UcChatBotView::Services s;
    s.checkSuggestion = [](const QStringList &t, int line, const fixcheck::Edit &sug, const Diagnostic &) {
        return sug.line == line && !sug.insert && UcChatBotView::safeSuggestion(t, line, sug.text, QStringLiteral("python3"));
    };
    f.panel->setServices(s);
    f.start({diag(1, QStringLiteral("bozuk"))});
    f.answerAndWait(QStringLiteral("Evet"));
    const QString plain = f.plain();
    if (offered) {
        QCOMPARE(f.panel->walk().trueData, suggestion);
        QCOMPARE(f.rowTexts(), (QStringList{UcChatBotView::fixedBtnTxt, UcChatBotView::noFixedBtnTxt}));
        QVERIFY(!plain.contains(QStringLiteral("güvenli bir düzeltme önerim yok")));
        return;
    }
    QVERIFY(f.panel->walk().trueData.isEmpty());
    QVERIFY2(plain.contains(QStringLiteral("Bu satır için güvenli bir düzeltme önerim yok")), qPrintable(plain));
    QVERIFY(!plain.contains(suggestion));
    QVERIFY(plain.contains(QStringLiteral("x = topla(1, 2)"))); // the examples still come
    QVERIFY(f.rowTexts().isEmpty() || f.panel->frame_userButton->isHidden());
    QCOMPARE(f.editor->text(), text); // nothing was written
}

void tst_RunErrorHelp::conversationLog()
{
    RunFixture f;
    f.start(threeErrors());
    const int offerAt = f.logLines().size() - 1;
    f.answerAndWait(QStringLiteral("Evet"));
    const QStringList log = f.logLines();
    // The answer that goes on: the learner's word with the previous robot text (the offer).
    QCOMPARE(log.at(offerAt + 1), QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Kullanici: Evet."));
    QCOMPARE(log.at(offerAt + 2).mid(log.at(offerAt + 2).indexOf(QLatin1String(": Y"))),
             log.at(offerAt).mid(log.at(offerAt).indexOf(QLatin1String(": Y"))));
    // The explanation with an empty learner's text, markup as it is.
    QVERIFY(log.at(offerAt + 3).startsWith(QStringLiteral("DEBUG:root: 2024-03-05 09:05:07:000 -> Ro-Bot   : 1. Hata <br /><br />")));
    QCOMPARE(log.size(), offerAt + 4);
}

void tst_RunErrorHelp::handOverFromTheMainWindow()
{
    RunFixture f;
    f.panel->closeForm();
    QVERIFY(f.fold->isVisibleTo(&f.window) || !f.fold->isHidden());
    const int blocks = f.panel->textEdit_message->document()->blockCount();
    const std::optional<bool> r = f.panel->offerRunErrorHelp(threeErrors(), f.editor);
    QVERIFY(r && *r);
    f.recorder.runPendingOf(200); // the assistant's pause before it offers
    QVERIFY(f.fold->isHidden());
    QCOMPARE(f.panel->walk().text, f.editor->text().split(QLatin1Char('\n'))); // the empty piece after the last "\n" too
    QCOMPARE(f.panel->walk().text.last(), QString());
    QVERIFY(f.panel->textEdit_message->document()->blockCount() > blocks + 2);
    // Nothing to offer: only the two blank paragraphs.
    RunFixture g;
    QVERIFY(!g.panel->offerRunErrorHelp({}, g.editor));
}

void tst_RunErrorHelp::realEngineSuggestion()
{
    RunFixture f([](TestHome &home) {
        QDir(home.file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
        QDir().mkpath(home.file(QStringLiteral("Data/CodeDataset")));
        home.write(QStringLiteral("Data/CodeDataset/11111111111.py"),
                   "print(\"merhaba\")\nx = foo()\nfor i in range(10):\n");
    });
    UcChatBotView::Services s;
    s.suggestFix = [](const QStringList &text, int line) { return checkError().run(text, line); };
    f.panel->setServices(s);
    const QStringList lines = f.lines();
    const FixSuggestion expected = checkError().run(lines, 1);
    QVERIFY(!expected.candidates.isEmpty());
    // The first candidate passes the check: the bracket put in, the learner's line kept.
    const QString offered = expected.candidates.first();
    QCOMPARE(checkError::fixedLine(lines.at(1), offered), lines.at(1) + QLatin1Char(')'));
    f.start({diag(1, QStringLiteral("\"(\" was not closed"))});
    f.answerAndWait(QStringLiteral("Evet"));
    QCOMPARE(f.panel->walk().trueData, offered);
    QVERIFY(f.panel->robot_message.contains(balloontext::control(offered)));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(1).chopped(1), checkError::fixedLine(lines.at(1), offered));
}

void tst_RunErrorHelp::realWalkWithTheRealCheck_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("record");   // the row's JSON beside its message: its proposal and slip class
    QTest::addColumn<QString>("refused");  // a candidate of the engine that must not be offered
    QTest::addColumn<QString>("offered");  // the line the walk offers and writes, empty: none
    // Two statements run together: the engine's print(yas) would drop the assignment.
    QTest::newRow("an assignment is never dropped") << "yas = 3prnt(yas)\n" << 0 << "{}" << "print(yas)" << "";
    // The row names the slip's class and puts the line right: offered, and written.
    QTest::newRow("the row's proposal of a slip class")
        << "x = 5\neğer x > 3:\n    print(x)\n" << 1
        << R"({"proposal": {"line": 1, "text": "if x > 3:"}, "slip": "turkish-keyword"})" << "" << "if x > 3:";
}

void tst_RunErrorHelp::realWalkWithTheRealCheck()
{
    // The panel's own engine and its whole check: compile, the pinned checker, a run.
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, record);
    QFETCH(QString, refused);
    QFETCH(QString, offered);
    PanelFixture f;
    if (!QFileInfo::exists(f.home.file(QStringLiteral("Bin/pyright-linux"))))
        QSKIP("no pinned checker in the program folder");
    auto *editor = new QsciScintilla(&f.window);
    editor->setUtf8(true);
    editor->setText(program);
    const QStringList lines = editor->text().split(QLatin1Char('\n'));
    if (!refused.isEmpty()) {
        // The engine does propose the line this walk must refuse.
        const FixSuggestion s = checkError().run(lines, line);
        QVERIFY2(s.candidates.contains(refused) || s.suggestion == refused, qPrintable(s.candidates.join(" | ")));
    }
    Diagnostic d = diag(line, QStringLiteral("bozuk"));
    d.json = nlohmann::ordered_json::parse(record.toStdString());
    f.panel->offerRunErrorHelp({d}, editor);
    f.recorder.runPending(); // the offer's pause
    QPushButton *yes = f.rowButton(QStringLiteral("Evet"));
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    f.recorder.runPending();
    for (int i = 0; i < 3; ++i)
        f.panel->timerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->checkPending(), 60000);
    QVERIFY(f.panel->robot_message.startsWith(QStringLiteral("1. Hata")));
    if (offered.isEmpty()) {
        QVERIFY2(f.panel->walk().trueData.isEmpty(), qPrintable(f.panel->walk().trueData));
        QVERIFY(!f.rowButton(UcChatBotView::fixedBtnTxt));
        return;
    }
    QCOMPARE(f.panel->walk().trueData, offered);
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(editor->text(line), checkError::fixedLine(lines.at(line), offered) + QLatin1Char('\n'));
}

void tst_RunErrorHelp::runRowsProposalReachesTheEditor_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("line");        // the run's failing line, 0-based
    QTest::addColumn<QString>("proposal"); // the run row's proposal
    QTest::addColumn<QString>("fixed");    // the editor's text once the learner accepts, empty: nothing offered
    QTest::addColumn<QString>("place");    // what the balloon says of where the line goes
    const QString sorted = QStringLiteral("sayilar = [3, 1, 2]\nsirali = sayilar.sort()\nprint(sirali[0])\n");
    QTest::newRow("another line") << sorted << 2 << R"j({"line": 1, "text": "sirali = sorted(sayilar)"})j"
                                  << "sayilar = [3, 1, 2]\nsirali = sorted(sayilar)\nprint(sirali[0])\n"
                                  << "2. satırı şöyle yazın: ";
    QTest::newRow("a method that returns None") << sorted << 2 << R"j({"line": 1, "text": "sirali = sayilar.reverse()"})j"
                                                << "" << "";
    const QString math = QStringLiteral("sayi = 16\nprint(math.sqrt(sayi))\n");
    QTest::newRow("a line put in") << math << 1 << R"j({"line": 0, "text": "import math", "insert": true})j"
                                   << "import math\nsayi = 16\nprint(math.sqrt(sayi))\n"
                                   << "1. satırın üstüne şu satırı ekleyin: ";
    QTest::newRow("a line put in that does not fix") << math << 1
                                                     << R"j({"line": 0, "text": "import cmath", "insert": true})j" << ""
                                                     << "";
    // The program reads what the check cannot know before the line: the failure never comes back.
    QTest::newRow("input the check cannot give")
        << "ad = input()\nif ad == 'Ali':\n    print(math.pi)\n" << 2
        << R"j({"line": 0, "text": "import math", "insert": true})j" << "" << "";
    // The print would run only if the function were called: the program would print nothing.
    QTest::newRow("a line moved into a function never called") << "def selamla():\n    \nprint(\"Merhaba\")\n" << 2
        << R"j({"line": 2, "text": "    print(\"Merhaba\")"})j" << "" << "";
}

void tst_RunErrorHelp::runRowsProposalReachesTheEditor()
{
    // Run error → walk-through → accept: the edit the check verified is what the editor gets, as
    // one undo step.
    QFETCH(QString, program);
    QFETCH(int, line);
    QFETCH(QString, proposal);
    QFETCH(QString, fixed);
    QFETCH(QString, place);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("no python3");
    RunFixture f;
    f.editor->setText(program);
    f.suggestions.clear(); // the engine has nothing: only the row's proposal is checked
    UcChatBotView::Services s;
    const QString home = f.home.path() + QLatin1Char('/');
    s.checkSuggestion = [python, home](const QStringList &text, int at, const fixcheck::Edit &edit,
                                       const Diagnostic &finding) {
        return fixcheck::judge(fixcheck::programChecks(python, home), UcChatBotView::checkQuestion(text, at, finding),
                               edit)
               == fixcheck::Verdict::Offered;
    };
    f.panel->setServices(s);
    // The row's text states its proposal, as the explainer's rows do.
    const nlohmann::ordered_json edit = nlohmann::ordered_json::parse(proposal.toStdString());
    const QString stated = QString::fromStdString(edit["text"].get<std::string>()).trimmed();
    Diagnostic d = diag(line, QStringLiteral("çalışırken hata. Satır şöyle olmalı: %1").arg(stated));
    d.severity = QStringLiteral("runtime error");
    d.json = nlohmann::ordered_json::object();
    d.json["proposal"] = edit;
    f.start({d});
    f.answerAndWait(QStringLiteral("Evet"));
    const QString shown = f.panel->robot_message;
    if (fixed.isEmpty()) {
        // A line the check refused is not told as the line to write either.
        QVERIFY2(!shown.contains(QStringLiteral("şöyle olmalı")), qPrintable(shown));
        QVERIFY2(f.panel->walk().trueData.isEmpty(), qPrintable(f.panel->walk().trueData));
        QVERIFY(!f.rowButton(UcChatBotView::fixedBtnTxt));
        QVERIFY2(shown.contains(QStringLiteral("güvenli bir düzeltme önerim yok")), qPrintable(shown));
        QCOMPARE(f.editor->text(), program);
        return;
    }
    QVERIFY2(shown.contains(place), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("şöyle olmalı")), qPrintable(shown));
    QPushButton *accept = f.rowButton(UcChatBotView::fixedBtnTxt);
    QVERIFY(accept);
    QTest::mouseClick(accept, Qt::LeftButton);
    QCOMPARE(f.editor->text(), fixed);
    QCOMPARE(f.panel->robot_message, chat::replaceToEmoji(kConfirmation));
    f.editor->undo();
    QCOMPARE(f.editor->text(), program);
}

void tst_RunErrorHelp::aMovedLineShowsItsDepth()
{
    // A repair that only moves the line: the balloon keeps the blanks in front of it, or the
    // suggestion would read exactly as the learner's own line.
    RunFixture f;
    f.editor->setText(QStringLiteral("x = 1\nif x:\nprint(x)\n"));
    UcChatBotView::Services s;
    s.suggestFix = [](const QStringList &text, int line) { return checkError().run(text, line); };
    f.panel->setServices(s);
    f.start({diag(2, QStringLiteral("Expected indented block"))});
    f.answerAndWait(QStringLiteral("Evet"));
    QCOMPARE(checkError::fixedLine(QStringLiteral("print(x)"), f.panel->walk().trueData), QStringLiteral("    print(x)"));
    QVERIFY2(f.panel->robot_message.contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;print(x)")),
             qPrintable(f.panel->robot_message));
    QTest::mouseClick(f.rowButton(UcChatBotView::fixedBtnTxt), Qt::LeftButton);
    QCOMPARE(f.editor->text(2).chopped(1), QStringLiteral("    print(x)"));
}

void tst_RunErrorHelp::examplesAreShownOnce()
{
    // A dataset repeats common lines, with and without indentation: each nearest example is
    // listed once, and the five come from the nearest distinct lines.
    RunFixture f([](TestHome &home) {
        QDir(home.file(QStringLiteral("Data/CodeDataset"))).removeRecursively();
        QDir().mkpath(home.file(QStringLiteral("Data/CodeDataset")));
        home.write(QStringLiteral("Data/CodeDataset/11111111111.py"),
                   "x = foo()\n    x = foo()\nx = foo()\n\tx = foo()\nx = fo()\nx = foo(1)\ny = foo()\n"
                   "x = bar()\nz = foo(2)\n");
    });
    UcChatBotView::Services s;
    s.suggestFix = [](const QStringList &text, int line) { return checkError().run(text, line); };
    f.panel->setServices(s);
    f.start({diag(1, QStringLiteral("\"(\" was not closed"))});
    f.answerAndWait(QStringLiteral("Evet"));
    const QString shown = f.panel->robot_message;
    const QString mark = QStringLiteral("&#9989;&nbsp;");
    QCOMPARE(shown.count(mark + QStringLiteral("x = foo()<br/>")), 1);
    QCOMPARE(shown.count(mark) - 1, 5); // the suggestion's own mark, then five examples
}

void tst_RunErrorHelp::panelOfTheMainWindow()
{
    // The main window's own panel and a tab editor: the fold label is the window's, and the fix
    // goes through the real editor type.
    QTemporaryDir userHome;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(userHome.path()));
    {
        TestHome home;
        detectos().writeIni();
        MainWindow w;
        auto *panel = new UcChatBotView(&w, {[&w]() -> QLabel * { return windowPart<QLabel>(w, QStringLiteral("LabelFold")); }});
        PanelRecorder recorder;
        UcChatBotView::Services s = recorder.services();
        s.suggestFix = [](const QStringList &, int) { return FixSuggestion{{}, QStringLiteral("x = foo()"), {}}; };
        panel->setServices(s);
        QCOMPARE(panel->mainWindow.data(), static_cast<QWidget *>(&w));
        QVERIFY(MainWindowProbe::robotLabel(w));
        windowPart<QLabel>(w, QStringLiteral("LabelFold"))->clear();
        QCOMPARE(panel->closeForm(), false);
        QVERIFY(!MainWindowProbe::robotLabel(w)->pixmap(Qt::ReturnByValue).isNull());

        auto *editor = new CodeEditor(&w);
        // foo names something: the fixed line runs (a NameError on it would be no fix).
        editor->setText(QStringLiteral("foo = list\nx = foo(\n"));
        const std::optional<bool> unfolded =
            panel->offerRunErrorHelp({diag(1, QStringLiteral("\"(\" was not closed"))}, editor);
        QVERIFY(unfolded && *unfolded);
        QVERIFY(MainWindowProbe::robotLabel(w)->isHidden());
        panel->errorButtonClicked(QStringLiteral("Evet"));
        recorder.runPending();
        for (int i = 0; i < 3; ++i)
            panel->timerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!panel->checkPending(), 20000);
        panel->errorButtonClicked(UcChatBotView::fixedBtnTxt);
        QCOMPARE(editor->text(), QStringLiteral("foo = list\nx = foo()\n"));
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("foo = list\nx = foo(\n"));
    }
    qputenv("HOME", oldHome);
}

void tst_RunErrorHelp::controlEscapes_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("five characters") << QStringLiteral("<>&\"'") << QStringLiteral("&lt;&gt;&amp;&quot;&apos;");
    QTest::newRow("entity escaped again") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("others unchanged") << QStringLiteral("çşğ \U0001F600 {0}") << QStringLiteral("çşğ \U0001F600 {0}");
}

void tst_RunErrorHelp::controlEscapes()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(UcChatBotView::control(in), out);
}

CHATPANEL_TEST_MAIN(tst_RunErrorHelp)
#include "tst_RunErrorHelp.moc"
