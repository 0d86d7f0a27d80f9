// The chat panel's guided help with the errors of a run.
#include "chatbotview.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include <Qsci/qsciscintilla.h>

#include "Messages.h"
#include "balloontext.h"
#include "transcriptappend.h"
#include "chatlog.h"
#include "checkError.h"
#include "failure.h"
#include "fixcheck.h"
#include "replace_emoji.h"

namespace {

const QString kOffer = QStringLiteral(
    "Yazdığınız kodlarda {0} adet hata bulunmuştur. Hata(ları)nızı öğrenmek ve yardım almak ister misiniz?");
const QString kHead = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Bu hatayı düzeltmek için önerimiz şöyle:</p>"
    "&#9989;&nbsp; {2} <br/>");
const QString kHeadNoSafeSuggestion = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Bu satır için güvenli bir düzeltme önerim yok; "
    "önerebileceğim satır programı bozardı ya da yazdıklarınızın bir kısmını silerdi.</p>");
// No candidate at all: nothing was refused, there was nothing to offer.
const QString kHeadNoSuggestion = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Bu satır için bir düzeltme önerim yok.</p>");
const QString kHeadTextChanged = QStringLiteral(
    "{0}. Hata <br /><br />{1}.<br/><p style=\"color:green\">Kodlar çalıştırmadan sonra değiştirildiği için bu "
    "satır için bir düzeltme önermiyorum; kodları tekrar çalıştırırsan yeniden yardımcı olabilirim.</p>");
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
// Where a line other than the faulty one goes, before the line shown.
const QString kOtherLine = QStringLiteral("%1. satırı şöyle yazın: ");
const QString kNewLineBefore = QStringLiteral("%1. satırın üstüne şu satırı ekleyin: ");
const QString kNewLineAtEnd = QStringLiteral("Dosyanın sonuna şu satırı ekleyin: ");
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

// The row's text without its sentence that states the row's own proposal, when the check refused
// that line: the text never tells the learner to write a line the button would not offer.
QString withoutRefusedProposal(const QString &message, const Diagnostic &row, const fixcheck::Edit &chosen)
{
    const std::optional<fixcheck::RowProposal> own = fixcheck::rowProposal(row.json);
    if (!own || own->text.trimmed().isEmpty() || (!chosen.isNull() && chosen.text.trimmed() == own->text.trimmed()))
        return message;
    const QRegularExpression stated(
        QStringLiteral("\\s*(?:Satır(?: \\d+)? şöyle olmalı|Programın en başına şu satırı ekleyin|Satır \\d+'den sonra şu "
                       "satırı ekleyin): %1\\.?")
            .arg(QRegularExpression::escape(own->text.trimmed())),
        QRegularExpression::UseUnicodePropertiesOption);
    return QString(message).remove(stated);
}

} // namespace

namespace {

QStringList languageWords()
{
    try {
        return checkError().wordList();
    } catch (const std::exception &e) {
        TALVO_REPORT(QStringLiteral("Python sözcük listeleri okunamadı: %1").arg(QString::fromUtf8(e.what())));
    }
    return {};
}

} // namespace

bool UcChatBotView::safeSuggestion(const QStringList &text, int line, const QString &suggestion,
                                   const QString &interpreter)
{
    fixcheck::Question q;
    q.text = text;
    q.line = line;
    q.languageWords = languageWords();
    fixcheck::Checks compiled;
    compiled.compiles = fixcheck::programChecks(interpreter, QString()).compiles;
    return fixcheck::judge(compiled, q, suggestion) == fixcheck::Verdict::Offered;
}

namespace {

// The row's proposal and whether the row is the run's own: what decides the candidates.
fixcheck::Question rowQuestion(const QStringList &text, int line, const Diagnostic &finding)
{
    fixcheck::Question q;
    q.text = text;
    q.line = line;
    q.proposal = fixcheck::rowProposal(finding.json);
    q.fromRun = finding.severity == QLatin1String("runtime error");
    return q;
}

} // namespace

