/*
 * Saves the tab's document and sends the saved file to the cloud or to the learner's teacher. The
 * button leads to uploadCloud or uploadTeacher, saveForSending stores the text as a new box file
 * or in place, and awaitAnswer then runs the request off the window's thread and hands the reply
 * to finishSend. The save must come first, because the requests get a file path and not the
 * editor's text. returnValue tells the caller what became of a new box file. textpad is tested
 * again after each point where the tab may have closed.
 */
#include "fileuploadwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

#include "cloudbox.h"
#include "cloudboxmessages.h"
#include "cloudservice.h"
#include "customizemessagebox.h"
#include "documentbytes.h"
#include "documentio.h"
#include "geometry.h"
#include "offthread.h"
#include "platformname.h"

namespace {

const QString buttonSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);}"
    " QPushButton::hover{background-color:rgb(4, 124, 184)}");

// The quote opened at the end of this text is closed in saveNewBoxFile, after the file name.
const QString existingBefore = QStringLiteral("Belgelerim\\TalvoKutu klasörü altında '");
const QString existingAfter =
    QStringLiteral(" Adında bir dosya zaten bulunuyor. Lüften isim değişikliği yapıp tekrar kaydetmeyi deneyiniz.");

} // namespace

fileUploadWindow::fileUploadWindow(QsciScintilla *textpad_, const QString &token_, const QString &log_, bool cloud)
    : QDialog(nullptr), textpad(textpad_), token(token_), log(log_)
{
    setWindowTitle(QStringLiteral("Bulut Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(360, 160);
    setMaximumSize(360, 160);

    c = std::make_unique<Configuration>();
    QFont font;
    font.setFamily(c->getEditorFont());
    font.setPointSize(c->getEditorFontSize());

    auto *panel = new QWidget(this);
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    panel->setObjectName(QStringLiteral("settingsTab"));

    name = new QLabel(QStringLiteral("Dosya İsmi: "), panel);
    name->setGeometry(30, 30, 170, 25);
    name->setFont(font);
    inputName = new QLineEdit(panel);
    inputName->setGeometry(125, 30, 170, 25);
    inputName->setFont(font);
    button = new QPushButton(QStringLiteral("Tamam"), panel);
    button->setGeometry(120, 70, 100, 40);
    button->setFont(font);
    button->setStyleSheet(buttonSheet);
    // Enter in the name field presses "Tamam" once, not twice.
    button->setAutoDefault(false);
    button->setDefault(true);

    // The destination is fixed for the window's lifetime by which slot the button gets; both share
    // the saving and waiting code.
    if (cloud)
        connect(button, &QPushButton::clicked, this, &fileUploadWindow::uploadCloud);
    else
        connect(button, &QPushButton::clicked, this, &fileUploadWindow::uploadTeacher);

    waiting = new QLabel(panel);
    // The waiting text holds a file name, which must not be read as rich text.
    waiting->setTextFormat(Qt::PlainText);
    waiting->setWordWrap(true);
    waiting->setGeometry(10, 112, 320, 22);
    waiting->setFont(font);
    waiting->hide();
    auto *layout = new QVBoxLayout;
    layout->addWidget(panel);
    setLayout(layout);
    center();
}

void fileUploadWindow::runNamed(void (fileUploadWindow::*operation)())
{
    // Set before the operation starts, since the answer's callback in awaitAnswer reads it to
    // decide whether to end the window.
    m_named = true;
    (this->*operation)();
    // No request is out, for instance because the save failed or the learner declined, so the
    // window is never shown.
    if (!busy())
        return;
    // The document already has its name, so the window shows only the waiting text. exec() keeps
    // the caller here until done() is called.
    name->hide();
    inputName->hide();
    button->hide();
    exec();
}

void fileUploadWindow::showWaiting(const QString &text)
{
    // An empty text ends the wait: the field and the button work again and the line is hidden.
    const bool on = !text.isEmpty();
    inputName->setEnabled(!on);
    button->setEnabled(!on);
    waiting->setText(text);
    waiting->setVisible(on);
}

// Runs send off the window's thread and gives its result to take, back in the window. The template
// is defined in this source file, so it can be used for new answer types only from here.
template <class Answer>
void fileUploadWindow::awaitAnswer(std::function<Answer()> send, Answer unsent,
                                   std::function<void(const Answer &)> take, const QString &waitText)
{
    // Counted up before use, so no request gets 0, the value that means nothing is awaited.
    const unsigned serial = ++m_serial;
    m_awaited = serial;
    showWaiting(waitText);
    offthread::run<Answer>(
        this, std::move(send),
        [this, serial, take = std::move(take)](const Answer &answer) {
            if (m_awaited != serial)
                return;
            // The controls come back before take runs, so after a refusal or a failure the learner
            // can try again in the same window.
            showWaiting(QString());
            try {
                take(answer);
            } catch (const std::exception &e) {
                cloudboxmessages::report(e);
            }
            // Busy until its answer has been told: nothing meets the window in between.
            m_awaited = 0;
            // A named run has no visible controls, so it must end by itself. After a success
            // finishSend has already called done(1) and the window is hidden; without the
            // isVisible() test this would replace that result with 0.
            if (m_named && isVisible())
                done(0);
        },
        std::move(unsent));
}

fileUploadWindow::~fileUploadWindow() = default;

void fileUploadWindow::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the window keeps the position it has.
    if (!screen)
        return;
    const QRect s = screen->geometry();
    move(geometry::centredOffset(s.size(), geometry().size()));
}

bool fileUploadWindow::saveNewBoxFile(bool warnExisting)
{
    // Checks what can be refused first and writes last, so each early return leaves the disk and
    // the tab's file as they were.
    const QString typed = inputName->text();
    if (typed.isEmpty()) {
        CustomizeMessageBox_Ok(QStringLiteral("Lütfen bir dosya adı giriniz."), QMessageBox::Critical);
        return false;
    }
    // A new box file lies directly in the box folder, never in a folder of the typed name.
    if (cloudbox::hasSeparator(typed)) {
        CustomizeMessageBox_Ok(cloudboxmessages::separatorInName, QMessageBox::Critical);
        return false;
    }
    const QString fileName = cloudbox::boxFileName(typed);
    const documentio::FolderResult box = documentio::cloudBoxFolder(plt());
    if (!box.ok) {
        CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(box.error), QMessageBox::Critical);
        return false;
    }
    directoryPath = box.path;
    // Plain concatenation, so the folder path has to end in a separator.
    const QString path = directoryPath + fileName;
    // exists() is false for a link whose target is missing, so links are asked about separately;
    // such a name counts as taken too.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // warnExisting changes only the icon: a warning for a teacher send, critical for a cloud
        // upload. The save is refused either way.
        CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(existingBefore + fileName + QLatin1Char('\'') + existingAfter),
                               warnExisting ? QMessageBox::Warning : QMessageBox::Critical);
        return false;
    }
    if (!textpad) {
        CustomizeMessageBox_Ok(cloudboxmessages::editorGone, QMessageBox::Critical);
        return false;
    }
    const QByteArray bytes = documentbytes::of(*textpad);
    const cloudbox::WriteResult written = cloudbox::createBoxFile(path, bytes);
    if (!written.ok) {
        CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(written.error), QMessageBox::Critical);
        return false;
    }
    // The tab knows what it wrote there: a later save asks when another program changed it.
    cloudboxmessages::setDocumentFile(textpad, path, documentio::diskStateOf(path, bytes));
    // 1 stands for a new box file that is to stay. finishSend changes it to 2 when the service
    // refuses the file.
    returnValue = 1;
    m_madeBoxFile = true;
    return true;
}

