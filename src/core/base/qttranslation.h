#pragma once

#include <QString>

class QCoreApplication;

// Qt's own windows (the file dialogs, their "already exists" question, the font dialog, the
// standard buttons) speak Turkish as the program does, whatever the system locale says.
namespace qttranslation {

// Loads Qt's Turkish translation (qtbase_tr) from Qt's translation folder, else from Debian's
// /usr/share/qt5/translations, and installs it into the application. Returns the folder it came
// from; empty (and nothing installed) when no such file was found.
QString installTurkish(QCoreApplication &app);

} // namespace qttranslation
