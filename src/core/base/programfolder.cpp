/*
 * Finds the folder the program treats as its own. The starting folder is TALVO_HOME or, when that
 * is unset or empty, the one holding the executable, which the operating system is asked for
 * directly; the result is then brought to one spelling.
 */
#include "programfolder.h"

#include <QDir>
#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <mach-o/dyld.h>
#include <climits>
#include <cstdlib>
#else
#include <climits>
#include <unistd.h>
#endif

namespace programfolder {

QString executablePath()
{
#if defined(Q_OS_WIN)
    wchar_t buf[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buf, 32768);
    return QDir::fromNativeSeparators(QString::fromWCharArray(buf, int(n)));
#elif defined(Q_OS_MACOS)
    char buf[PATH_MAX];
    uint32_t size = sizeof(buf);
    if (_NSGetExecutablePath(buf, &size) != 0)
        return QString();
    return QString::fromLocal8Bit(buf);
#else
    char buf[PATH_MAX];
    // readlink adds no terminating NUL, so the length n is passed on.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return QString();
    return QString::fromLocal8Bit(buf, int(n));
#endif
}

QString path()
{
    const QByteArray home = qgetenv("TALVO_HOME");
    QString dir;
    if (!home.isEmpty())
        dir = QString::fromLocal8Bit(home);
    else
        dir = QFileInfo(executablePath()).absolutePath();
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    // A folder that does not exist has no canonical path; its absolute form is used.
    QString result = canonical.isEmpty() ? QFileInfo(dir).absoluteFilePath() : canonical;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size check keeps the root "/" itself.
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

} // namespace programfolder
