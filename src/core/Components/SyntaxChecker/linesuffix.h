#pragma once

#include <QString>

// The suffix a line number takes as it is read aloud: "satır 4'te", "satır 6'da", "satır 20'de".
// The texts are written with "'de" (also "'den", "'deki"); the number decides.
QString lineSuffixes(const QString &text);