fixcheck::Question UcChatBotView::checkQuestion(const QStringList &text, int line, const Diagnostic &finding)
{
    fixcheck::Question q = rowQuestion(text, line, finding);
    q.reported.line = line;
    q.reported.rule = finding.rule.value_or(QString());
    q.reported.severity = QStringLiteral("error");
    q.fromChecker = finding.severity == QLatin1String("error");
    q.facts = finding.facts;
    q.languageWords = languageWords();
    return q;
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
        TALVO_REPORT(e);
        return std::nullopt;
    }
    // A new walk: whatever an older one still waits for is dropped when it comes.
    auto walk = std::make_shared<RunWalk>();
    walk->serial = ++m_walkSerial;
    walk->editor = editor;
    walk->runErrors = runErrors;
    walk->text = text;
    walk->line = runErrors.front().start.line;
    walk->errorNo = 1;
    m_walk = walk;

    const QString offer = balloontext::formatTemplate(kOffer, {QString::number(runErrors.size())});
    bool result = false;
    if (form->isHidden())
        result = closeForm();
    // The assistant's pause before it speaks is a timer: the window answers meanwhile. The offer
    // belongs to this walk; a run handed over meanwhile makes its own.
    const quint64 serial = walk->serial;
    m_services.singleShot(kOfferPauseMs, [this, serial, offer] {
        if (m_walk->serial != serial)
            return;
        try {
            transcript::append(textEdit_message, robotBalloonMessage({offer, std::nullopt, true}).value_or(QString()));
            transcript::append(textEdit_message, QStringLiteral("\n"));
            textEdit_message->setReadOnly(true);
            lineEdit_sendMessage->clear();
            log_mesaj_ekle(QString(), robot_message);
            textEdit_message->setCursor(Qt::PointingHandCursor);
            textEdit_message->moveCursor(QTextCursor::End);
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        }
    });
    return result;
}

void UcChatBotView::errorButtonClicked(const QString &buttonText)
{
    ensureWelcome();
    transcript::append(textEdit_message, QStringLiteral("\n"));
    showUserMessage(userBalloonMessage(buttonText).value_or(QString()));
    transcript::append(textEdit_message, QStringLiteral("\n"));

    const std::shared_ptr<RunWalk> walk = m_walk;
    QString reply = chat::replaceToEmoji(kGoodbye);
    const QString answer = chat::to_lower(buttonText);
    if (answer == chat::to_lower(fixedBtnTxt))
        reply = fixFaultyLine();

    if (!walk->runErrors.empty() && !walk->over
        && (answer == QLatin1String("evet") || answer == chat::to_lower(noFixedBtnTxt))) {
        // Only buttons of the row on show are touched; older entries may point at deleted ones.
        for (int position : {0, 1}) {
            const QPointer<QPushButton> button = errorButtons.value(position);
            if (isCurrentRow(button))
                button->setEnabled(false);
        }
        m_countdownFor = walk->serial;
        m_services.singleShot(1, [this] {
            try {
                robotProcess();
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
            }
        });
    } else {
        // The conversation is over: an explanation still being checked is not shown.
        walk->over = true;
        if (walk->checking && !robottimer->isActive())
            stopTyping();
        walk->checking = 0;
        transcript::append(textEdit_message, robotBalloonMessage({reply, std::nullopt, false}).value_or(QString()));
        transcript::append(textEdit_message, QStringLiteral("\n"));
    }
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
    focusInput();
}

QString UcChatBotView::fixFaultyLine()
{
    // Only the line offered is written into the editor that ran (in place of the faulty line or
    // of the proposal's own line, or put in as a new line), as one undo step, and only while the
    // faulty line and the line written (or the one the new line goes before) still read as they
    // did at the run; anything else would overwrite the learner's work. The walk on show gives
    // editor, lines and suggestion together, all of the explanation on show.
    const RunWalk &walk = *m_walk;
    QsciScintilla *editor = walk.editor.data();
    if (!editor)
        return kEditorClosed;
    if (walk.trueData.isEmpty())
        return kNoSuggestion;
    const int at = walk.fixLine;
    const auto unchanged = [&walk, editor](int line) {
        return line >= 0 && line < walk.text.size() && line < editor->lines()
               && withoutLineEnd(editor->text(line)) == withoutLineEnd(walk.text.at(line));
    };
    // A line put in after the last one: the last line must still be the last.
    const bool atEnd = walk.fixInsert && at == walk.text.size();
    if (!unchanged(walk.line) || !(atEnd ? unchanged(at - 1) && editor->lines() == walk.text.size() : unchanged(at)))
        return kLineChanged;

    editor->beginUndoAction();
    if (walk.fixInsert) {
        const QString eol = editor->eolMode() == QsciScintilla::EolWindows ? QStringLiteral("\r\n")
                            : editor->eolMode() == QsciScintilla::EolMac   ? QStringLiteral("\r")
                                                                           : QStringLiteral("\n");
        const QByteArray added = (atEnd ? eol + walk.trueData : walk.trueData + eol).toUtf8();
        const long position = atEnd ? editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)
                                    : editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(at));
        editor->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, ulong(position), added.constData());
    } else {
        const QByteArray replacement =
            checkError::fixedLine(withoutLineEnd(walk.text.at(at)), walk.trueData).toUtf8();
        const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(at));
        const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(at));
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, ulong(start));
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, ulong(end));
        editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, ulong(replacement.size()), replacement.constData());
    }
    editor->endUndoAction();
    return chat::replaceToEmoji(kConfirmation);
}

