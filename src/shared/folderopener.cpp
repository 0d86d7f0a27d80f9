/*
 * Starts a file manager as a child process and turns a failed start or a bad end into one message
 * for the user. open() connects both handlers before it starts the process, and control then
 * returns to the event loop. Whichever handler sees the end schedules the process object's
 * deletion and, on failure, passes a reason to tell(), with failureReason() wording the exit
 * codes.
 */
#include "folderopener.h"

#include <QMessageBox>
#include <QProcess>

#include <cstdio>
#include <exception>

#include "customizemessagebox.h"
#include "failure.h"

namespace folderopener {

namespace {

// The reason goes to standard output and is flushed first, so it is on record even when the
// message box throws; the status bar is then the fallback.
void tell(const QString &folder, const QString &reason)
{
    std::fprintf(stdout, "openLogFolder %s\n", qUtf8Printable(reason));
    std::fflush(stdout);
    try {
        CustomizeMessageBox_Ok(QStringLiteral("Klasör açılamadı: %1<br>%2").arg(folder.toHtmlEscaped(), reason.toHtmlEscaped()),
                               QMessageBox::Critical);
    } catch (const std::exception &e) {
        std::fprintf(stdout, "openLogFolder %s\n", e.what());
        std::fflush(stdout);
        TALVO_REPORT_TELL(e, QStringLiteral("Klasör açılamadı: %1 (%2)").arg(folder, reason), failure::Tell::StatusBar);
    }
}

} // namespace

QString failureReason(const QString &program, int exitCode)
{
    QString what;
    if (program == QLatin1String("xdg-open")) {
        switch (exitCode) {
        case 1: what = QStringLiteral("komut satırı hatalı"); break;
        case 2: what = QStringLiteral("klasör bulunamadı"); break;
        case 3: what = QStringLiteral("klasörü açacak bir program bulunamadı"); break;
        case 4: what = QStringLiteral("açma işlemi başarısız oldu"); break;
        default: break;
        }
    }
    // xdg-open with code 3 gives "klasörü açacak bir program bulunamadı (xdg-open 3 çıkış koduyla
    // bitti)."; a program or code without its own wording gives only "<program> 3 çıkış koduyla
    // bitti."
    const QString code = QStringLiteral("%1 %2 çıkış koduyla bitti").arg(program).arg(exitCode);
    return what.isEmpty() ? code + QLatin1Char('.') : QStringLiteral("%1 (%2).").arg(code, what);
}

void open(const QString &program, const QStringList &arguments, const QString &folder)
{
    // Never deleted while it runs: a QProcess kills its program when it goes. One still running
    // when the program ends is simply left to itself.
    auto *process = new QProcess();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const bool checkExit = program != QLatin1String("explorer");
    // A crash raises errorOccurred as well as finished, so everything but FailedToStart is dropped
    // here; otherwise one crash would be told twice. After FailedToStart no finished follows, so
    // this handler must delete the process itself.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, program, folder](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return; // the end is told by finished
        const QString reason = QStringLiteral("%1 başlatılamadı: %2").arg(program, process->errorString());
        process->deleteLater();
        tell(folder, reason);
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, program, folder, checkExit](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // Tested before the exit code, which means nothing after a crash.
                         // checkExit silences only the exit code, so a crash is told for
                         // "explorer" too.
                         if (status == QProcess::CrashExit)
                             tell(folder, QStringLiteral("%1 beklenmedik biçimde sonlandı.").arg(program));
                         else if (checkExit && code != 0)
                             tell(folder, failureReason(program, code));
                     });
    process->start();
}

} // namespace folderopener
