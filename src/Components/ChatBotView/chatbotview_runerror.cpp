// The chat panel's guided help with the errors of a run.
#include "chatbotview.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTextBrowser>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <thread>

#include <Qsci/qsciscintilla.h>

#include <cstdio>

#include "Messages.h"
#include "balloontext.h"
#include "transcriptappend.h"
#include "chatlog.h"
#include "checkError.h"
#include "compilecheck.h"
#include "fixcheck.h"
#include "replace_emoji.h"
#include "suggestioncheck.h"

namespace {

const QString kOffer = QStringLiteral(
    "Yazdığınız kodlarda {0} adet hata bulunmuştur. Hata(ları)nızı öğrenmek ve yardım almak ister misiniz?");
const QString kHead = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Bu hatayı düzeltmek için önerimiz şöyle:</p>"
    "&#9989;&nbsp; {2} <br/>");
const QString kHeadNoSafeSuggestion = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Bu satır için güvenli bir düzeltme önerim yok; "
    "önerebileceğim satır programı bozardı ya da yazdıklarınızın bir kısmını silerdi.</p>");
const QString kExamplesHeading = QStringLiteral(
    "<p style=\"color:red\">Önerimiz yardımcı olmadıysa doğru yazılmış şu örnekleri inceleyebilirsiniz</p>");
const QString kExampleMark = QStringLiteral("&#9989;&nbsp;");
const QString kContinue = QStringLiteral("<br/>Diğer Hata(ları)nızı da görmek ister misiniz?");
const QString kConfirmation = QStringLiteral("Hatalı satır düzeltildi kodları tekrar çalıştırmayı deneyebilirsin 😊");
const QString kGoodbye = QStringLiteral("Görüşmek Üzere 😊");

const QString kEditorClosed = QStringLiteral(
    "Kodları çalıştırdığın sekme kapatılmış, bu yüzden hatalı satırı düzeltemedim.");
const QString kLineChanged = QStringLiteral(
    "Hatalı satır çalıştırmadan sonra değiştirilmiş, bu yüzden önerimi yazmadım. Kodları tekrar "
    "çalıştırırsan yeniden yardımcı olabilirim.");
const QString kNoSuggestion = QStringLiteral("Bu hata için önerilecek bir satır yok, kodlarda bir şey değiştirmedim.");

// The line's text without its line end.
QString withoutLineEnd(QString s)
{
    if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    return s;
}

} // namespace

bool UcChatBotView::safeSuggestion(const QStringList &text, int line, const QString &suggestion,
                                   const QString &interpreter)
{
    if (line < 0 || line >= text.size())
        return false;
    QStringList language;
    try {
        language = checkError().wordList();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Python sözcük listeleri okunamadı: %s\n", e.what());
    }
    const QString old = withoutLineEnd(text.at(line));
    if (!suggestioncheck::keepsLearnersLine(old, suggestion, language))
        return false;
    const QString fixed = checkError::fixedLine(old, suggestion);
    if (fixcheck::meaningChange(text, line, fixed) != fixcheck::Meaning::Kept)
        return false;
    return compilecheck::replacementCompiles(interpreter, text, line, fixed);
}

std::optional<bool> UcChatBotView::RunErrorMessage(const DiagnosticVector &runErrors, const QStringList &text,
                                                   QsciScintilla *editor)
{
    if (runErrors.empty())
        return std::nullopt;
    try {
        if (!c || c->getChatbotStatusEnabled() != QLatin1String("True"))
            return std::nullopt;
    } catch (const std::exception &e) {
        std::printf("error: %s\n", e.what());
        return std::nullopt;
    }
    this->runErrors = runErrors;
    this->text = text;
    runEditor = editor;
    line = runErrors.front().start.line;
    errorNo = 1;

    const QString offer = balloontext::formatTemplate(kOffer, {QString::number(runErrors.size())});
    bool result = false;
    if (form->isHidden())
        result = closeForm();
    m_services.sleep(200);
    transcript::append(textEdit_message, robotBalloonMessage({offer, std::nullopt, true}).value_or(QString()));
    textEdit_message->setReadOnly(true);
    lineEdit_sendMessage->clear();
    log_mesaj_ekle(QString(), robot_message);
    textEdit_message->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
    return result;
}

