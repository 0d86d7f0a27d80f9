#include "webpages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <exception>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "customizemessagebox.h"
#include "failure.h"
#include "programfolder.h"

namespace webpages {
namespace {

struct State {
    WebPages *(*builtIn)() = nullptr;
    WebPages *loaded = nullptr;
    std::function<void(const QString &)> report;
};

State &state()
{
    static State s;
    return s;
}

// The web engine will not start as root with its sandbox on (it ends the process instead), so a
// program run as root turns the sandbox off before the first web page; the pages stay locked down
// by their own filters. Read by the engine when it starts, so setting it here is in time.
void allowRootWithoutSandbox()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

void showMessage(const QString &message)
{
    failure::report(__FILE__, __LINE__, message);
    try {
        CustomizeMessageBox_Ok(message, QMessageBox::Critical);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Without the program's own box (its style sheet or settings are missing), a plain one.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Mesaj Kutusu"), message, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
        box.exec();
    }
}

} // namespace

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

QString moduleFile()
{
    return QFileInfo(programfolder::executablePath()).absolutePath() + QStringLiteral("/lib/talvo_web.so");
}

WebPages *load(const QString &file, QString *error)
{
    if (state().loaded)
        return state().loaded;
    // Windows made from now on may hold a web view, which draws through OpenGL; those already
    // shown stay as they are.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    // Never unloaded: its windows and the web engine stay until the process ends.
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<WebPages *(*)()>(library.resolve("talvo_web_pages"));
    WebPages *pages = entry ? entry() : nullptr;
    if (!pages) {
        if (error)
            *error = QStringLiteral("%1: talvo_web_pages bulunamadı").arg(file);
        return nullptr;
    }
    state().loaded = pages;
    return pages;
}

bool isLoaded()
{
    return state().loaded != nullptr;
}

WebPages *get()
{
    allowRootWithoutSandbox();
    State &s = state();
    if (s.builtIn) {
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
        return s.builtIn();
    }
    QString error;
    if (WebPages *pages = load(moduleFile(), &error))
        return pages;
    const QString message = unavailableMessage(error);
    if (s.report)
        s.report(message);
    else
        showMessage(message);
    return nullptr;
}

void setBuiltIn(WebPages *(*create)())
{
    state().builtIn = create;
}

void setReporter(std::function<void(const QString &message)> report)
{
    state().report = std::move(report);
}

QString unavailableMessage(const QString &reason)
{
    return QStringLiteral("Bu pencere açılamadı: web sayfalarını gösteren bileşen yüklenemedi. "
                          "Talvo'yu yeniden kurmayı deneyin.\n\n%1")
        .arg(reason);
}

} // namespace webpages
