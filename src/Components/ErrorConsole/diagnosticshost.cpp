#include "diagnosticshost.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QPointer>
#include <QSplitter>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include "documentbytes.h"
#include "errorconsole.h"

writeLog::Host errorConsoleHost(ErrorConsole *console, QSplitter *splitterV,
                                std::function<void(const nlohmann::ordered_json &result)> errorgridlog,
                                std::function<void(const QString &richText)> showCritical)
{
    const QPointer<ErrorConsole> panel(console);
    const QPointer<QSplitter> splitter(splitterV);
    writeLog::Host host;
    host.add = [panel](const DiagnosticList &message, QObject *textPad, bool sound) {
        if (panel)
            panel->add(message, qobject_cast<QsciScintilla *>(textPad), sound);
    };
    host.clear = [panel] {
        if (panel)
            panel->clear();
    };
    host.closeTab = [panel](QObject *textPad) {
        if (panel)
            panel->closeTab(qobject_cast<QsciScintilla *>(textPad));
    };
    host.textPadClear = [panel](QObject *textPad) {
        if (panel)
            panel->textPadClear(qobject_cast<QsciScintilla *>(textPad));
    };
    host.setSizes = [splitter](const QList<int> &sizes) {
        if (splitter)
            splitter->setSizes(sizes);
    };
    host.showCritical = [panel, showCritical](const QString &richText) {
        const auto show = [panel, showCritical, richText] {
            if (showCritical) {
                showCritical(richText);
                return;
            }
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Mesaj Kutusu"), richText, QMessageBox::Ok,
                            panel ? panel->window() : nullptr);
            box.setTextFormat(Qt::RichText);
            box.exec();
        };
        // The box comes once the run that failed has returned to the event loop: run here, its
        // event loop would hold the run halfway, its poll not yet started and its editor as it was.
        if (panel)
            QTimer::singleShot(0, panel, show);
        else
            show();
    };
    host.errorgridlog = [errorgridlog](QObject *, const nlohmann::ordered_json &result) {
        if (errorgridlog)
            errorgridlog(result);
    };
    host.filename = [](QObject *textPad) {
        // A tab editor's file name is its property "filename"; other editors have none.
        return textPad ? textPad->property("filename").toString() : QString();
    };
    host.text = [](QObject *textPad) {
        const auto *editor = qobject_cast<QsciScintilla *>(textPad);
        return editor ? editor->text() : QString();
    };
    host.bytes = [](QObject *textPad) {
        const auto *editor = qobject_cast<QsciScintillaBase *>(textPad);
        return editor ? documentbytes::of(*editor) : QByteArray();
    };
    host.forget = [panel](QObject *textPad) {
        if (panel)
            panel->forget(qobject_cast<QsciScintilla *>(textPad));
    };
    // Told once per start: on the window's status bar, long enough to read.
    host.logWriteFailed = [panel](const QString &message) {
        auto *window = panel ? qobject_cast<QMainWindow *>(panel->window()) : nullptr;
        if (window && window->statusBar())
            window->statusBar()->showMessage(message, 10000);
    };
    host.logInBackground = true;
    // The list is drawn by the paint that the event loop handles first when it gets control
    // back; a timer comes after it.
    host.afterListShown = [panel](std::function<void()> job) {
        if (panel)
            QTimer::singleShot(1, panel, std::move(job));
        else
            job();
    };
    return host;
}