void UcChatBotView::errorButtonClicked(const QString &buttonText)
{
    transcript::append(textEdit_message, QStringLiteral("\n"));
    showUserMessage(userBalloonMessage(buttonText).value_or(QString()));
    transcript::append(textEdit_message, QStringLiteral("\n"));

    QString reply = chat::replaceToEmoji(kGoodbye);
    const QString answer = chat::to_lower(buttonText);
    if (answer == chat::to_lower(fixedBtnTxt))
        reply = fixFaultyLine();

    if (!runErrors.empty() && (answer == QLatin1String("evet") || answer == chat::to_lower(noFixedBtnTxt))) {
        // Only buttons of the row on show are touched; older entries may point at deleted ones.
        for (int position : {0, 1}) {
            const QPointer<QPushButton> button = errorButtons.value(position);
            if (isCurrentRow(button))
                button->setEnabled(false);
        }
        m_services.singleShot(1, [this] {
            try {
                robotProcess();
            } catch (const std::exception &e) {
                std::printf("error: %s\n", e.what());
            }
        });
    } else {
        transcript::append(textEdit_message, robotBalloonMessage({reply, std::nullopt, false}).value_or(QString()));
        transcript::append(textEdit_message, QStringLiteral("\n"));
    }
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
    focusInput();
}

QString UcChatBotView::fixFaultyLine()
{
    // Only the faulty line of the editor that ran is replaced, as one undo step, and only while
    // it still reads as it did at the run; anything else would overwrite the learner's work.
    QsciScintilla *editor = runEditor.data();
    if (!editor)
        return kEditorClosed;
    if (trueData.isEmpty())
        return kNoSuggestion;
    if (line < 0 || line >= text.size() || line >= editor->lines())
        return kLineChanged;
    const QString captured = withoutLineEnd(text.at(line));
    if (withoutLineEnd(editor->text(line)) != captured)
        return kLineChanged;

    const QByteArray replacement = checkError::fixedLine(captured, trueData).toUtf8();
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(line));
    editor->beginUndoAction();
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, ulong(start));
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, ulong(end));
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, ulong(replacement.size()), replacement.constData());
    editor->endUndoAction();
    return chat::replaceToEmoji(kConfirmation);
}

void UcChatBotView::robotProcess()
{
    if (movie) {
        movie->stop();
        movie->deleteLater();
    }
    movie = new QMovie(QStringLiteral(":/icon/images/robot_typing.gif"), QByteArray(), this);
    label_robot->setMovie(movie);
    movie->start();
    m_services.processEvents(50);
    answertime = 3;
    robottimer->start(1000);
}

void UcChatBotView::timerTimeout()
{
    answertime -= 1;
    if (answertime != 0)
        return;
    // Nothing more to count until the next answer restarts the countdown.
    robottimer->stop();
    showRunErrorMessage();
    if (movie)
        movie->stop();
    label_robot->clear();
    label_robot->setStyleSheet(QStringLiteral("image: url(:/icon/images/robot.png);"));
}