bool fileUploadWindow::saveInPlace()
{
    if (!textpad) {
        CustomizeMessageBox_Ok(cloudboxmessages::editorGone, QMessageBox::Critical);
        return false;
    }
    if (saveOver) {
        // The window's own save, so that a file another window or program changed is not written
        // over unasked and the tab knows what it wrote; it told the learner when it stopped.
        const QPointer<QsciScintilla> editor = textpad;
        // Saving can show boxes, and the tab may be closed meanwhile. The local QPointer turns
        // null in that case, so a save that reports success still counts only if the editor is
        // there.
        if (!saveOver(editor) || !editor)
            return false;
        savedInPlace = true;
        return true;
    }
    // Taken when no saveOver was given: writes directly to the file the tab is tied to.
    const QString file = cloudboxmessages::documentFile(textpad);
    QString error;
    documentio::DiskState written;
    if (!documentio::writeDocumentBytes(file, documentbytes::of(*textpad), &error, &written)) {
        // Sending what the file held before would send stale text: stop here.
        CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(error), QMessageBox::Critical);
        return false;
    }
    // The tab knows what it wrote, as after the window's own save.
    cloudboxmessages::setDocumentFile(textpad, file, written);
    savedInPlace = true;
    return true;
}

bool fileUploadWindow::saveForSending(const QString &newFileText, const QString &namedText, bool warnExisting,
                                      QString &successText)
{
    if (!textpad) {
        CustomizeMessageBox_Ok(cloudboxmessages::editorGone, QMessageBox::Critical);
        return false;
    }
    // This picks the path. A new document is stored under the typed name, while one that has a
    // file is written in place and the typed name is ignored. After a first box save the tab has
    // its file, so a second press of the button takes the in-place path.
    if (cloudboxmessages::documentFile(textpad).isEmpty()) {
        successText = newFileText;
        return saveNewBoxFile(warnExisting);
    }
    successText = namedText;
    return saveInPlace();
}

