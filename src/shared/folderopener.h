#pragma once

#include <QString>
#include <QStringList>

// Shows a folder in the system's file manager ("Talvo Kutu", "Veri Klasörünü Aç") without waiting
// for it: a file manager may stay open as long as the learner likes, and the window must not
// freeze meanwhile. The program is started from an argument list (no shell) and watched from the
// event loop: when it cannot be started, or ends with a failure, a critical message box says so
// and names the folder, and "openLogFolder <reason>" goes to standard output. "explorer" reports
// no useful exit status, so only its start is checked. GUI thread only.
namespace folderopener {

void open(const QString &program, const QStringList &arguments, const QString &folder);

// The Turkish reason for a file manager that ended with exitCode (xdg-open's own codes named).
QString failureReason(const QString &program, int exitCode);

} // namespace folderopener
