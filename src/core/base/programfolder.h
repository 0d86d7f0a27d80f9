#pragma once

#include <QString>

// The program folder: the folder of the running executable (resolved before QApplication
// exists), or TALVO_HOME when set. No trailing "/"; separators are "/".
namespace programfolder {
QString path();
// Path of the running executable itself.
QString executablePath();
}