void fileUploadWindow::finishSend(const cloudbox::ServiceReply &reply, const QString &successText,
                                  const QString &filename)
{
    if (reply.ok()) {
        // Needed for a second try. If the first send was refused, returnValue is 2; the next press
        // saves in place, which does not touch it, and without this line a successful send would
        // still leave 2 behind.
        if (m_madeBoxFile)
            returnValue = 1;
        CustomizeMessageBox_Ok(cloudboxmessages::success(successText, cloudbox::baseName(filename)),
                               QMessageBox::Information);
        // Ends the window before awaitAnswer looks at isVisible().
        done(1);
        return;
    }
    // A refusal has the new box file removed again; after a failed request it stays the document's.
    if (reply.refused() && m_madeBoxFile)
        returnValue = 2;
    // The window stays open here. When the reply says the send may have been done after all, the
    // learner is told so, because a plain failure text would be misleading.
    CustomizeMessageBox_Ok(reply.mayHaveBeenDone ? cloudboxmessages::assignmentMayHaveArrived(reply.text)
                                                 : cloudboxmessages::plainForBox(reply.text),
                           QMessageBox::Critical);
}

void fileUploadWindow::uploadCloud()
{
    try {
        QString successText;
        if (saveForSending(
                QStringLiteral("Dosyanız {} olarak Belgelerim\\TalvoKutu klasörüne kaydedildi ve Buluta yüklendi"),
                QStringLiteral("{} adlı dosya Buluta yüklendi"), false, successText))
            upload(successText);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void fileUploadWindow::upload(const QString &successText)
{
    // Read once and captured by value, so the request and the final message name the same file
    // even if the tab closes during the upload.
    const QString filename = cloudboxmessages::documentFile(textpad);
    cloudbox::ServiceReply unsent;
    unsent.text = QStringLiteral("İstek gönderilemedi.");
    // The worker holds copies of the token, the path and the log and touches neither the window
    // nor the editor.
    awaitAnswer<cloudbox::ServiceReply>(
        [token = token, filename, log = log] { return cloudbox::uploadFile(token, filename, log); }, unsent,
        [this, successText, filename](const cloudbox::ServiceReply &reply) { finishSend(reply, successText, filename); },
        QStringLiteral("«%1» buluta yükleniyor; sunucunun yanıtı bekleniyor…").arg(cloudbox::baseName(filename)));
}

void fileUploadWindow::uploadTeacher()
{
    try {
        // The success text goes into the member userMess, because it is needed only after the
        // question and the service's answers, long after this call has returned.
        if (saveForSending(QStringLiteral(
                               "Dosyanız {} olarak Belgelerim\\TalvoKutu klasörüne kaydedildi ve öğretmene gönderildi."),
                           QStringLiteral("{} adlı dosya öğretmene gönderildi."), true, userMess))
            sendTeacherClick();
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void fileUploadWindow::sendTeacherClick()
{
    try {
        if (!textpad)
            return;
        const QString base = cloudbox::baseName(cloudboxmessages::documentFile(textpad));
        // The file is already saved at this point, so declining cancels the sending and not the
        // save. The name is escaped because the question is markup.
        CustomizeMessageBox_Yes_No(QStringLiteral("<b>") + base.toHtmlEscaped()
                                       + QStringLiteral("</b> adlı dosya öğretmeninize gönderilecektir, Devam etmek istiyor musunuz?"),
                                   [this] { sendTeacherButton(); });
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void fileUploadWindow::sendTeacherButton()
{
    try {
        // Tested again because the tab can be closed while the question is open.
        if (!textpad) {
            CustomizeMessageBox_Ok(cloudboxmessages::editorGone, QMessageBox::Critical);
            return;
        }
        const QString filename = cloudboxmessages::documentFile(textpad);
        using Answers = std::pair<cloudbox::ServiceReply, cloudbox::ServiceReply>;
        // Only the first reply gets a text, since teacherAnswered looks at that one before it
        // reads the second.
        Answers unsent;
        unsent.first.text = QStringLiteral("İstek gönderilemedi.");
        awaitAnswer<Answers>(
            [token = token, filename] {
                Answers answers;
                answers.first = cloudbox::institutionInfo(token);
                // Both requests run in one go, and the second needs the teacher's id from the
                // first. If it is skipped, the second reply stays as constructed, and
                // teacherAnswered returns before using it.
                if (answers.first.ok() && answers.first.hasTeacher)
                    answers.second = cloudbox::uploadAssignment(token, answers.first.teacherId, filename);
                return answers;
            },
            unsent,
            [this, filename](const Answers &answers) { teacherAnswered(answers.first, answers.second, filename); },
            QStringLiteral("«%1» öğretmeninize gönderiliyor; sunucunun yanıtı bekleniyor…").arg(cloudbox::baseName(filename)));
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void fileUploadWindow::teacherAnswered(const cloudbox::ServiceReply &info, const cloudbox::ServiceReply &sent,
                                       const QString &filename)
{
    if (info.refused()) {
        // This one refusal is recognised by its exact wording; with any other text the learner
        // gets the service's message as it is. The portal message holds a link, so it is not
        // passed through plainForBox, which would show the tags.
        if (info.text == QStringLiteral("Kullanıcının kayıtlı olduğu bir kurum bulunamadı."))
            CustomizeMessageBox_Ok(cloudboxmessages::portalMessage(c->getPortalHost()), QMessageBox::Warning);
        else
            CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(info.text), QMessageBox::Critical);
        return;
    }
    if (info.failed()) {
        CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(info.text), QMessageBox::Critical);
        return;
    }
    if (!info.hasTeacher) {
        // School and teacher are chosen in the portal, not here, so the window ends instead of
        // waiting for another try.
        CustomizeMessageBox_Ok(QStringLiteral("Lütfen portal üzerinden okul ve öğretmen adı seçiniz."),
                               QMessageBox::Critical);
        done(1);
        return;
    }
    // Reached only with a teacher known, so sent is the upload's own reply.
    finishSend(sent, userMess, filename);
}
