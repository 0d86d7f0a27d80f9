#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class Configuration;

// The stored usage data: the activity log's JSON files, one per program start, named
// "<machine id>-YYYY_MM_DD-HH_MM_SS.mmm.json". They lie in the folder that Logging/log_folder
// names (relative to the program folder unless absolute) and, from earlier settings, in Log of the
// program folder. Only files directly in those folders with such a name are usage data:
// sub-folders, other files (chat.log, a learner's own odev_notlari.json) and everything outside
// stay.
namespace usagedata {

// The configured log folder as the system spells it: symbolic links resolved (when it exists),
// no trailing separator. Throws ConfigError when the setting is missing.
QString folder(const Configuration &c);

// The folders usage data is removed from: the configured one, then Log of the program folder
// when that is another folder.
QStringList folders(const Configuration &c);

// Whether a file name is one the activity log gives its files.
bool isActivityLogName(const QString &name);

struct Removal {
    bool ok = false;       // every folder was read and every usage file in it removed
    QStringList folders;   // the folders looked into, in order
    QVector<int> counts;   // files removed from each folder
    QStringList removed;   // paths, in the order removed
    QStringList failed;    // paths of the usage files that could not be removed
    QStringList errors;    // Turkish, one line per folder not read or file not removed
    QString chatLog;       // the chat log, when it was removed
    QString errorLog;      // the error log database, when it was removed
};

// Lists each folder (in the system's order), keeps the usage files and deletes them one by one.
// A file that cannot be deleted is named and the others are still deleted; a missing or
// unreadable folder is named and the other folders are still gone through.
Removal remove(const QStringList &folders);

// Everything "Tüm Kullanım ve Hata Verileriniz Silinecek" promises: the usage files of
// folders(c), the chat log (Log/chat.log) and the error log database (Config/errors.db with its
// journal files) of the program folder. A missing file is no failure.
Removal removeAll(const Configuration &c);

// The lines of the message that tells the learner what was removed, first the outcome
// ("Tüm Kullanım Verileri Silindi" when ok), then one line per folder, then the failures.
QStringList removalReport(const Removal &removal);

// The file manager and its one argument for a folder, by the system tag (exact match):
// "windows" → explorer with backslashes, "mac" → open, any other → xdg-open.
struct Command {
    QString program;
    QStringList arguments;
};
Command fileManagerCommand(const QString &systemTag, const QString &folder);

} // namespace usagedata

// Rules of the settings dialog that need no window.
namespace settingsrules {

// The dialog's font size: the interface size, less 2 at a logical resolution of exactly 120.
int dialogFontSize(int editorFontSize, int logicalDpiX);
// Nearest whole number, a half going to the even neighbour (10.5 → 10, 11.5 → 12).
int roundHalfEven(double value);
// A switch's stored text for a check state (Qt::CheckState as int): "False" for unchecked only.
QString switchText(int checkState);
// A switch's initial state: unchecked exactly when the stored text is "False".
bool switchChecked(const QString &stored);

} // namespace settingsrules