void UcChatBotView::showRunErrorMessage()
{
    if (runErrors.empty())
        return;
    const Diagnostic front = runErrors.front();
    line = front.start.line;
    // The explanation comes seconds after the answer: the focus comes back to the input line only
    // when the learner has not gone elsewhere meanwhile.
    const QWidget *focused = window()->focusWidget();
    const bool focusHere = !focused || isAncestorOf(focused);

    FixSuggestion result;
    // A line outside the captured text has nothing to suggest or fix.
    if (line >= 0 && line < text.size()) {
        try {
            result = m_services.suggestFix(text, line);
        } catch (const std::exception &e) {
            // The explanation still comes, without a suggestion and so without fix buttons.
            std::fprintf(stderr, "Öneri bulunamadı: %s\n", e.what());
            result = FixSuggestion();
        }
    }
    // A suggestion that would break the program, leave the line as it was or erase the learner's
    // text is never offered: the first candidate that passes the check is, or none.
    bool unsafe = false;
    QStringList candidates = result.candidates;
    if (candidates.isEmpty() && !result.suggestion.isEmpty())
        candidates << result.suggestion;
    if (!candidates.isEmpty() && m_services.checkSuggestion) {
        // The checks run the checker and the program: off the GUI thread, while the robot still
        // types, so the window keeps answering.
        const auto check = m_services.checkSuggestion;
        const QStringList runText = text;
        const int runLine = line;
        auto chosen = std::make_shared<QString>();
        QEventLoop wait;
        QEventLoop *waiting = &wait; // lives until the worker is joined
        std::thread worker([check, runText, runLine, candidates, front, chosen, waiting] {
            for (const QString &candidate : candidates) {
                try {
                    if (check(runText, runLine, candidate, front)) {
                        *chosen = candidate;
                        break;
                    }
                } catch (const std::exception &e) {
                    std::fprintf(stderr, "Öneri denetlenemedi: %s\n", e.what());
                } catch (...) {
                    std::fprintf(stderr, "Öneri denetlenemedi.\n");
                }
            }
            QMetaObject::invokeMethod(waiting, "quit", Qt::QueuedConnection);
        });
        const QPointer<UcChatBotView> alive(this);
        wait.exec();
        worker.join();
        if (!alive)
            return;
        result.suggestion = *chosen;
        unsafe = result.suggestion.isEmpty();
    }
    trueData = result.suggestion;
    // Diagnostics and tracebacks are outside text: shown as text, never as markup. Escaping its
    // "<" is enough for that and keeps the chat log's text as the learner saw it.
    const QString description = htmlCharacterControl(front.message, true);
    // Markup folds leading blanks away; a repair that moves the line would then read as the
    // learner's own line.
    QString suggestion = control(trueData);
    int lead = 0;
    while (lead < suggestion.size() && (suggestion.at(lead) == QLatin1Char(' ') || suggestion.at(lead) == QLatin1Char('\t')))
        ++lead;
    if (lead > 0) {
        QString blanks;
        for (int i = 0; i < lead; ++i)
            blanks += suggestion.at(i) == QLatin1Char('\t') ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QStringLiteral("&nbsp;");
        suggestion = blanks + suggestion.mid(lead);
    }
    runErrors.erase(runErrors.begin());

    QString explanation = balloontext::formatTemplate(unsafe ? kHeadNoSafeSuggestion : kHead,
                                                      {QString::number(errorNo), description, suggestion});
    explanation += kExamplesHeading;
    for (const QString &example : result.examples)
        explanation += kExampleMark + control(example) + QStringLiteral("<br/>");
    explanation += runErrors.empty() ? QStringLiteral("<br/>") : kContinue;

    transcript::append(textEdit_message, robotBalloonMessage({explanation, std::nullopt, false}).value_or(QString()));

    QStringList captions;
    if (!runErrors.empty())
        captions << QStringLiteral("Evet") << QStringLiteral("Hayır");
    if (!trueData.isEmpty())
        captions << fixedBtnTxt << noFixedBtnTxt;
    if (!captions.isEmpty())
        AddUserHelpButton(captions, true);

    log_mesaj_ekle(QString(), robot_message);
    ++errorNo;
    if (focusHere)
        focusInput();
}

void UcChatBotView::ErrorButtonsClear(bool chatClear)
{
    ++m_rowGeneration;
    resizeObjects(70);
    setChatbotEnable(true);
    if (chatClear)
        textEdit_message->clear();
}

std::optional<bool> UcChatBotView::offerRunErrorHelp(const DiagnosticVector &errors, QsciScintilla *editor)
{
    transcript::append(textEdit_message, QStringLiteral("\n"));
    const QStringList lines = editor ? editor->text().split(QLatin1Char('\n')) : QStringList();
    const std::optional<bool> unfolded = RunErrorMessage(errors, lines, editor);
    if (unfolded && *unfolded) {
        if (QLabel *fold = m_host.foldLabel ? m_host.foldLabel() : nullptr)
            fold->hide();
    }
    transcript::append(textEdit_message, QStringLiteral("\n"));
    return unfolded;
}
