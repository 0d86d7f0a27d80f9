/*
 * Gives the platform name: a fixed word on Windows and macOS, elsewhere Qt's kernel type with a
 * capital.
 */
#include "platformname.h"

#include <QSysInfo>

QString plt()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Darwin");
#else
    const QString kernel = QSysInfo::kernelType(); // "linux", "freebsd", ...
    return kernel.isEmpty() ? kernel : kernel.left(1).toUpper() + kernel.mid(1);
#endif
}
