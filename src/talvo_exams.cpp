// The main window as the exam window's host: its view of the tabs and the editor, and the
// buttons the countdown leaves free. The exam list itself is the badge's (exambadge.cpp).
#include "talvo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <optional>

#include "codeeditor.h"
#include "customizemessagebox.h"
#include "documentbytes.h"
#include "documentio.h"
#include "exambadge.h"
#include "failure.h"
#include "hoverbutton.h"
#include "platformname.h"
#include "tabwidget.h"
#include "userlabel.h"
#include "webpages.h"

// --- exam host: the open exam window's view of the tabs and the editor ---------------------------

void MainWindow::setAccountToken(const QString &newToken)
{
    examBadge->setToken(newToken);
}

void MainWindow::refreshExamImage()
{
    examBadge->refreshExamsInBackground(false);
}

void MainWindow::clearOpenExam()
{
    examBadge->clearOpenExam();
}

void MainWindow::examWindowClosed(QWidget *window, bool keepOpenExam)
{
    examBadge->examWindowClosed(window, keepOpenExam);
}

QList<QRect> MainWindow::keepClearAreas() const
{
    QList<QRect> out;
    if (!isVisible() || isMinimized())
        return out;
    for (const QWidget *w : {static_cast<const QWidget *>(btnRun), static_cast<const QWidget *>(examBadge->icon()),
                             static_cast<const QWidget *>(lbl_img_user)})
        if (w && w->isVisible())
            out << QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); // the badge lies inside the icon
    return out;
}

int MainWindow::editorTabCount() const
{
    return notebook ? notebook->count() : 0;
}

int MainWindow::currentEditorIndex() const
{
    return notebook ? notebook->currentIndex() : -1;
}

std::optional<QString> MainWindow::currentEditorText() const
{
    CodeEditor *editor = textPad();
    if (!editor)
        return std::nullopt;
    return editor->text();
}

QObject *MainWindow::currentEditor() const
{
    return textPad();
}

namespace {
// The editor when it is still one of the tab set's.
CodeEditor *heldEditor(TabWidget *tabs, const QObject *editor)
{
    auto *e = qobject_cast<CodeEditor *>(const_cast<QObject *>(editor));
    return e && tabs && tabs->indexOf(e) >= 0 ? e : nullptr;
}
} // namespace

std::optional<QString> MainWindow::editorText(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    if (!e)
        return std::nullopt;
    return e->text();
}

QString MainWindow::editorFileName(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    return e ? e->filename() : QString();
}

documentio::DiskState MainWindow::editorDiskState(const QObject *editor) const
{
    CodeEditor *e = heldEditor(notebook, editor);
    return e ? e->disk() : documentio::DiskState();
}

QString MainWindow::currentToken() const
{
    return examBadge->currentToken();
}

void MainWindow::examWroteEditorFile(QObject *editor, const QString &path, const documentio::DiskState &disk)
{
    CodeEditor *e = heldEditor(notebook, editor);
    if (!e)
        return;
    // Through the editor's one setter: the next save and the disk-change check know what the exam
    // wrote there, and its tab shows that file.
    e->setFile(path, disk);
    // The file holds the tab's text as a save would have written it: the tab is saved, as after a
    // save (no question when it closes). Another text (edited since, or written otherwise) keeps
    // its mark.
    if (disk.known && disk.path == path && documentio::diskStateOf(path, documentbytes::of(*e)).hash == disk.hash)
        notebook->markSaved(e, documentio::fileNamePart(path, plt()));
}

// --- the main window's close during an exam -------------------------------------------------

namespace {

const QString kExamRunning = QStringLiteral(
    "Sınavınız devam ediyor. Programı kapatmadan önce cevabınızın gönderilmesi gerekir.<br/>Cevabınızı "
    "<b>şimdi gönderip</b> programı kapatmak istiyor musunuz? <b>Hayır</b> derseniz sınavınıza geri dönersiniz.");

const QString kExamAnswerOnItsWay = QStringLiteral(
    "Sınavınızın cevabı şu anda gönderiliyor; sunucunun yanıtı bekleniyor. Yanıt gelince program kapanacak. "
    "Cevabınız gönderilemezse sınav listesinden göndermek üzere saklanır.");
// The longest wait for an answer on its way: its sendings end well before (their own timeouts).
constexpr int kAnswerWaitMs = 5 * 60 * 1000;

// An answer on its way is waited for, the learner told so, and its exam ends with its reply (a
// failure is kept for the list). True when the exam window has gone by then.
bool waitForTheAnswerOnItsWay(const ExamBadge &exams, QWidget *window)
{
    WebPages *pages = webpages::get();
    if (pages)
        pages->endExamForClose(exams.activeExam()); // marks the exam to end with its reply
    QMessageBox box(QMessageBox::Information, QStringLiteral("Talvo Mesaj Kutusu"), kExamAnswerOnItsWay,
                    QMessageBox::NoButton, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    // Found again on every look: the exam window goes when its reply has come.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!exams.activeExam() || !exams.activeExam()->property("sending").toBool() || waited.elapsed() > kAnswerWaitMs)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    box.hide();
    return !exams.activeExam();
}

} // namespace

// An exam window lives only beside its editor: a started exam is sent (when the learner agrees)
// before the main window may close, one not started goes with it; an answer on its way is waited
// for. False: the window stays.
bool MainWindow::examLetsTheWindowClose()
{
    const ExamBadge &exams = *examBadge;
    QWidget *window = this;
    if (!exams.activeExam())
        return true;
    if (exams.activeExam()->property("sending").toBool() && waitForTheAnswerOnItsWay(exams, window))
        return true;
    if (!exams.activeExam())
        return true;
    if (exams.activeExam()->property("isStarted").toBool()) {
        bool send = false;
        CustomizeMessageBox_Yes_No(kExamRunning, [&send] { send = true; });
        if (!send)
            return false;
        if (!exams.activeExam())
            return true; // the time ran out meanwhile: the exam has been sent
    }
    WebPages *pages = webpages::get();
    return pages && pages->endExamForClose(exams.activeExam());
}
