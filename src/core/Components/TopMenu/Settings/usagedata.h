#pragma once

#include <QString>
#include <QStringList>

class Configuration;

// The stored usage data: the activity log's JSON files, one per program start, in the folder
// that Logging/log_folder names (relative to the program folder unless absolute). Only files
// directly in that folder whose names end with ".json" (letter case counts) are usage data;
// sub-folders, other files (chat.log) and everything outside stay.
namespace usagedata {

// The usage-data folder as the system spells it: symbolic links resolved (when it exists),
// no trailing separator. Throws ConfigError when the setting is missing.
QString folder(const Configuration &c);

struct Removal {
    bool ok = false;
    QStringList removed;  // names, in the order removed
    QString error;        // Turkish, when !ok
};

// Lists the folder (in the system's order), keeps the usage files and deletes them one by one,
// stopping at the first failure; what was deleted before it stays deleted. A missing or
// unreadable folder is a failure.
Removal remove(const QString &folder);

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
