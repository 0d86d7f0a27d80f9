/*
 * Locates the folders holding activity log files, deletes those files on request and turns the
 * outcome into Turkish report lines. folders() resolves the configured folder and the program's
 * own Log folder, remove() goes through such a list, and removeAll() adds the chat log and the
 * error database. The results gather in one Removal, which removalReport() later reads. Small
 * rules for the settings dialog and the file manager's command line follow; they work from their
 * arguments alone.
 */
#include "usagedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

#include "configuration.h"
#include "programfolder.h"

namespace usagedata {

QString folder(const Configuration &c)
{
    // filePath() puts the program folder in front of a relative setting and returns an absolute
    // one unchanged.
    const QString configured = QDir(programfolder::path()).filePath(c.getLogFolder());
    const QFileInfo info(configured);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing folder still gets
    // a usable absolute name for the error message.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QStringList folders(const Configuration &c)
{
    QStringList out{folder(c)};
    const QString log = QDir(programfolder::path()).filePath(QStringLiteral("Log"));
    const QString canonical = QFileInfo(log).canonicalFilePath();
    const QString logFolder = canonical.isEmpty() ? QDir::cleanPath(log) : canonical;
    // Both paths were resolved the same way, so a configured folder that is a link to Log compares
    // equal and is not gone through and reported twice.
    if (logFolder != out.first())
        out << logFolder;
    return out;
}

// The pattern is anchored at both ends, so a name with anything before or after it is refused. It
// checks digit counts and not ranges: a month of 99 still matches.
bool isActivityLogName(const QString &name)
{
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]+-[0-9]{4}_[0-9]{2}_[0-9]{2}-[0-9]{2}_[0-9]{2}_[0-9]{2}\\.[0-9]{3}\\.json")));
    return rule.match(name).hasMatch();
}

Removal remove(const QStringList &folders)
{
    Removal out;
    for (const QString &folder : folders) {
        // A path and a zero count are added together before any check, so both lists keep the same
        // length even when the folder is skipped below; removalReport() pairs them by index.
        out.folders << folder;
        out.counts << 0;
        const QDir dir(folder);
        if (!dir.exists()) {
            out.errors << QStringLiteral("Kullanım verileri klasörü bulunamadı: %1").arg(folder);
            continue;
        }
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        // An unreadable folder also gives an empty listing; without this check it would pass as a
        // folder with nothing to delete.
        if (entries.isEmpty() && !QFileInfo(folder).isReadable()) {
            out.errors << QStringLiteral("Kullanım verileri klasörü okunamadı: %1").arg(folder);
            continue;
        }
        QStringList usage;
        for (const QString &name : entries)
            if (isActivityLogName(name))
                usage.append(name);
        for (const QString &name : usage) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (!file.remove()) {
                out.failed << path;
                out.errors << QStringLiteral("%1 silinemedi: %2").arg(path, file.errorString());
                continue;
            }
            out.removed << path;
            ++out.counts.last();
        }
    }
    out.ok = out.errors.isEmpty();
    return out;
}

namespace {

// Removes one file of the program's own data; false (with the reason in errors) when it exists
// and stays.
bool removeFile(const QString &path, Removal &out)
{
    // False covers both a missing file and a failed removal; only the failure leaves an entry in
    // out.errors. The link test is needed because isFile() follows links and is false for a
    // dangling one.
    QFile file(path);
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return false;
    if (!file.remove()) {
        out.failed << path;
        out.errors << QStringLiteral("%1 silinemedi: %2").arg(path, file.errorString());
        return false;
    }
    out.removed << path;
    return true;
}

} // namespace

Removal removeAll(const Configuration &c)
{
    // folders(c) is evaluated first, so a ConfigError from a missing setting leaves before
    // anything is deleted.
    Removal out = remove(folders(c));
    const QDir home(programfolder::path());
    const QString chat = QDir::cleanPath(home.filePath(QStringLiteral("Log/chat.log")));
    if (removeFile(chat, out))
        out.chatLog = chat;
    const QString errors = QDir::cleanPath(home.filePath(QStringLiteral("Config/errors.db")));
    if (removeFile(errors, out))
        out.errorLog = errors;
    // What SQLite leaves beside the database would bring rows back into a new one.
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        removeFile(errors + QLatin1String(suffix), out);
    // remove() set ok before the files above were tried, so it is worked out again from the full
    // error list.
    out.ok = out.errors.isEmpty();
    return out;
}

QStringList removalReport(const Removal &removal)
{
    QStringList lines;
    lines << (removal.ok ? QStringLiteral("Tüm Kullanım Verileri Silindi")
                         : QStringLiteral("Kullanım verilerinin bir kısmı silinemedi."));
    for (int i = 0; i < removal.folders.size(); ++i) {
        const int n = removal.counts.value(i);
        lines << (n == 0 ? QStringLiteral("%1: silinecek kullanım verisi yoktu.").arg(removal.folders.at(i))
                         : QStringLiteral("%1: %2 etkinlik kaydı dosyası silindi.").arg(removal.folders.at(i)).arg(n));
    }
    if (!removal.chatLog.isEmpty())
        lines << QStringLiteral("%1: sohbet kaydı silindi.").arg(removal.chatLog);
    if (!removal.errorLog.isEmpty())
        lines << QStringLiteral("%1: hata kaydı veritabanı silindi.").arg(removal.errorLog);
    lines << removal.errors;
    return lines;
}

Command fileManagerCommand(const QString &systemTag, const QString &folder)
{
    // toNativeSeparators() changes slashes only when running on Windows; the extra replace gives
    // the same result on every platform, C:/a/b becoming C:\a\b.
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
    // Only exactly 120 counts: size 12 gives 10 there, but stays 12 at 96 or 144.
    return logicalDpiX == 120 ? editorFontSize - 2 : editorFontSize;
}

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode: ties to even
}

QString switchText(int checkState)
{
    // A partially checked box (1) is stored as "True" as well.
    return checkState == 0 ? QStringLiteral("False") : QStringLiteral("True");
}

bool switchChecked(const QString &stored)
{
    // The comparison is exact, so an empty text or "false" in lower case shows the switch as
    // checked.
    return stored != QLatin1String("False");
}

} // namespace settingsrules