void UcChatBotView::robotProcess()
{
    // The countdown belongs to the walk that was answered; a run handed over meanwhile has its own
    // offer on show.
    if (m_countdownFor != m_walk->serial)
        return;
    if (movie) {
        movie->stop();
        movie->deleteLater();
    }
    movie = new QMovie(QStringLiteral(":/icon/images/robot_typing.gif"), QByteArray(), this);
    label_robot->setMovie(movie);
    movie->start();
    // The same after the events let through for the animation.
    const QPointer<UcChatBotView> alive(this);
    m_services.processEvents(50);
    if (!alive)
        return;
    if (m_countdownFor != m_walk->serial) {
        stopTyping();
        return;
    }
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
    // The robot goes on typing while the explanation waits for its check.
    if (!checkPending())
        stopTyping();
}

void UcChatBotView::stopTyping()
{
    if (movie)
        movie->stop();
    label_robot->clear();
    label_robot->setStyleSheet(QStringLiteral("image: url(:/icon/images/robot.png);"));
}

void UcChatBotView::showRunErrorMessage()
{
    const std::shared_ptr<RunWalk> walk = m_walk;
    // Only the walk the countdown ran for, while it goes on and is not already being checked.
    if (walk->runErrors.empty() || walk->over || walk->checking || m_countdownFor != walk->serial)
        return;
    const Diagnostic front = walk->runErrors.front();
    const int line = front.start.line;

    FixSuggestion result;
    // A line outside the captured text has nothing to suggest or fix.
    if (line >= 0 && line < walk->text.size()) {
        try {
            result = m_services.suggestFix(walk->text, line);
        } catch (const std::exception &e) {
            // The explanation still comes, without a suggestion and so without fix buttons.
            TALVO_REPORT(QStringLiteral("Öneri bulunamadı: %1").arg(QString::fromUtf8(e.what())));
            result = FixSuggestion();
        }
    }
    // A suggestion that would break the program, leave the line as it was or erase the learner's
    // text is never offered: the first candidate that passes the check is, or none. The row's own
    // proposal comes first.
    QVector<fixcheck::Edit> candidates;
    if (line >= 0 && line < walk->text.size())
        candidates = fixcheck::candidatesFor(rowQuestion(walk->text, line, front), result.candidates, result.suggestion);
    if (candidates.isEmpty() || !m_services.checkSuggestion) {
        explainFront(walk, result, false, fixcheck::Edit{line, result.suggestion, false});
        return;
    }
    // The checks run the checker and the program: off the GUI thread, so the window keeps
    // answering. The verdict comes back to this walk alone, and only while it still awaits it.
    const auto check = m_services.checkSuggestion;
    const QStringList runText = walk->text;
    const quint64 number = ++m_checkSerial;
    walk->checking = number;
    const std::weak_ptr<RunWalk> waiting = walk;
    fixcheck::firstPassingAsync(
        candidates,
        [check, runText, line, front](const fixcheck::Edit &candidate) { return check(runText, line, candidate, front); },
        this, [this, waiting, number, result](const fixcheck::Edit &chosen) {
            const std::shared_ptr<RunWalk> checked = waiting.lock();
            // A walk starts one check at a time and holds its serial until this verdict comes or
            // the conversation ends; another serial would be a second check of the same walk,
            // whose own verdict stops the typing.
            TALVO_CHECK(!checked || checked->checking == 0 || checked->checking == number, return);
            const bool awaited = checked && checked->checking == number;
            if (awaited)
                checked->checking = 0;
            if (!robottimer->isActive() && !checkPending())
                stopTyping();
            if (awaited)
                explainFront(checked, result, true, chosen);
        });
}

