// The program's start-up: from launch to the event loop, in a fixed order.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "busycursor.h"
#include "chatdata.h"
#include "configuration.h"
#include "failure.h"
#include "offthread.h"
#include "programfolder.h"
#include "qttranslation.h"
#include "detectos.h"
#include "fixcheck.h"
#include "packagemanager.h"
#include "SyntaxCheck.h"
#include "runcontroller.h"
#include "runthread.h"
#include "customizemessagebox.h"
#include "savejournal.h"
#include "soundlib.h"
#include "splashscreen.h"
#include "startpage.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testprobe.h"
#include "webpages.h"
#include "webrequest.h"

namespace {

// A start-up problem or notice on standard error, with the place that met it.
void say(const QString &line, const char *file = __builtin_FILE(), int at = __builtin_LINE())
{
    failure::report(file, at, line);
}

// Qt's own messages are not for the learner. TALVO_QT_MESSAGES=1 keeps them (tests rely on it).
void discardQtMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Folders that the components expect at start-up (the chat log, the fix suggestions' data);
// created when missing, so that only a folder that cannot be made stops the start.
void ensureFolder(const QString &home, const QString &relative)
{
    const QString path = home + relative;
    if (!QDir().mkpath(path))
        throw std::runtime_error(qPrintable(QStringLiteral("Klasör oluşturulamadı: %1").arg(path)));
}

void loadComponents()
{
    const QString home = Configuration::getHomeDir();
    // Sounds play in a program of their own, beside this one: the sound libraries never load here.
    playsoundThroughHelper(QFileInfo(programfolder::executablePath()).absolutePath() + QStringLiteral("/talvo-sound"));
    ensureFolder(home, QStringLiteral("Log"));
    ensureFolder(home, QStringLiteral("Data/CodeDataset"));
    ensureFolder(home, QStringLiteral("Data/Python_Words"));
    if (qEnvironmentVariable("TALVO_QT_MESSAGES") != QLatin1String("1"))
        qInstallMessageHandler(discardQtMessage);
}

// Qt reads these when the application object is created; inherited values are replaced.
void suppress_qt_warnings()
{
    qputenv("QT_DEVICE_PIXEL_RATIO", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    qputenv("QT_SCREEN_SCALE_FACTORS", "1");
    qputenv("QT_SCALE_FACTOR", "1");
}

// The application style sheet; a missing sheet leaves the program unstyled.
QString readStyleSheet(const QString &home)
{
    const QString path = home + QStringLiteral("qssfiles/style.qss");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        say(QStringLiteral("Stil dosyası okunamadı: %1 (%2)").arg(path, file.errorString()));
        return QString();
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    return in.readAll();
}

// Shipped files that are read only when used: say now what is missing, so it is not a surprise.
void reportMissingFiles(const Configuration &c)
{
    const QString home = c.getHomeDir();
    QStringList pages;
    try {
        pages << home + c.getHtmlHelpPath(QStringLiteral("html_help_path")) + QStringLiteral("TalVoKilavuz/index.html");
        pages << home + c.getLicenseFiles(QStringLiteral("license_files")) + QStringLiteral("license.html");
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        say(QStringLiteral("Ayar eksik: %1").arg(e.message()));
    }
    for (const QString &page : qAsConst(pages)) {
        if (!QFile(page).open(QIODevice::ReadOnly))
            say(QStringLiteral("Sayfa okunamadı: %1").arg(page));
    }
    // Without it the message boxes show unstyled.
    const QString boxSheet = home + QStringLiteral("qssfiles/qmessagebox.qss");
    if (!QFile(boxSheet).open(QIODevice::ReadOnly))
        say(QStringLiteral("Stil dosyası okunamadı: %1").arg(boxSheet));
    static const char *const icons[] = {
        "headerLogo1", "run_i", "robot-rotate", "addfile", "openfile", "history", "savefile",
        "save_as", "printicon", "undo_i", "redo_i", "zoom_in", "zoom_out", "search", "pythonstart",
        "settings_i", "package", "sendCloud", "installCloud", "sendTeacher", "talvoBox", "license",
        "help"};
    for (const char *icon : icons) {
        const QString path = QStringLiteral(":/icon/images/%1.png").arg(QLatin1String(icon));
        if (!QFile::exists(path))
            say(QStringLiteral("Simge bulunamadı: %1").arg(path));
    }
}

// Qt's own dialog texts in Turkish, as all of the program's, whatever the system locale; without
// the file they stay in English.
void installTranslator(QApplication &app)
{
    if (qttranslation::installTurkish(app).isEmpty())
        say(QStringLiteral("Qt'nin Türkçe çevirisi (qtbase_tr) bulunamadı: %1")
                .arg(QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
}

// The splash stays 2000 ms; TALVO_SPLASH_MS shortens it for the start-up benchmark only.
int splashMilliseconds()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TALVO_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : 2000;
}

// TALVO_STARTUP_LOG=1 (the start-up benchmark): moments of the start on the monotonic clock, in ms.
void startupLog(const char *what)
{
    static const bool wanted = qEnvironmentVariable("TALVO_STARTUP_LOG") == QLatin1String("1");
    if (wanted)
        {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "talvo-startup %s %.3f\n", what, now.tv_sec * 1e3 + now.tv_nsec / 1e6);
    }
}

// Lets the window reach the screen now: events are handled until it is exposed and painted
// (at most half a second; a server that never exposes it only delays nothing further).
void showNow(QWidget &window)
{
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 500) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A plain box (the program's own boxes read the same settings file) with the file, the line
// and the fault; the exit code is 1 as for any failed start.
int settingsUnusable(int argc, char *argv[], const ConfigError &e)
{
    const QString text = QStringLiteral("Ayar dosyası kullanılamıyor, Talvo kapanacak. Dosya değiştirilmedi.\n\n"
                                        "Dosya: %1\n%2")
                             .arg(QDir::toNativeSeparators(Configuration::getDir()), e.message());
    say(text);
    QApplication app(argc, argv);
    installTranslator(app);
    TestProbe::installIfRequested(app); // only with TALVO_PROBE_SOCKET set (acceptance tests)
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Mesaj Kutusu"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
    return 1;
}

// The program's end: every owner of threads, each ended within its bound. A thread still
// running past it is said on standard error, and the program ends all the same.
void endThreads()
{
    constexpr int kBoundMs = 3000;
    constexpr int kInstallerBoundMs = 5000; // then the installer is stopped
    struct Owner {
        const char *name;
        std::function<bool()> end;
    };
    const Owner owners[] = {
        // The run: console starts still handing their command to the shell, and the console
        // threads, which stop waiting for their consoles (those stay open with the learner).
        {"çalıştırma", [] {
             const bool started = RunController::waitForConsoleStarts(kBoundMs);
             return RunThread::leaveAll(kBoundMs) && started;
         }},
        // The checker passes and explanations of the runs: stopped, their checkers and compiles
        // killed; one still running past the bound is joined when the diagnostics go, and posts
        // nothing to them.
        {"denetim", [] {
             const bool passes = writeLog::waitForPasses(kBoundMs);
             return writeLog::waitForLogWrites(kBoundMs) && passes;
         }},
        // A fix check of the assistant is cancelled (its checker or program process killed) and
        // joined.
        {"düzeltme denetimi", [] { return fixcheck::endChecks(kBoundMs); }},
        // Requests in flight are aborted; the calls that waited for them off the window's thread end.
        {"istekler", [] { return webrequest::abortAllAndWait(kBoundMs) && offthread::waitAll(kBoundMs); }},
        // Installers get a while to finish, then are stopped.
        {"paketler", [] { return PMDialog::endWorkers(kInstallerBoundMs); }},
        // The assistant's tables, read in the background after a run began.
        {"sohbet verileri", [] { return chat::waitForBackgroundLoad(kBoundMs); }},
        // A sound thread must not be inside GStreamer while the process tears down.
        {"sesler", [] { return playsoundStopAll(kBoundMs); }},
    };
    for (const Owner &owner : owners) {
        if (!owner.end())
            say(QStringLiteral("Talvo: kapanışta süresi içinde bitmeyen iş parçacıkları var (%1).").arg(QString::fromUtf8(owner.name)));
    }
}

int startUp(int argc, char *argv[])
{
    loadComponents();

    // 1-2. Settings and the system tag. A file that cannot be used stays as it is; the learner
    // is told which file and what is wrong before the program ends.
    try {
        Configuration c;
        detectos().writeIni();
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        return settingsUnusable(argc, argv, e);
    }

    // 3. Scaling variables, before the application object exists.
    suppress_qt_warnings();

    // 5. Application object. No shared GL context is asked for, and windows draw without GL
    // until the first web page: the GL driver is loaded with the web views' module (the web
    // engine then renders without a shared context).
    webpages::prepareApplication();
    QApplication app(argc, argv);
    // A save that a kill cut short is settled before anything reads the learner's files (once the
    // application object exists: the copies it keeps go to the box folder, which a helper program
    // names).
    const QString restored = savejournal::restoredMessage(savejournal::restoreInterrupted());
    if (!restored.isEmpty())
        say(restored);
    // The program gives the global pool no work of its own; Qt cuts each large image it converts
    // or scales into slices for it, one pool thread a slice up to one per core, and each of those
    // threads keeps its stack and a heap of its own for the whole session. Two do that work.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    talvoInitResources();
    TestProbe::installIfRequested(app); // only with TALVO_PROBE_SOCKET set (acceptance tests)
    busycursor::showForServiceRequests();

    // 6. Style sheet.
    app.setStyleSheet(readStyleSheet(Configuration::getHomeDir()));

    // 7. Splash, on screen before anything else is built (the event loop starts only once the
    // main window and the start page exist), and closed 2000 ms after it was shown by a
    // precise single-shot timer.
    // Deleted once closed: its logo is a large image.
    auto *splashscreen = new UcSplashScreen;
    splashscreen->setAttribute(Qt::WA_DeleteOnClose);
    splashscreen->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splashscreen->show();
    showNow(*splashscreen);
    QTimer splashTimer;
    splashTimer.setSingleShot(true);
    splashTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&splashTimer, &QTimer::timeout, splashscreen, [splashscreen] {
        splashscreen->closeScreen();
        startupLog("splash-closed");
        // Once the splash is gone, its logo and the pixmap cache's copy of it would stay in the
        // heap for the whole session; pictures still shown keep their own reference.
        QTimer::singleShot(100, [] {
            QPixmapCache::clear();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        });
    });
    splashTimer.start(splashMilliseconds());
    startupLog("splash-shown");

    reportMissingFiles(Configuration()); // as step 2 left the file

    // 8. The main window, hidden, without a tab. It moves the working folder home, so a relative
    // file named on the command line is resolved first, against the folder the program was
    // started from.
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !arguments.at(1).isEmpty())
        arguments[1] = QDir::current().absoluteFilePath(arguments.at(1));
    MainWindow main;

    // 9. Qt's own texts in Turkish.
    installTranslator(app);

    if (!restored.isEmpty()) {
        try {
            CustomizeMessageBox_Ok(CustomizeMessageBox_plain(restored), QMessageBox::Warning);
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
        }
    }

    // 10. The start page, shown beside the splash; it shows the main window when the learner
    // has chosen (or at once for a file named on the command line). Closing it before that
    // leaves no window, and the program ends.
    // Once handed over it is never shown again; it is freed then, with the widgets it holds.
    // A file named on the command line that opens needs no page: the window shows it at once
    // (a page built only to hand over at once cost its picture and widgets for nothing). One that
    // could not be opened (the window said why) leaves the page to choose again, as before.
    std::unique_ptr<StartPage> sp;
    const auto buildStartPage = [&sp, &main](const QStringList &pageArguments) {
        startupLog("start-page");
        sp = std::make_unique<StartPage>(&main, pageArguments);
    };
    StartPageHost &host = main;
    if (arguments.size() > 1 && !arguments.at(1).isEmpty() && QFileInfo::exists(arguments.at(1))) {
        if (host.open(true, arguments.at(1)))
            host.showWindow();
        else
            buildStartPage(arguments.mid(0, 1));
    } else {
        buildStartPage(arguments);
    }
    const auto releaseStartPage = [&sp] {
        if (!sp)
            return;
        sp.reset();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    };
    if (sp && sp->handedOver())
        releaseStartPage();
    else if (sp)
        QObject::connect(sp.get(), &StartPage::handedOverToWindow, &main, releaseStartPage, Qt::QueuedConnection);

    // 11. The event loop; it ends when the last window has closed. Then every thread goes
    // before the windows and the application object do.
    const int rc = app.exec();
    endThreads();
    return rc;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // The C library's own thresholds, held: it otherwise raises both after the first large block
    // it frees (a large document's text, 20 MB), and from then on keeps up to twice that free at
    // the top of every thread's heap. And one heap for all the threads:
    // a large document's word index is read on a few threads at once, and each thread's heap
    // kept the pages its part freed once the document was closed (about 120 MB of a 10 MB file);
    // with a second heap, where a worker's blocks landed changed from run to run, and a 10 MB
    // file's figure with it (120 to 136 MB beyond the window).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    startupLog("main");
    try {
        return startUp(argc, argv);
    } catch (const std::exception &e) {
        say(QStringLiteral("Talvo başlatılamadı: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        say(QStringLiteral("Talvo başlatılamadı."));
    }
    return 1;
}
