#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include <Qsci/qsciscintilla.h>

#include "configuration.h"

namespace cloudbox {
struct ServiceReply;
}
class QLabel;
class QLineEdit;
class QPushButton;

// The file-name dialog of the cloud box: made for one send action with the current tab's editor
// and the learner's bearer token. For an unnamed document the caller runs it modally so that the
// learner types a name; for a named one the caller runs the operation through runNamed(), and the
// dialog shows only while the service's answer is awaited (off the window's thread), saying so. "Tamam" runs the cloud upload (cloud true) or the teacher send (cloud false).
// The caller then reads returnValue: 0 nothing to reflect, 1 the document now lives in a new box
// file named by the editor's filename, 2 the service refused that new box file. GUI thread only.
class fileUploadWindow : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy)
public:
    // Throws ConfigError when the font settings are missing.
    explicit fileUploadWindow(QsciScintilla *textpad = nullptr, const QString &token = QString(),
                              const QString &log = QString(), bool cloud = false);
    ~fileUploadWindow() override;

    int returnValue = 0;
    bool savedInPlace = false; // a named document's text was written over its file
    QPointer<QsciScintilla> textpad; // the tab's editor; its file is its "filename" property
    QString token;
    QString log;
    std::unique_ptr<Configuration> c;
    QString directoryPath;   // the box folder, "/"-terminated, once an operation worked it out
    QString userMess;        // the teacher send's success text, one "{}" for the file's name
    // The main window's save of a named document over its file, as Ctrl+S does it (asking when
    // the file changed on disk); true when the file then holds the editor's text. Without it the
    // text is written directly.
    std::function<bool(QsciScintilla *)> saveOver;
    QLabel *name = nullptr;
    QLineEdit *inputName = nullptr;
    QPushButton *button = nullptr;
    QLabel *waiting = nullptr; // the wait for the service's answer, while it lasts

    void center();
    // A named document's send: the operation, then the dialog alone with its waiting line while
    // the answer is awaited.
    void runNamed(void (fileUploadWindow::*operation)());
    // Whether a send's answer is awaited (the send is not given up: the service may have it).
    bool busy() const { return m_awaited != 0; }

public slots:
    void uploadCloud();
    void uploadTeacher();
    void sendTeacherClick();
    void sendTeacherButton();

private:
    // Path A: saves the unnamed document as a new box file under the typed name. False when the
    // name was refused or the save failed (the learner has been told); the dialog stays open.
    bool saveNewBoxFile(bool warnExisting);
    // Path B: saves the document over its own file. False when the save failed (shown).
    bool saveInPlace();
    // Saves the document for a send by one of the two paths; successText becomes the text that
    // path's success box tells (newFileText for path A). False when it stopped (told).
    bool saveForSending(const QString &newFileText, const QString &namedText, bool warnExisting,
                        QString &successText);
    void upload(const QString &successText);
    // Acts on the service's answer to a send: the success box and done(1), or the reason.
    void finishSend(const cloudbox::ServiceReply &reply, const QString &successText, const QString &filename);

    void showWaiting(const QString &text);
    // Runs `send` off the window's thread, saying `waitText` meanwhile, then `take` on its answer
    // (`unsent` when the call could not be made); a named document's window then ends.
    template <class Answer>
    void awaitAnswer(std::function<Answer()> send, Answer unsent, std::function<void(const Answer &)> take,
                     const QString &waitText);
    // The teacher send's answer, once its two requests are back.
    void teacherAnswered(const cloudbox::ServiceReply &info, const cloudbox::ServiceReply &sent,
                         const QString &filename);

    bool m_madeBoxFile = false; // this dialog made the editor's file in path A
    bool m_named = false;       // run through runNamed: the dialog ends with the send
    unsigned m_awaited = 0;
    unsigned m_serial = 0;
};