void UcChatBotView::explainFront(const std::shared_ptr<RunWalk> &walk, const FixSuggestion &result, bool checked,
                                 const fixcheck::Edit &suggestion)
{
    // The verdict of an older run's walk comes after the newer run's offer: not shown.
    if (walk != m_walk)
        return;
    // The walk on show comes here only with an error to explain: an ended conversation clears the
    // check it waited for, and no second explanation starts while one waits.
    TALVO_CHECK(!walk->over && !walk->runErrors.empty(), return);
    // The check judged the run's text: a suggestion for a text the editor no longer holds is not
    // offered. An editor that was closed keeps the explanation (the fix then says why it cannot).
    const bool textChanged = checked && !suggestion.text.isEmpty() && walk->editor
                             && walk->editor->text().split(QLatin1Char('\n')) != walk->text;
    const bool unsafe = checked && suggestion.text.isEmpty();
    const Diagnostic front = walk->runErrors.front();
    walk->line = front.start.line;
    walk->trueData = textChanged ? QString() : suggestion.text;
    walk->fixLine = suggestion.isNull() ? walk->line : suggestion.line;
    walk->fixInsert = suggestion.insert;
    // The explanation comes seconds after the answer: the focus comes back to the input line only
    // when the learner has not gone elsewhere meanwhile.
    const QWidget *focused = window()->focusWidget();
    const bool focusHere = !focused || isAncestorOf(focused);

    // Diagnostics and tracebacks are outside text: shown as text, never as markup. Escaping its
    // "<" is enough for that and keeps the chat log's text as the learner saw it.
    // The head puts its own full stop after the text: one of the text's own would read "..".
    QString message = checked ? withoutRefusedProposal(front.message, front, suggestion).trimmed() : front.message.trimmed();
    if (message.endsWith(QLatin1Char('.')) && !message.endsWith(QLatin1String("..")))
        message.chop(1);
    const QString description = htmlCharacterControl(message, true);
    // Markup folds leading blanks away; a repair that moves the line would then read as the
    // learner's own line.
    QString shown = control(walk->trueData);
    int lead = 0;
    while (lead < shown.size() && (shown.at(lead) == QLatin1Char(' ') || shown.at(lead) == QLatin1Char('\t')))
        ++lead;
    if (lead > 0) {
        QString blanks;
        for (int i = 0; i < lead; ++i)
            blanks += shown.at(i) == QLatin1Char('\t') ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QStringLiteral("&nbsp;");
        shown = blanks + shown.mid(lead);
    }
    // A line other than the faulty one says where it goes.
    if (!walk->trueData.isEmpty() && walk->fixInsert)
        shown = (walk->fixLine < walk->text.size() ? kNewLineBefore.arg(walk->fixLine + 1) : kNewLineAtEnd) + shown;
    else if (!walk->trueData.isEmpty() && walk->fixLine != walk->line)
        shown = kOtherLine.arg(walk->fixLine + 1) + shown;
    walk->runErrors.erase(walk->runErrors.begin());

    // The head that offers a line only with a line to offer.
    const QString &head = textChanged                 ? kHeadTextChanged
                          : unsafe                    ? kHeadNoSafeSuggestion
                          : walk->trueData.isEmpty() ? kHeadNoSuggestion
                                                      : kHead;
    QString explanation = balloontext::formatTemplate(head, {QString::number(walk->errorNo), description, shown});
    explanation += kExamplesHeading;
    for (const QString &example : result.examples)
        explanation += kExampleMark + control(example) + QStringLiteral("<br/>");
    explanation += walk->runErrors.empty() ? QStringLiteral("<br/>") : kContinue;

    transcript::append(textEdit_message, robotBalloonMessage({explanation, std::nullopt, false}).value_or(QString()));

    QStringList captions;
    if (!walk->runErrors.empty())
        captions << QStringLiteral("Evet") << QStringLiteral("Hayır");
    if (!walk->trueData.isEmpty())
        captions << fixedBtnTxt << noFixedBtnTxt;
    if (!captions.isEmpty())
        AddUserHelpButton(captions, true);

    log_mesaj_ekle(QString(), robot_message);
    ++walk->errorNo;
    if (focusHere)
        focusInput();
}

void UcChatBotView::ErrorButtonsClear(bool chatClear)
{
    if (chatClear)
        ensureWelcome(); // the conversation that goes begins with it
    ++m_rowGeneration;
    resizeObjects(70);
    setChatbotEnable(true);
    if (chatClear)
        textEdit_message->clear();
}

std::optional<bool> UcChatBotView::offerRunErrorHelp(const DiagnosticVector &errors, QsciScintilla *editor)
{
    ensureWelcome();
    transcript::append(textEdit_message, QStringLiteral("\n"));
    const QStringList lines = editor ? editor->text().split(QLatin1Char('\n')) : QStringList();
    // The offer and the blank paragraph after it come after the assistant's pause.
    const std::optional<bool> unfolded = RunErrorMessage(errors, lines, editor);
    if (unfolded && *unfolded) {
        if (QLabel *fold = m_host.foldLabel ? m_host.foldLabel() : nullptr)
            fold->hide();
    }
    return unfolded;
}
