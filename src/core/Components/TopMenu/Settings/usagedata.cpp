#include "usagedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "configuration.h"
#include "programfolder.h"

namespace usagedata {

QString folder(const Configuration &c)
{
    const QString configured = QDir(programfolder::path()).filePath(c.getLogFolder());
    const QFileInfo info(configured);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

Removal remove(const QString &folder)
{
    Removal out;
    const QDir dir(folder);
    if (!dir.exists()) {
        out.error = QStringLiteral("Kullanım verileri klasörü bulunamadı: %1").arg(folder);
        return out;
    }
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Unsorted);
    if (entries.isEmpty() && !QFileInfo(folder).isReadable()) {
        out.error = QStringLiteral("Kullanım verileri klasörü okunamadı: %1").arg(folder);
        return out;
    }
    QStringList usage;
    for (const QString &name : entries) {
        if (!name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            continue;
        const QFileInfo entry(dir.filePath(name));
        if (entry.isDir() && !entry.isSymLink())
            continue; // a folder is never usage data
        usage.append(name);
    }
    for (const QString &name : usage) {
        QFile file(dir.filePath(name));
        if (!file.remove()) {
            out.error = QStringLiteral("%1 silinemedi: %2").arg(name, file.errorString());
            return out;
        }
        out.removed.append(name);
    }
    out.ok = true;
    return out;
}

Command fileManagerCommand(const QString &systemTag, const QString &folder)
{
    if (systemTag == QLatin1String("windows"))
        return {QStringLiteral("explorer"), {QDir::toNativeSeparators(folder).replace(QLatin1Char('/'), QLatin1Char('\\'))}};
    if (systemTag == QLatin1String("mac"))
        return {QStringLiteral("open"), {folder}};
    return {QStringLiteral("xdg-open"), {folder}};
}

} // namespace usagedata

namespace settingsrules {

int dialogFontSize(int editorFontSize, int logicalDpiX)
{
    return logicalDpiX == 120 ? editorFontSize - 2 : editorFontSize;
}

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode: ties to even
}

QString switchText(int checkState)
{
    return checkState == 0 ? QStringLiteral("False") : QStringLiteral("True");
}

bool switchChecked(const QString &stored)
{
    return stored != QLatin1String("False");
}

} // namespace settingsrules
