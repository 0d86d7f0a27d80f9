#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

class ExamHost;
class QDialog;
class QWidget;

// The windows that show web pages: the help and about windows, the help-page dialog and the
// exam window. They live in a module of their own (lib/talvo_web.so beside the binary) that is
// loaded when the first of them opens, so that the web engine is not loaded at start. Nothing
// here includes the web engine. GUI thread only.
class WebPages
{
public:
    virtual ~WebPages() = default;

    // The about window on the license page, run modally. Throws ConfigError for missing settings.
    virtual void execLicense(QWidget *parent) = 0;
    // The help window on the program's guide, run modally. Throws ConfigError.
    virtual void execHelp(QWidget *parent) = 0;
    // The about-style window on one page (a help keyword of the editor), run modally.
    virtual void execPage(QWidget *parent, const QUrl &url) = 0;

    // The help-page dialog of a help title (a value of treehelp::descriptions()), built hidden,
    // parentless; the caller sets its flags and sizes and runs it. Throws ConfigError.
    virtual std::unique_ptr<QDialog> helpPageDialog(const QString &title) = 0;
    // The same dialog on a help reference ("page.html#anchor") itself.
    virtual std::unique_ptr<QDialog> helpPageDialogForReference(const QString &reference) = 0;

    // The exam window of one exam record, parentless and hidden; it deletes itself when closed.
    virtual QWidget *examWindow(ExamHost *host, const QString &token, const nlohmann::ordered_json &record) = 0;
    // The lesson of an exam window made by examWindow(); empty for any other widget.
    virtual QString examLesson(const QWidget *window) const = 0;
    // The main window closes with this exam window open: a started exam is sent now (the
    // learner agreed), one not started is closed. False while the exam window cannot end yet
    // (its own question is open or its submission runs); true for any other widget.
    virtual bool endExamForClose(QWidget *window) = 0;
};

namespace webpages {

// Before the application object: windows are drawn without OpenGL until the module is loaded.
// Otherwise the first window (the splash) would load the GL driver, the software renderer and
// its compiler (a large share of the start's time and memory) that only the web views use.
void prepareApplication();

// The web windows. The first call loads their module; when it cannot be loaded, the learner is
// told so in a Turkish message (each time a web window is asked for) and none is returned. In a
// process run as root it first turns the web engine's sandbox off, which the engine demands there.
WebPages *get();

// Loads the module at file, all its symbols resolved at once (a missing one fails the load here,
// not later in a window). None with the reason in *error. The module is never unloaded.
WebPages *load(const QString &file, QString *error);

// The module's file: lib/talvo_web.so in the folder of the running executable.
QString moduleFile();

// Whether the module is loaded in this process.
bool isLoaded();

// Programs that link the web windows in (the tests) hand them over here; get() then loads no
// module.
void setBuiltIn(WebPages *(*create)());

// What get() tells the learner when the module cannot be loaded: the program's message box
// by default; tests replace it.
void setReporter(std::function<void(const QString &message)> report);

// The Turkish text of that message for a reason from load().
QString unavailableMessage(const QString &reason);

} // namespace webpages

// The entry of the module: its web windows (one object for the process).
extern "C" WebPages *talvo_web_pages();
